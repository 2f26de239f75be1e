#include "palette/keys/palette_keys.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
using p::Key;
using E = p::PaletteEffect;

namespace {

p::KeyPress press(Key key, const std::string& mods = "")
{
    p::KeyPress k;
    k.key = key;
    k.ctrl = mods.find('c') != std::string::npos;
    k.meta = mods.find('m') != std::string::npos;
    k.alt = mods.find('a') != std::string::npos;
    k.shift = mods.find('s') != std::string::npos;
    return k;
}

p::PaletteKeyContext context(const std::string& scope = "all", const std::string& query = "")
{
    p::PaletteKeyContext c;
    c.scope = scope;
    c.query = query;
    return c;
}

p::KeyOutcome handled(std::vector<p::EffectCall> effects) { return {std::move(effects), true}; }

struct KeyCase {
    const char* what;
    p::PaletteKeyContext context;
    p::KeyPress press;
    p::KeyOutcome expected;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

class PaletteKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(PaletteKeys, MapsKeyToEffects)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(p::handlePaletteKey(c.context, c.press), c.expected) << c.what;
}

p::PaletteKeyContext withMenu(p::PaletteKeyContext c)
{
    c.actionsMenuOpen = true;
    c.hasHighlightedRecord = true;
    return c;
}

p::PaletteKeyContext withSubfilter(p::PaletteKeyContext c)
{
    c.subfilterActive = true;
    return c;
}

p::PaletteKeyContext highlighting(bool customComp, bool teamCode)
{
    p::PaletteKeyContext c = context("comps", "x");
    c.hasHighlightedRecord = true;
    c.highlightedIsCustomComp = customComp;
    c.highlightedHasTeamCode = teamCode;
    return c;
}

p::PaletteKeyContext onAnswer()
{
    p::PaletteKeyContext c = context("all", "bf bow");
    c.highlightedIsAnswer = true;
    return c;
}

p::PaletteKeyContext naming(p::PaletteKeyContext c, const std::string& scope)
{
    c.namedScope = scope;
    return c;
}

p::PaletteKeyContext pastedCode()
{
    p::PaletteKeyContext c = context("all", " 02abcTFTSet16 ");
    c.queryIsPastedCode = true;
    return c;
}

const std::vector<KeyCase> cases{
    // Tabs
    {"Tab in scope all goes to the Comps tab", context("all", "ahri"), press(Key::Tab),
     handled({{E::SetActiveTab, "comps"}, {E::CompleteTask, "use_tabs"}})},
    {"Shift+Tab in scope all also goes to Comps", context("all", "ahri"), press(Key::Tab, "s"),
     handled({{E::SetActiveTab, "comps"}, {E::CompleteTask, "use_tabs"}})},
    {"Tab in scope all goes where the badge points: the scope the query names", naming(context("all", "champions"), "champions"),
     press(Key::Tab), handled({{E::ApplyScopeSuggestion, "champions"}, {E::CompleteTask, "use_tabs"}})},
    {"Tab in a tab scope ignores what the query names", naming(context("items", "champions"), "champions"),
     press(Key::Tab), handled({{E::CycleTabForward, {}}, {E::CompleteTask, "use_tabs"}})},
    {"Tab in a tab scope cycles forward", context("comps"), press(Key::Tab),
     handled({{E::CycleTabForward, {}}, {E::CompleteTask, "use_tabs"}})},
    {"Shift+Tab cycles backward", context("comps"), press(Key::Tab, "s"),
     handled({{E::CycleTabBackward, {}}, {E::CompleteTask, "use_tabs"}})},
    {"Ctrl+5 shows Traits", context("items", "q"), press(Key::Digit5, "c"),
     handled({{E::SetActiveTab, "traits"}, {E::CompleteTask, "use_tabs"}})},
    {"Cmd+7 shows Game Info", context(), press(Key::Digit7, "m"),
     handled({{E::SetActiveTab, "gameinfo"}, {E::CompleteTask, "use_tabs"}})},
    {"Tab with the menu open applies the best suggestion", withMenu(context("all", "champ")), press(Key::Tab),
     handled({{E::ApplyBestSuggestion, {}}})},
    // Moving
    {"Down moves the highlight and suppresses the pointer", context("all", "a"), press(Key::Down),
     handled({{E::SuppressPointer, {}}, {E::HighlightNextRow, {}}})},
    {"Alt+J acts as Down", context("all", "a"), press(Key::J, "a"),
     handled({{E::SuppressPointer, {}}, {E::HighlightNextRow, {}}})},
    {"Alt+K acts as Up", context("all", "a"), press(Key::K, "a"),
     handled({{E::SuppressPointer, {}}, {E::HighlightPreviousRow, {}}})},
    {"Alt+H has no effect but suppresses the pointer", context("all", "a"), press(Key::H, "a"),
     handled({{E::SuppressPointer, {}}})},
    {"Alt+J with the menu open moves the action highlight", withMenu(context()), press(Key::J, "a"),
     handled({{E::SuppressPointer, {}}, {E::ActionHighlightNext, {}}})},
    {"Up with the menu open moves the action highlight", withMenu(context()), press(Key::Up),
     handled({{E::SuppressPointer, {}}, {E::ActionHighlightPrevious, {}}})},
    {"Left only suppresses the pointer and moves the caret", context("all", "a"), press(Key::Left),
     {{{E::SuppressPointer, {}}}, false}},
    {"Ctrl+N is next row", context("all", "a"), press(Key::N, "c"), handled({{E::HighlightNextRow, {}}})},
    {"Ctrl+J is next row", context("all", "a"), press(Key::J, "c"), handled({{E::HighlightNextRow, {}}})},
    {"Ctrl+P is previous row", context("all", "a"), press(Key::P, "c"), handled({{E::HighlightPreviousRow, {}}})},
    {"Alt+Down jumps to the next group", context("all", "a"), press(Key::Down, "a"),
     handled({{E::SuppressPointer, {}}, {E::HighlightNextGroup, {}}})},
    {"End goes to the last row", context("all", "a"), press(Key::End), handled({{E::HighlightLastRow, {}}})},
    // Enter
    {"Enter activates the highlighted row", context("all", "ahri"), press(Key::Enter),
     handled({{E::ActivateHighlightedRow, {}}})},
    {"Enter on a pasted team code saves it", pastedCode(), press(Key::Enter), handled({{E::SaveTeamCodeAsComp, {}}})},
    {"Enter with the menu open runs the action", withMenu(pastedCode()), press(Key::Enter),
     handled({{E::RunHighlightedAction, {}}})},
    {"Ctrl+Enter opens on the web", context("all", "a"), press(Key::Enter, "c"), handled({{E::OpenOnWeb, {}}})},
    // Record actions
    {"Ctrl+F toggles the favorite", context("all", "a"), press(Key::F, "c"), handled({{E::ToggleFavorite, {}}})},
    {"Ctrl+K opens the menu for a record", highlighting(false, false), press(Key::K, "c"),
     handled({{E::OpenActionsMenu, {}}, {E::CompleteTask, "use_actions"}})},
    {"Ctrl+K without a record is consumed and does nothing", context("all", "a"), press(Key::K, "c"), handled({})},
    {"Ctrl+K closes an open menu", withMenu(context()), press(Key::K, "m"), handled({{E::CloseActionsMenu, {}}})},
    {"Ctrl+R renames a saved comp", withMenu(highlighting(true, true)), press(Key::R, "c"),
     handled({{E::OpenRenameDialog, {}}, {E::CloseActionsMenu, {}}})},
    {"Ctrl+R on another record does nothing", highlighting(false, true), press(Key::R, "c"), handled({})},
    {"Ctrl+Shift+R is not rename", highlighting(true, true), press(Key::R, "cs"), {}},
    {"Ctrl+Shift+C copies a team code", highlighting(false, true), press(Key::C, "cs"), handled({{E::CopyTeamCode, {}}})},
    {"Ctrl+Shift+C on a champion does nothing", highlighting(false, false), press(Key::C, "cs"), handled({})},
    {"Ctrl+C on the answer row copies the answer", onAnswer(), press(Key::C, "c"), handled({{E::CopyAnswer, {}}})},
    {"Cmd+C on the answer row copies the answer", onAnswer(), press(Key::C, "m"), handled({{E::CopyAnswer, {}}})},
    {"Ctrl+C on a record row is the field's own copy", highlighting(false, true), press(Key::C, "c"), {}},
    {"Ctrl+C with the menu open is the field's own copy", withMenu(onAnswer()), press(Key::C, "c"), {}},
    {"Ctrl+Shift+C on the answer row copies no team code", onAnswer(), press(Key::C, "cs"), handled({})},
    {"Ctrl+W hides the window", context("items", "a"), press(Key::W, "c"), handled({{E::HideWindow, {}}})},
    // Backspace
    {"Backspace in an empty field clears the subfilter", withSubfilter(context("champions")), press(Key::Backspace),
     handled({{E::ClearSubfilter, {}}})},
    {"then sets scope all", context("champions"), press(Key::Backspace), handled({{E::SetScopeAll, {}}})},
    {"then does nothing, still consumed", context("all"), press(Key::Backspace), handled({})},
    {"Backspace with a query edits the field", context("champions", "ahr"), press(Key::Backspace), {}},
    // Deleting a saved comp: a key that no text field uses
    {"Ctrl+Shift+D on a saved comp asks to delete it", highlighting(true, true), press(Key::D, "cs"),
     handled({{E::ConfirmDeleteComp, {}}})},
    {"Cmd+Shift+D with the menu open too", withMenu(highlighting(true, true)), press(Key::D, "ms"),
     handled({{E::ConfirmDeleteComp, {}}})},
    {"Ctrl+Shift+D on another record does nothing", highlighting(false, true), press(Key::D, "cs"), handled({})},
    {"Ctrl+Backspace on a saved comp deletes a word of the query", highlighting(true, true), press(Key::Backspace, "c"), {}},
    {"Ctrl+D is not delete", highlighting(true, true), press(Key::D, "c"), {}},
    // The settings view: the search field keeps the focus while the keys walk its controls
    {"Down in the settings view focuses the next control", context("system"), press(Key::Down),
     {{{E::SuppressPointer, {}}, {E::FocusNextSetting, {}}}, true}},
    {"Alt+K there acts as Up", context("system"), press(Key::K, "a"),
     {{{E::SuppressPointer, {}}, {E::FocusPreviousSetting, {}}}, true}},
    {"Tab there walks the controls, not the tabs", context("system"), press(Key::Tab), handled({{E::FocusNextSetting, {}}})},
    {"Shift+Tab walks back", context("system"), press(Key::Tab, "s"), handled({{E::FocusPreviousSetting, {}}})},
    {"Enter acts on the focused control", context("system", "x"), press(Key::Enter), handled({{E::ActivateFocusedSetting, {}}})},
    {"Space acts in an empty field", context("system"), press(Key::Space), handled({{E::ActivateFocusedSetting, {}}})},
    {"Space types a space after text", context("system", "x"), press(Key::Space), {}},
    {"Space elsewhere types a space", context("all"), press(Key::Space), {}},
    {"Escape leaves the settings view", context("system"), press(Key::Escape), handled({{E::SetScopeAll, {}}})},
};

INSTANTIATE_TEST_SUITE_P(Cases, PaletteKeys, testing::ValuesIn(cases));

TEST(PaletteKeysEscape, WalksBackOneStepAtATime)
{
    p::PaletteKeyContext c = withSubfilter(withMenu(context("champions", "ahri")));
    const std::vector<E> steps{E::CloseActionsMenu, E::ClearSubfilter, E::SetScopeAll, E::ClearQuery, E::HideWindow};
    for (const E step : steps) {
        const p::KeyOutcome outcome = p::handlePaletteKey(c, press(Key::Escape));
        ASSERT_EQ(outcome, handled({{step, {}}}));
        switch (step) {
        case E::CloseActionsMenu: c.actionsMenuOpen = false; break;
        case E::ClearSubfilter: c.subfilterActive = false; break;
        case E::SetScopeAll: c.scope = "all"; break;
        case E::ClearQuery: c.query.clear(); break;
        default: break;
        }
    }
}

struct FilterFieldCase {
    const char* what;
    p::KeyPress press;
    p::KeyOutcome expected;
};

void PrintTo(const FilterFieldCase& c, std::ostream* out) { *out << c.what; }

class ActionsFilterKeys : public testing::TestWithParam<FilterFieldCase> {};

TEST_P(ActionsFilterKeys, LeaveEditingToTheFieldAndTheRestToTheMap)
{
    const p::PaletteKeyContext c = withMenu(highlighting(true, true));
    EXPECT_EQ(p::handleActionsFilterKey(c, GetParam().press), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionsFilterKeys, testing::Values(
    FilterFieldCase{"Backspace deletes a filter character", press(Key::Backspace), {}},
    FilterFieldCase{"Left moves the caret", press(Key::Left), {}},
    FilterFieldCase{"Home moves the caret", press(Key::Home), {}},
    FilterFieldCase{"End moves the caret", press(Key::End), {}},
    FilterFieldCase{"a letter is typed", press(Key::F), {}},
    FilterFieldCase{"Down moves the action highlight", press(Key::Down),
                    handled({{E::SuppressPointer, {}}, {E::ActionHighlightNext, {}}})},
    FilterFieldCase{"Enter runs the action", press(Key::Enter), handled({{E::RunHighlightedAction, {}}})},
    FilterFieldCase{"Escape closes the menu", press(Key::Escape), handled({{E::CloseActionsMenu, {}}})},
    FilterFieldCase{"Ctrl+K closes the menu", press(Key::K, "c"), handled({{E::CloseActionsMenu, {}}})},
    FilterFieldCase{"Ctrl+Shift+D asks to delete", press(Key::D, "cs"), handled({{E::ConfirmDeleteComp, {}}})}));

} // namespace
