// The palette's small decisions of what it shows: the search badge, the filter bar, the footer's texts,
// the placeholder's steps and the icon glyphs.

#include "data/patch_name.h"
#include "palette/actions/action_entries.h"
#include "palette/home/category_browser.h"
#include "palette/icons/lucide_glyphs.h"
#include "palette/results/scope_glyphs.h"
#include "palette/search/placeholder_animation.h"
#include "palette/search/footer_texts.h"
#include "palette/search/placeholder_steps.h"
#include "palette/search/search_chrome.h"
#include "palette/settings/settings_texts.h"
#include "state/onboarding_tasks.h"
#include "state/resources_catalog.h"
#include "state/tabs.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace p = qorvid::palette;
namespace s = qorvid::state;
namespace s = qorvid::state;

namespace {

// Dates are written the en-US way here, whatever the machine's locale.
const bool englishDates = [] {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return true;
}();

struct BadgeCase {
    const char* what;
    std::string query;
    std::string scope;
    std::optional<p::SearchBadge> badge;
    std::optional<s::PastedCode> pasted = std::nullopt;
};

class SearchBadge : public testing::TestWithParam<BadgeCase> {};

TEST_P(SearchBadge, NamesTheBestWayOn)
{
    EXPECT_EQ(p::searchBadge(GetParam().query, GetParam().scope, GetParam().pasted), GetParam().badge);
}

const p::SearchBadge addComp{{"Add Comp", "#3300c950", "#ff05df72"}, "Enter"};
const p::SearchBadge comps{{"Comps", "#33ad46ff", "#ffdab2ff"}, "Tab"};
const p::SearchBadge champions{{"Champions", "#3300c950", "#ff7bf1a8"}, "Tab"};
const s::PastedCode savable{s::PastedCodeVerdict::Savable, 16};

INSTANTIATE_TEST_SUITE_P(Cases, SearchBadge,
    testing::Values(BadgeCase{"jinx suggests Comps", "jinx", "all", comps},
                    BadgeCase{"champ suggests Champions", "champ", "all", champions},
                    BadgeCase{"a team code offers Add Comp", " 0235901c35dTFTSet16 ", "all", addComp, savable},
                    BadgeCase{"a team code in another scope too", "02abcTFTSet16", "items", addComp, savable},
                    BadgeCase{"no badge for a code that cannot be saved", "02abcTFTSet15", "all", std::nullopt,
                              s::PastedCode{s::PastedCodeVerdict::OtherSet, 15}},
                    BadgeCase{"no suggestion badge outside scope all", "champ", "traits", std::nullopt},
                    BadgeCase{"nothing for an empty query", "", "all", std::nullopt},
                    BadgeCase{"nothing for blanks", "   ", "all", std::nullopt}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(FilterBar, ShowsScopeAndSubfilterChips)
{
    EXPECT_EQ(p::filterBar("all", std::nullopt), std::nullopt);

    const auto scoped = p::filterBar("gameinfo", std::nullopt);
    ASSERT_TRUE(scoped);
    EXPECT_EQ(scoped->scope, (p::Chip{"Game Info", "#332b7fff", "#ff8ec5ff"}));
    EXPECT_EQ(scoped->subfilter, std::nullopt);
    EXPECT_EQ(scoped->clearKeycap, "ESC");

    const auto cost = p::filterBar("champions", s::Subfilter::cost(3));
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->subfilter, (p::Chip{"3-cost", "#202c76e9", "#ff2c76e9"})) << "the cost color at alpha 0x20";
    EXPECT_EQ(cost->clearKeycap, "Backspace");

    const auto tier = p::filterBar("all", s::Subfilter::tier("prismatic"));
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->scope, std::nullopt);
    EXPECT_EQ(tier->subfilter, (p::Chip{"prismatic", "#33a855f7", "#ffa855f7"}));
}

struct LabelCase {
    const char* what;
    long long lastUpdate;
    std::string label;
};

class LastUpdateLabel : public testing::TestWithParam<LabelCase> {};

// 2025-12-16 12:00 UTC; the tests run with TZ=UTC.
constexpr long long now = 1'765'886'400'000;
constexpr long long hour = 3'600'000;

TEST_P(LastUpdateLabel, CountsWholeDays) { EXPECT_EQ(p::lastUpdateLabel(GetParam().lastUpdate, now), GetParam().label); }

INSTANTIATE_TEST_SUITE_P(Cases, LastUpdateLabel,
    testing::Values(LabelCase{"never", 0, "Never"}, LabelCase{"just now", now, "Today 12:00"},
                    LabelCase{"23 hours ago is still today", now - 23 * hour, "Today 13:00"},
                    LabelCase{"30 hours ago", now - 30 * hour, "Yesterday 06:00"},
                    LabelCase{"3 days ago", now - 72 * hour, "3 days ago"},
                    LabelCase{"6 days ago", now - 6 * 24 * hour, "6 days ago"},
                    LabelCase{"8 days ago shows the date", now - 8 * 24 * hour, "12/8/25"}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(FooterTexts, NameVersionAndAge)
{
    const auto& data = palette_test::compiledInData();
    EXPECT_EQ(p::footerVersionText(nullptr, 0, now), "Patch 15.24 • Updated Never");
    EXPECT_EQ(p::footerVersionText(data.get(), now - hour, now),
              qorvid::data::patchName(data->version()) + " • Updated Today 11:00");
    EXPECT_EQ(p::footerVersionHover(nullptr, 0), "TFT Set 16 • Last updated: Never");
    EXPECT_EQ(p::footerVersionHover(data.get(), now), "TFT Set 16 • Last updated: 12/16/25 12:00 PM");
}

TEST(SettingsTexts, NameProgramDataAndHotkey)
{
    const auto& data = palette_test::compiledInData();
    EXPECT_EQ(p::programVersionLine(), "Version: 0.1.0");
    EXPECT_EQ(p::setDataLine(nullptr), "TFT Set 16 • loading...");
    EXPECT_EQ(p::setDataLine(data.get()), "TFT Set 16 • " + qorvid::data::patchName(data->version()));
    EXPECT_EQ(p::toggleHint("Linux x86_64"), "Press Ctrl+Shift+I to toggle window");
    EXPECT_EQ(p::toggleHint("MacIntel"), "Press ⌘+Shift+I to toggle window");
}

TEST(PlaceholderSteps, TypeHoldDeleteAndPause)
{
    const std::string phrase = p::placeholderPhrases("Linux x86_64")[0];
    ASSERT_EQ(phrase, "Search Champions...");
    p::PlaceholderState state;
    std::vector<int> delays;
    std::string shown;
    // One whole phrase: typed, held, deleted, paused, then the second phrase begins.
    while (state.phrase == 0) {
        const p::PlaceholderStep step = p::placeholderStep(state, phrase.size(), 6);
        delays.push_back(step.delayMs);
        state = step.next;
        if (delays.size() == phrase.size()) shown = phrase.substr(0, state.shown);
    }
    EXPECT_EQ(shown, phrase);
    std::vector<int> expected(phrase.size(), 80);
    expected.push_back(2000);
    expected.insert(expected.end(), phrase.size(), 50);
    expected.push_back(500);
    EXPECT_EQ(delays, expected);
    EXPECT_EQ(state, (p::PlaceholderState{1, 0, false}));
    EXPECT_EQ(p::placeholderStep({5, 0, true}, 10, 6).next.phrase, 0u) << "after the sixth, the first again";
}

TEST(PlaceholderSteps, NameTheNavigationKeysOfThePlatform)
{
    EXPECT_EQ(p::placeholderPhrases("Win32")[5], "Navigate results with alt+h/j/k/l");
    EXPECT_EQ(p::placeholderPhrases("MacIntel")[5], "Navigate results with opt+h/j/k/l");
    EXPECT_EQ(p::placeholderPhrases("iPhone")[5], "Navigate results with opt+h/j/k/l");
}

TEST(PlaceholderSteps, NameOnlyTheScopeTheFieldSearches)
{
    EXPECT_EQ(p::placeholderPhrases("Linux", "champions"),
              (std::vector<std::string>{"Search Champions...", "Navigate results with alt+h/j/k/l"}));
    EXPECT_EQ(p::placeholderPhrases("Linux", "gameinfo")[0], "Search Game Info...");
    EXPECT_EQ(p::placeholderPhrases("Linux", "all").size(), 6u);
}

TEST(LucideGlyphs, FindTheSystemsIconKeys)
{
    EXPECT_EQ(p::lucideCodePoint("BarChart2"), 0xe068u);
    EXPECT_EQ(p::lucideCodePoint("bar-chart-2"), 0xe068u);
    EXPECT_EQ(p::lucideCodePoint("Grid3x3"), 0xe0e9u);
    EXPECT_EQ(p::lucideCodePoint("ExternalLink"), 0xe0b9u);
    EXPECT_EQ(p::lucideCodePoint("Twitter"), p::lucideCodePoint("bird")) << "brands the font lacks get a stand-in";
    EXPECT_EQ(p::lucideCodePoint("Youtube"), p::lucideCodePoint("square-play"));
    EXPECT_EQ(p::lucideCodePoint("NoSuchIcon"), 0u);
    for (const char* key : {"Layers", "User", "Package", "Zap", "Hexagon", "CircleDot", "Star", "Copy", "Pen",
                            "Trash2", "Search", "List", "RefreshCw", "Gamepad2", "GraduationCap", "LayoutGrid"})
        EXPECT_NE(p::lucideCodePoint(key), 0u) << key;
}

// The font is cut to the icon set: every icon key the program's tables and views name must be in it,
// else that icon draws nothing.
TEST(LucideGlyphs, TheIconSetHoldsEveryIconTheProgramDraws)
{
    std::vector<std::string> keys;
    for (const auto& tab : s::tabs) keys.emplace_back(tab.icon);
    for (const auto& category : p::browseCategories) keys.emplace_back(category.icon);
    for (const auto& task : s::onboardingTaskTemplates) keys.emplace_back(task.icon);
    for (const std::string_view scope : s::searchScopes) keys.emplace_back(p::scopeGlyph(scope).icon);
    for (const auto& resource : s::resourceViews()) keys.emplace_back(resource.record->value("icon", ""));
    const qorvid::data::Json comp{{"id", "c"}, {"name", "C"}, {"teamCode", "x"}, {"isCustom", true}};
    for (const bool favorite : {false, true})
        for (const auto& entry : p::actionEntries(comp, favorite, "Ctrl")) keys.emplace_back(entry.icon);
    // The names the views give as text: name: "X", icon: "Copy", fallback: "Globe".
    const QRegularExpression literal(QStringLiteral(R"re(\b(?:name|icon|fallback)\s*:\s*"([A-Za-z0-9-]+)")re"));
    QDirIterator qml(QStringLiteral(QORVID_SOURCE_DIR "/interface/palette"), {QStringLiteral("*.qml")}, QDir::Files,
                     QDirIterator::Subdirectories);
    int files = 0;
    while (qml.hasNext()) {
        QFile file(qml.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(text); match.hasNext();) {
            const QString key = match.next().captured(1);
            if (key.front().isUpper()) keys.push_back(key.toStdString());
        }
    }
    ASSERT_GT(files, 0) << "the views' sources are found";
    for (const std::string& key : keys) EXPECT_NE(p::lucideCodePoint(key), 0u) << key;
}

// After its rounds the placeholder rests on the first phrase, whole, and changes no more; shown again it
// starts new rounds. (One round in a scope of two phrases, on the real timer.)
TEST(PlaceholderAnimation, RestsOnTheFirstPhraseAfterItsRoundsAndStartsAgainWhenShown)
{
    offscreenApplication();
    p::PlaceholderAnimation placeholder("Linux", 1);
    placeholder.setScope(s::scope::items);
    const QString first = QString::fromStdString(p::placeholderPhrases("Linux", s::scope::items).front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return placeholder.isResting(); }, 40'000)) << "the round ends";
    EXPECT_EQ(placeholder.text(), first);
    QSignalSpy changes(&placeholder, &p::PlaceholderAnimation::textChanged);
    QTest::qWait(p::placeholderHoldMs + p::placeholderTypeMs * 4);
    EXPECT_EQ(changes.count(), 0) << "resting, nothing changes";

    placeholder.setRunning(false);
    placeholder.setRunning(true);
    EXPECT_FALSE(placeholder.isResting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() > 0; }, p::placeholderHoldMs * 2))
        << "shown again, it animates";
}

} // namespace
