// The answer row and its detail view without a window: which queries get an answer object, the typed
// value QML reads, the detail view's keys, and the copy on the real clipboard (offscreen).
#include "data/compiled_in_set_data.h"
#include "palette/answers/answer_keys.h"
#include "palette/answers/answer_presenter.h"
#include "palette/notifications/notification_center.h"
#include "state/app_store.h"
#include "state/memory_storage.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/state/fixed_clock.h"

#include <QClipboard>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace p = qorvid::palette;
namespace s = qorvid::state;

namespace {

class Answers : public testing::Test {
protected:
    Answers() { store.setData(palette_test::compiledInData(), 1); }

    p::AnswerPtr answerFor(const std::string& query, const std::string& scope = "all")
    {
        store.setSearchScope(scope);
        store.setQuery(query);
        return presenter.answerFor(*store.state());
    }

    s::MemoryStorage storage;
    FixedClock clock{1'765'000'000'000};
    s::AppStore store{storage, clock, "Linux x86_64"};
    p::NotificationCenter notices;
    p::AnswerPresenter presenter{notices};
};

TEST_F(Answers, OnlyQuestionsGetAnAnswer)
{
    struct Case {
        const char* query;
        const char* scope;
        bool answered;
    };
    for (const Case& c : {Case{"bf bow", "all", true}, Case{"  bf bow  ", "items", true}, Case{"roll 4c l11 50g", "all", true},
                          Case{"bf bow", "system", false}, Case{"", "all", false}, Case{"ahri", "all", false},
                          Case{"0235901c35d35634c02534334b000000TFTSet16", "all", false}})
        EXPECT_EQ(answerFor(c.query, c.scope) != nullptr, c.answered) << c.query << " in " << c.scope;
}

TEST_F(Answers, TheSameQuestionKeepsItsAnswerObject)
{
    const p::AnswerPtr first = answerFor("bf bow");
    EXPECT_EQ(answerFor("bf bow"), first) << "the list keeps the row when nothing changed";
    EXPECT_EQ(answerFor("bf bow "), first) << "blanks around the question change nothing";
    const p::AnswerPtr next = answerFor("bf gloves");
    ASSERT_TRUE(next);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->title, "Infinity Edge");
}

TEST_F(Answers, QmlReadsTheAnswerAsATypedValue)
{
    const p::AnswerView interest = p::answerView(*answerFor("interest 37"));
    EXPECT_TRUE(interest.valid);
    EXPECT_FALSE(interest.invalid);
    EXPECT_EQ(interest.title, QStringLiteral("+3 gold interest at 37 gold"));
    EXPECT_EQ(interest.icon, QStringLiteral("Coins"));
    ASSERT_EQ(interest.tables.size(), 1);
    const auto table = interest.tables.front().value<p::AnswerTableView>();
    QStringList marked;
    for (const QVariant& row : table.rows)
        if (row.value<p::AnswerTableRow>().highlighted) marked = row.value<p::AnswerTableRow>().cells;
    EXPECT_EQ(marked, (QStringList{QStringLiteral("30-39 gold"), QStringLiteral("+3 gold")}));

    const p::AnswerView refused = p::answerView(*answerFor("roll 4c l11 50g"));
    EXPECT_TRUE(refused.invalid);
    EXPECT_EQ(refused.icon, QStringLiteral("CircleAlert"));
    EXPECT_TRUE(refused.tables.isEmpty());

    EXPECT_EQ(p::answerView(*answerFor("bf bow")).itemImages.size(), 1) << "the item it makes, pictured";
}

TEST_F(Answers, TheDetailViewOpensClosesAndCopies)
{
    offscreenApplication();
    QSignalSpy changed(&presenter, &p::AnswerPresenter::openChanged);
    presenter.open(answerFor("bf bow"));
    EXPECT_TRUE(presenter.isOpen());
    EXPECT_EQ(presenter.openAnswer().title, QStringLiteral("Giant Slayer"));
    EXPECT_TRUE(presenter.handleKey(Qt::Key_C, Qt::ControlModifier, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Giant Slayer (B.F. Sword + Recurve Bow)"));
    EXPECT_FALSE(presenter.handleKey(Qt::Key_Down, Qt::NoModifier, 0));
    EXPECT_TRUE(presenter.handleKey(Qt::Key_Escape, Qt::NoModifier, 0));
    EXPECT_FALSE(presenter.isOpen());
    EXPECT_EQ(changed.count(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    presenter.open(answerFor("roll 4c l11 50g"));
    presenter.copyOpenAnswer();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << "a refusal is no answer to copy";
}

TEST_F(Answers, AnOpenAnswerKeepsTheRecordsOfItsSetAfterAnUpdate)
{
    auto first = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    const std::weak_ptr<const qorvid::data::SetData> firstSet = first;
    store.setData(std::move(first), 2);
    presenter.open(answerFor("bf bow"));
    store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()), 3); // Update Data brings a new set
    ASSERT_TRUE(answerFor("bf gloves"));
    EXPECT_FALSE(firstSet.expired()) << "the open answer's items are records of the first set";
    EXPECT_EQ(presenter.openAnswer().itemImages.size(), 1);
    presenter.close();
    EXPECT_TRUE(firstSet.expired()) << "nothing holds the first set once its answer is gone";
}

TEST(AnswerDetailKeys, EscapeClosesAndModCCopies)
{
    const auto press = [](p::Key key, bool ctrl, bool meta = false, bool shift = false, bool alt = false) {
        p::KeyPress k;
        k.key = key;
        k.ctrl = ctrl;
        k.meta = meta;
        k.shift = shift;
        k.alt = alt;
        return k;
    };
    EXPECT_EQ(p::answerDetailKey(press(p::Key::Escape, false)), p::AnswerDetailKey::Close);
    EXPECT_EQ(p::answerDetailKey(press(p::Key::C, true)), p::AnswerDetailKey::Copy);
    EXPECT_EQ(p::answerDetailKey(press(p::Key::C, false, true)), p::AnswerDetailKey::Copy);
    EXPECT_EQ(p::answerDetailKey(press(p::Key::C, true, false, true)), p::AnswerDetailKey::None) << "Ctrl+Shift+C copies team codes";
    EXPECT_EQ(p::answerDetailKey(press(p::Key::C, false)), p::AnswerDetailKey::None);
    EXPECT_EQ(p::answerDetailKey(press(p::Key::Enter, false)), p::AnswerDetailKey::None);
}

} // namespace
