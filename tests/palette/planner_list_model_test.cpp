// The planner's row models: an update reaches the view as the smallest change by key (rows removed,
// inserted, moved, and for a row that stays only the roles whose values changed), and the model ends up
// equal to the new list. Qt's own model tester checks every signal's consistency as it goes.

#include "palette/planner/gadget_list_model.h"
#include "palette/planner/planner_values.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace p = qorvid::palette;

namespace {

// Builds a row whose name is the id in capitals, so "azir" becomes "AZIR". Rows that differ only
// in stars or selected therefore share id and name, which lets the cases tell a changed row from a
// replaced one.
p::PlannerUnitValue unit(const char* id, int stars = 1, bool selected = false)
{
    p::PlannerUnitValue value;
    value.championId = QString::fromLatin1(id);
    value.championName = value.championId.toUpper();
    value.stars = stars;
    value.selected = selected;
    return value;
}

// What the view was told, one line a signal: "insert 2", "remove 1", "move 2 → 0", "change 1 stars selected".
class ChangeLog {
public:
    // The lambdas capture this and the connections have no receiver object to end them, so the log
    // must stay at one address and the model must emit none of these signals once the log is gone.
    // Declaring the log after the model gives that order.
    explicit ChangeLog(const QAbstractItemModel& model)
    {
        // Copied into the lambda below by value, because the local hash is gone by the time the
        // model signals a change.
        const QHash<int, QByteArray> names = model.roleNames();
        // Only the first row is written and the last is ignored, so inserting rows 2 to 4 in one
        // signal would read "insert 2", the same as inserting one row.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int) {
            lines.push_back(line("insert ", first));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int) {
            lines.push_back(line("remove ", first));
        });
        // Qt gives the destination as the row before which the moved row lands, counted before the
        // move. The case below moves upwards, where this equals the final row: row 2 to the front
        // reads "move 2 → 0".
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
            lines.push_back(line("move ", first).append(line(" → ", to)));
        });
        // Role numbers become names in the order the signal lists them, so the order of roles
        // within one change is part of the expected text.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this, names](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
                             std::string change = line("change ", from.row());
                             for (const int role : roles) change.append(" ").append(names.value(role).toStdString());
                             lines.push_back(change);
                         });
    }
    std::vector<std::string> lines;

private:
    static std::string line(const char* what, int row)
    {
        std::string text(what);
        text += std::to_string(row);
        return text;
    }
};

TEST(PlannerListModel, AnUpdateIsTheSmallestChangeByKey)
{
    struct Case {
        const char* what;
        QList<p::PlannerUnitValue> before, after;
        std::vector<std::string> told;
    };
    // Rows are matched by key, and equal keys by their order of appearance. With azir, azir at two
    // stars and ahri reduced to azir and ahri, the first azir stays as it is and row 1 is removed;
    // pairing the survivor with the second azir would give another log. The all-removed case also
    // fixes the direction, from the end backwards, so each reported row is valid at the moment of
    // its signal.
    const std::vector<Case> cases{
        {"a unit added", {unit("azir"), unit("xerath")}, {unit("azir"), unit("xerath"), unit("ahri")}, {"insert 2"}},
        {"a unit removed", {unit("azir"), unit("xerath"), unit("ahri")}, {unit("azir"), unit("ahri")}, {"remove 1"}},
        {"stars set", {unit("azir"), unit("xerath")}, {unit("azir"), unit("xerath", 2)}, {"change 1 stars"}},
        {"the selection moved", {unit("azir", 1, true), unit("xerath")}, {unit("azir"), unit("xerath", 1, true)},
         {"change 0 selected", "change 1 selected"}},
        {"the last unit dragged first", {unit("azir"), unit("xerath"), unit("ahri")}, {unit("ahri"), unit("azir"), unit("xerath")},
         {"move 2 → 0"}},
        {"one of two equal units removed", {unit("azir"), unit("azir", 2), unit("ahri")}, {unit("azir"), unit("ahri")},
         {"remove 1"}},
        {"a unit replaced by another", {unit("azir"), unit("xerath")}, {unit("azir"), unit("sion")}, {"remove 1", "insert 1"}},
        {"nothing changed", {unit("azir"), unit("xerath", 3)}, {unit("azir"), unit("xerath", 3)}, {}},
        {"all removed", {unit("azir"), unit("xerath")}, {}, {"remove 1", "remove 0"}},
    };
    for (const Case& c : cases) {
        p::ValueListModel<p::PlannerUnitValue> model(p::plannerUnitKey);
        // Attached before the first update so that filling the empty model is checked as well.
        // Fatal mode aborts the test program at the first inconsistent signal instead of recording
        // a failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.update(c.before);
        // Created after the first update, so the inserts that fill the model stay out of the log
        // and the expected lines describe the second update alone.
        ChangeLog log(model);
        model.update(c.after);
        EXPECT_EQ(log.lines, c.told) << c.what;
        // The signals and the stored rows are checked apart: a model could announce the right
        // change and still hold the wrong list.
        EXPECT_EQ(model.values(), c.after) << c.what;
        EXPECT_EQ(model.count(), c.after.size()) << c.what;
    }
}

TEST(PlannerListModel, RolesAreTheValuesPropertiesAndReadThem)
{
    p::ValueListModel<p::PlannerUnitValue> model(p::plannerUnitKey);
    p::PlannerUnitValue ahri = unit("ahri", 2);
    ahri.items = {{QStringLiteral("tft_item_rabadonsdeathcap"), QStringLiteral("Rabadon's Deathcap"), {}, false}};
    model.update({ahri});
    const QHash<int, QByteArray> roles = model.roleNames();
    // Finds the role number by its name through a reverse lookup. A name missing from the hash
    // gives 0, which is Qt::DisplayRole, so a misspelt name reads that role rather than failing
    // here.
    const auto read = [&](const QByteArray& name) { return model.data(model.index(0), roles.key(name)); };
    EXPECT_EQ(read("championName").toString(), QStringLiteral("AHRI"));
    EXPECT_EQ(read("stars").toInt(), 2);
    EXPECT_EQ(read("items").value<QList<p::ItemIconValue>>(), ahri.items);
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 100).isValid()) << "a role past the properties reads nothing";

    // Equal item lists compare equal, so an update that keeps them does not report them.
    ChangeLog log(model);
    // The items are left as they were, so a comparison of anything but their values could add
    // "items" to the expected line.
    ahri.stars = 3;
    model.update({ahri});
    EXPECT_EQ(log.lines, std::vector<std::string>{"change 0 stars"});
}

} // namespace
