// The result list model applying one list after another: the signals the view receives (rows removed,
// moved, inserted, and only the roles that changed), checked by Qt's model tester, and that an entry
// that stays is never removed and inserted again.

#include "palette/results/result_list_model.h"

#include "data/record.h"
#include "palette/rows/row_services.h"
#include "state/app_store.h"
#include "state/memory_storage.h"

#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace p = qorvid::palette;

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "result_list_model_test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// Counts what Qt's model tester finds wrong; it reports through warnings of its own category.
std::vector<std::string>& testerFailures()
{
    static std::vector<std::string> failures;
    return failures;
}

void catchTesterFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::string_view(context.category) == "qt.modeltest" && type != QtDebugMsg)
        testerFailures().push_back(message.toStdString());
}

struct ModelTest : testing::Test {
    FixedClock clock{1'700'000'000'000};
    qorvid::state::MemoryStorage storage;
    qorvid::state::AppStore store{storage, clock, "Linux"};
    p::RowServices rows{{store, clock, {}}};
    p::ResultListModel model{rows};
    std::vector<std::string> received;

    ModelTest()
    {
        application();
        store.setData(palette_test::compiledInData(), 1);
        testerFailures().clear();
        qInstallMessageHandler(catchTesterFailures);
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            received.push_back("remove " + std::to_string(first) + "-" + std::to_string(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            received.push_back("insert " + std::to_string(first) + "-" + std::to_string(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             received.push_back("move " + std::to_string(first) + " to " + std::to_string(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
                             std::string line = "change " + std::to_string(from.row());
                             const QHash<int, QByteArray> names = model.roleNames();
                             for (const int role : roles) line += " " + names.value(role).toStdString();
                             received.push_back(line);
                         });
    }
    ~ModelTest() override { qInstallMessageHandler(nullptr); }

    // An entry from a word: "#Text" a heading, "!Text" the empty notice, a capital letter the row of a
    // champion (A the first of the set data, B the second…).
    p::ListEntry entry(const std::string& word) const
    {
        p::ListEntry e;
        if (word.front() == '#') {
            e.type = p::EntryType::Heading;
            e.heading = word.substr(1);
        } else if (word.front() == '!') {
            e.type = p::EntryType::EmptyNotice;
            e.title = word.substr(1);
            e.detail = "the way out";
        } else {
            const qorvid::data::Json& record = *store.state()->data->champions().at(static_cast<std::size_t>(word.front() - 'A')).record;
            e.type = p::EntryType::Record;
            e.value = qorvid::data::recordId(record);
            e.record = &record;
            e.kind = p::RowKind::Champion;
        }
        return e;
    }
    p::ListEntries entries(const std::vector<std::string>& words) const
    {
        p::ListEntries list;
        for (const std::string& word : words) list.push_back(entry(word));
        return list;
    }

    // What each row of the model shows, as the words that built it.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> words;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            const auto type = static_cast<p::EntryType>(model.data(at, p::ResultListModel::EntryTypeRole).toInt());
            if (type == p::EntryType::Heading) words.push_back("#" + model.data(at, p::ResultListModel::HeadingRole).toString().toStdString());
            else if (type == p::EntryType::EmptyNotice) words.push_back("!" + model.data(at, p::ResultListModel::TitleRole).toString().toStdString());
            else {
                const std::string id = model.data(at, p::ResultListModel::ValueRole).toString().toStdString();
                const auto& champions = store.state()->data->champions();
                const auto found = std::find_if(champions.begin(), champions.end(),
                                                [&](const auto& view) { return qorvid::data::recordId(*view.record) == id; });
                words.push_back(std::string(1, static_cast<char>('A' + (found - champions.begin()))));
            }
        }
        return words;
    }
};

struct UpdateCase {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::string> received;
};

void PrintTo(const UpdateCase& c, std::ostream* out) { *out << c.what; }

class ResultListUpdates : public ModelTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(ResultListUpdates, SignalOnlyWhatChanged)
{
    const UpdateCase& c = GetParam();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.update(entries(c.before), "Last: never");
    received.clear();

    model.update(entries(c.after), "Last: never");

    EXPECT_EQ(received, c.received);
    EXPECT_EQ(shown(), c.after);
    EXPECT_EQ(testerFailures(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultListUpdates, testing::Values(
    UpdateCase{"the same list: no signal", {"#Champions", "A", "B"}, {"#Champions", "A", "B"}, {}},
    UpdateCase{"a row leaves from the middle", {"#Champions", "A", "B", "C"}, {"#Champions", "A", "C"}, {"remove 2-2"}},
    UpdateCase{"rows leave at both ends", {"#Champions", "A", "B", "C", "#Items"}, {"A", "B"}, {"remove 3-4", "remove 0-0"}},
    UpdateCase{"two rows arrive in front", {"#Champions", "A"}, {"#Champions", "C", "D", "A"}, {"insert 1-2"}},
    UpdateCase{"the last row moves first", {"A", "B", "C", "D"}, {"D", "A", "B", "C"}, {"move 3 to 0"}},
    UpdateCase{"the first row moves last", {"A", "B", "C", "D"}, {"B", "C", "D", "A"}, {"move 0 to 4"}},
    UpdateCase{"three rows reversed: two moves", {"A", "B", "C"}, {"C", "B", "A"}, {"move 1 to 3", "move 0 to 3"}},
    UpdateCase{"one leaves, one moves, one arrives", {"#Champions", "A", "B", "C"}, {"#Champions", "C", "A", "D"},
               {"remove 2-2", "move 1 to 3", "insert 3-3"}},
    UpdateCase{"a heading replaced among kept rows", {"#Champions", "A", "#Items", "B"}, {"#Champions", "A", "#Traits", "B"},
               {"remove 2-2", "insert 2-2"}},
    UpdateCase{"the notice's text: its title alone", {"!No results for \"zz\""}, {"!No results for \"zzq\""}, {"change 0 title"}},
    UpdateCase{"everything replaced", {"#Champions", "A", "B"}, {"!No results found"}, {"remove 0-2", "insert 0-0"}}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return caseName(info.param.what); });

// Any list after any other: the model ends as the new list, and every entry in both keeps its row
// through the update (moved, never removed and inserted again).
TEST_F(ModelTest, KeepsEveryEntryThatStaysAcrossRandomUpdates)
{
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    std::mt19937 random(26);
    const std::vector<std::string> pool{"#Champions", "#Items", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    std::vector<std::string> before;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> after = pool;
        std::shuffle(after.begin(), after.end(), random);
        after.resize(std::uniform_int_distribution<std::size_t>(0, pool.size())(random));

        std::vector<std::pair<std::string, QPersistentModelIndex>> held;
        for (int row = 0; row < model.rowCount(); ++row) held.emplace_back(before[static_cast<std::size_t>(row)], model.index(row));
        model.update(entries(after), "Last: never");

        ASSERT_EQ(shown(), after) << "round " << round;
        for (const auto& [word, index] : held) {
            const auto now = std::find(after.begin(), after.end(), word);
            if (now == after.end()) EXPECT_FALSE(index.isValid()) << word << " left in round " << round;
            else EXPECT_EQ(index.row(), now - after.begin()) << word << " stayed in round " << round;
        }
        before = after;
    }
    EXPECT_EQ(testerFailures(), std::vector<std::string>{});
}

// A row's value is built again only when its inputs change, and the view hears of it only where it
// differs: starring one champion changes that row's value and no other.
TEST_F(ModelTest, ARowValueChangesOnlyWhereItsInputsDid)
{
    model.update(entries({"#Champions", "A", "B"}), "Last: never");
    for (int row = 1; row <= 2; ++row) model.data(model.index(row), p::ResultListModel::RowRole); // the view reads them
    received.clear();

    const p::RowValue a = model.data(model.index(1), p::ResultListModel::RowRole).value<p::RowValue>();
    rows.toggleFavorite(p::RowKinds::Champion, a.id, a.name);
    model.update(entries({"#Champions", "A", "B"}), "Last: never");
    EXPECT_EQ(received, std::vector<std::string>{"change 1 row"});
    EXPECT_TRUE(model.data(model.index(1), p::ResultListModel::RowRole).value<p::RowValue>().favorite);

    received.clear();
    model.update(entries({"#Champions", "A", "B"}), "Last: an hour ago");
    EXPECT_EQ(received, std::vector<std::string>{}) << "no row shows the update time";
}

} // namespace
