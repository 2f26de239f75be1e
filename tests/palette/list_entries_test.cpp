// The result list's entries for representative states of the store, with the compiled-in set data:
// which groups show, in which order, and what the notices and suggestion rows say.

#include "palette/results/list_entries.h"

#include "palette/notifications/notification_center.h"
#include "palette/results/highlight_moves.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/scoped_search.h"

#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
namespace s = qorvid::state;

namespace {

// What a case sets up before it asks for the list. Scope, subfilter and query go through the
// store's setters, as the app's state; menuOpen and updating are handed to listEntries beside that
// state, and answers decides whether an answer is worked out at all.
struct ListState {
    std::string query;
    std::string scope = "all";
    std::optional<s::Subfilter> subfilter;
    bool menuOpen = false;
    bool updating = false;
    bool answers = false; // the query's answer, as the palette asks for it
};

// The list as a line of words: headings as "#Heading", rows and notices by what they show, result
// rows counted per group ("3 rows").
std::vector<std::string> shapeOf(const p::ListEntries& entries)
{
    std::vector<std::string> shape;
    int rows = 0;
    int categories = 0;
    // Writes the counts gathered so far and starts again from zero. A count of zero is left out,
    // so a heading without rows shows up as a heading alone.
    const auto flush = [&] {
        if (rows) shape.push_back(std::to_string(rows) + " rows");
        if (categories) shape.push_back(std::to_string(categories) + " categories");
        rows = categories = 0;
    };
    for (const p::ListEntry& e : entries) {
        // Result rows and categories are only counted, so a case need not name 53 traits. The
        // price is that the shape does not show which records are listed or in what order.
        if (e.type == p::EntryType::Record || e.type == p::EntryType::Category) {
            ++(e.type == p::EntryType::Record ? rows : categories);
            continue;
        }
        // Any other entry closes the run of rows before it, so the count lands ahead of the next
        // heading: two rows and then a heading give "2 rows", "#Items".
        flush();
        switch (e.type) {
        case p::EntryType::Heading: shape.push_back("#" + e.heading); break;
        case p::EntryType::Welcome: shape.push_back("welcome"); break;
        case p::EntryType::BrowserRecord: shape.push_back(e.value + " (" + e.browserType + ")"); break;
        // Never reached, like Record below, as both were counted before the switch.
        case p::EntryType::Category: break;
        case p::EntryType::ScopeSuggestion: shape.push_back(p::scopeSuggestionTitle(*e.scopeSuggestion)); break;
        case p::EntryType::SubfilterSuggestion: shape.push_back(p::subfilterSuggestionTitle(*e.subfilterSuggestion)); break;
        case p::EntryType::SettingsView: shape.push_back("settings"); break;
        case p::EntryType::EmptyNotice: shape.push_back(e.title + ": " + e.detail); break;
        case p::EntryType::Command: shape.emplace_back(e.command->label); break;
        case p::EntryType::SystemUpdate: shape.push_back(e.disabled ? "Update Data (disabled)" : "Update Data"); break;
        case p::EntryType::Record: break;
        // The "! " marks a refused question, so a case can tell a refusal from a real answer with
        // the same title.
        case p::EntryType::Answer: shape.push_back(std::string("answer: ") + (e.answer->invalid ? "! " : "") + e.answer->title); break;
        }
    }
    // The last group has no entry after it to trigger the flush, so its count would be lost
    // without this.
    flush();
    return shape;
}

// A store with the compiled-in data plus the search and answer objects that listEntries draws on.
// Members are built in the order they are declared, so storage and clock must stay above the
// store, and notices above answers.
class ListFixture {
public:
    ListFixture() { store.setData(palette_test::compiledInData(), 1); }

    // Scope, subfilter and query are all set on every call, so nothing of an earlier state carries
    // over when a fixture is used twice.
    p::ListEntries entriesFor(const ListState& state)
    {
        store.setSearchScope(state.scope);
        store.setActiveSubfilter(state.subfilter);
        store.setQuery(state.query);
        // Kept in a member, not a local, so the results the entries are made from live on after
        // the return, until the next call or the fixture's end.
        results = search.resultsFor(*store.state());
        // Null stands for a query nobody asked an answer for, which is how most cases here run.
        const p::AnswerPtr answer = state.answers ? answers.answerFor(*store.state()) : nullptr;
        return p::listEntries({*store.state(), results->lists, state.menuOpen, state.updating, answer});
    }

    s::MemoryStorage storage;
    FixedClock clock{1'765'000'000'000};
    s::AppStore store{storage, clock, "Linux x86_64"};
    s::ScopedSearch search;
    s::ScopedSearchResultsPtr results;
    p::NotificationCenter notices;
    p::AnswerPresenter answers{notices};
};

struct ListCase {
    const char* what;
    ListState state;
    std::vector<std::string> shape;
};

class ListEntries : public testing::TestWithParam<ListCase> {};

TEST_P(ListEntries, ShowTheBestGroupFirst)
{
    // A new fixture per case, so no query, scope or search result reaches the next one.
    ListFixture fixture;
    EXPECT_EQ(shapeOf(fixture.entriesFor(GetParam().state)), GetParam().shape);
}

// Builds the plain case of a query and a scope. The helpers below take a state by value, set one
// more field and return it, so they nest: answering(state("bf bow")) is that query with its answer
// asked for.
ListState state(std::string query = "", std::string scope = "all")
{
    ListState st;
    st.query = std::move(query);
    st.scope = std::move(scope);
    return st;
}
ListState menuOpen(ListState st)
{
    st.menuOpen = true;
    return st;
}
ListState updating(ListState st)
{
    st.updating = true;
    return st;
}
ListState answering(ListState st)
{
    st.answers = true;
    return st;
}
ListState filtered(ListState st, s::Subfilter subfilter)
{
    st.subfilter = std::move(subfilter);
    return st;
}

// Shared by the two cases that find nothing in scope all. In a narrower scope the notice names the
// kind and Escape instead.
const std::string allHint = "Try a name, a short name such as ie or j4, a cost such as 3-cost, or settings";

// Some neighbours differ in one thing only. "Update" and "update" list the same, so case does not
// matter. An empty query gives the home view, but one of blanks gives the empty notice, without a
// quoted query in its title. The two well-formed team codes differ in the set number at their end,
// and that alone turns the offer to save into a refusal.
const std::vector<ListCase> listCases{
    {"bf bow: the answer first, above the groups", answering(state("bf bow")), {"#Answer", "answer: Giant Slayer"}},
    {"a refused question: its row says why, and no empty notice", answering(state("roll 4c l11 50g")),
     {"#Answer", "answer: ! Level 11 does not exist"}},
    {"bf sword asks nothing: no answer row", answering(state("bf sword")), {"#Items", "1 rows"}},
    {"the home view asks nothing", answering(state()), {"welcome", "#Explore", "9 categories", "#System", "Update Data"}},
    {"the settings view asks nothing", answering(state("xp 6 8", "system")), {"settings"}},
    {"home view: the category browser and the System row", state(),
     {"welcome", "#Explore", "9 categories", "#System", "Update Data"}},
    {"home view while updating: the System row disabled", updating(state()),
     {"welcome", "#Explore", "9 categories", "#System", "Update Data (disabled)"}},
    {"home view with the actions menu open: no System row, no empty notice", menuOpen(state()),
     {"welcome", "#Explore", "9 categories"}},
    {"jinx: the champion alone, no Comps filter for its boost", state("jinx"), {"#Champions", "1 rows"}},
    {"champ: the scope it names, then the groups by their best row", state("champ"),
     {"#Filters", "Filter by Champions", "#Game Info", "1 rows", "#Resources", "1 rows"}},
    {"3 cost in scope champions: the subfilter row alone", state("3 cost", "champions"),
     {"#Subfilters", "Filter champions by 3-cost"}},
    {"update: the System row first", state("Update"), {"#System", "Update Data", "#Resources", "2 rows"}},
    {"update while updating: the System row disabled", updating(state("update")),
     {"#System", "Update Data (disabled)", "#Resources", "2 rows"}},
    {"update with the actions menu open: no command rows", menuOpen(state("update")), {"#Resources", "2 rows"}},
    {"settings: the command row", state("settings"), {"#System", "Settings"}},
    {"scope items, zzz: the empty notice names the query and the way out", state("zzz", "items"),
     {"No results for \"zzz\": Nothing in items matches; Escape searches every kind"}},
    {"scope all, zzz: no row, so the empty notice with its hint", state("zzz"), {"No results for \"zzz\": " + allHint}},
    {"a query of blanks in scope all: the empty notice", state("  "), {"No results found: " + allHint}},
    {"a pasted team code: no miss, the notice says what Enter does", state("0201e021340TFTSet16"),
     {"A team code: Enter saves it as a comp of your own, Shift+Enter opens it in the planner"}},
    {"pasted text that is no code: nothing else listed, the notice says so", state("02zz1TFTSet16"),
     {"Not a team code: Copy a code from the game's team planner: it ends in TFTSet and a set number"}},
    {"another set's code: the notice names its set", state("0201e021340TFTSet15"),
     {"This code is for Set 15: Only Set 16 codes can be saved"}},
    {"scope system: the settings view alone", state("", "system"), {"settings"}},
    {"browsing traits: the whole kind", state("", "traits"), {"#Traits", "53 rows"}},
    {"browsing champions at cost 5", filtered(state("", "champions"), s::Subfilter::cost(5)), {"#Champions", "24 rows"}},
    {"odds in scope all: the Game Info filter, then game info", state("odds"),
     {"#Filters", "Filter by Game Info", "#Game Info", "1 rows", "#Items", "1 rows"}},
};

// Without the name generator the cases would be called 0, 1, 2 and so on, and a failure would not
// say which one it was.
INSTANTIATE_TEST_SUITE_P(Cases, ListEntries, testing::ValuesIn(listCases),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(ListEntryTexts, SayWhatTheyDo)
{
    // This refers to the row the suggestion points at, not to a copy, so the row has to outlive
    // the list of suggestions. The same holds for the subfilter row below.
    const s::ScopeSuggestionRow& gameInfo = *s::suggestScopes("odds").front().row;
    EXPECT_EQ(p::scopeSuggestionTitle(gameInfo), "Filter by Game Info");
    EXPECT_EQ(p::scopeSuggestionSubtitle(gameInfo), "Show only game info");
    const s::SubfilterSuggestionRow& prismatic = *s::suggestSubfilters("prism").front().row;
    EXPECT_EQ(p::subfilterSuggestionTitle(prismatic), "Filter augments by Prismatic");
    EXPECT_EQ(p::subfilterSuggestionSubtitle(prismatic), "Show only Prismatic augments");
}

// Moving the highlight over shop's list: 0 #Filters, 1 its suggestion, 2 #Game Info, 3 and 4, 5 #Items, 6 and
// 7, 8 #Resources, 9.
class HighlightMoves : public testing::Test {
protected:
    // Runs before each test of the fixture, so all of them start from the same list for "shop".
    void SetUp() override { entries = fixture.entriesFor(state("shop")); }
    // Declared before entries and so destroyed after them, which keeps the store and the results
    // alive while the entries exist.
    ListFixture fixture;
    p::ListEntries entries;
};

TEST_F(HighlightMoves, SkipHeadingsAndNeverWrap)
{
    namespace h = p::highlight;
    // The indexes below are positions in exactly this list. If the set data changes its length,
    // the test stops here and not in a row of puzzling failures.
    ASSERT_EQ(entries.size(), 10u);
    // Entry 0 is a heading and cannot be highlighted, so the first row is 1.
    ASSERT_EQ(h::first(entries), 1);
    EXPECT_EQ(h::last(entries), 9);
    // Entry 2 is a heading, so one move goes from 1 to 3.
    EXPECT_EQ(h::next(entries, 1), 3) << "over the Game Info heading";
    EXPECT_EQ(h::next(entries, 3), 4);
    EXPECT_EQ(h::next(entries, 9), 9) << "no wrap at the end";
    EXPECT_EQ(h::previous(entries, 1), 1) << "no wrap at the start";
    EXPECT_EQ(h::previous(entries, 3), 1);
}

TEST_F(HighlightMoves, JumpBetweenGroups)
{
    namespace h = p::highlight;
    EXPECT_EQ(h::nextGroup(entries, 1), 3);
    EXPECT_EQ(h::nextGroup(entries, 3), 6);
    // Rows 3 and 4 share a group, so both lead to 6, the first row under the heading at 5.
    EXPECT_EQ(h::nextGroup(entries, 4), 6) << "from anywhere in a group";
    EXPECT_EQ(h::nextGroup(entries, 9), 9) << "the last group stays";
    // Lands on the first row of Items, 6, and not on 7, the nearest one above.
    EXPECT_EQ(h::previousGroup(entries, 9), 6);
    // Row 7 is not the first of its group, yet the jump goes on to Game Info at 3 and does not
    // stop at its own group's start, 6.
    EXPECT_EQ(h::previousGroup(entries, 7), 3) << "to the first row of the previous group";
    EXPECT_EQ(h::previousGroup(entries, 6), 3);
    EXPECT_EQ(h::previousGroup(entries, 1), 1) << "the first group stays";
}

TEST_F(HighlightMoves, FindRowsByValue)
{
    namespace h = p::highlight;
    EXPECT_EQ(h::find(entries, "filter-gameinfo"), 1);
    // A row is found by its value, not by its text or place, and the result is its index in the
    // whole list, headings included.
    EXPECT_EQ(h::find(entries, "shop-odds"), 3);
    EXPECT_EQ(h::find(entries, "no-such-row"), std::nullopt);
    // An empty value is no match; it does not fall back to the first row.
    EXPECT_EQ(h::find(entries, ""), std::nullopt);
}

} // namespace
