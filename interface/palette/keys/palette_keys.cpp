/*
 * Decides what a key press does in the palette, without carrying it out. handlePaletteKey asks
 * paletteTable first, and listKey only when the table neither added an effect nor consumed the
 * key. An outcome can thus hold effects, swallow the key with none, or leave it to the search
 * field. In paletteTable the first rule that returns wins, so the order of the rules is part of
 * the behaviour. Keys from the actions menu's filter field enter through handleActionsFilterKey,
 * which holds back the editing keys.
 */
#include "palette/keys/palette_keys.h"

#include "state/onboarding_tasks.h"
#include "state/tabs.h"

namespace qorvid::palette {

namespace {

using E = PaletteEffect;

bool isArrow(Key key) { return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right; }

// Alt+H/J/K/L stand for Left, Down, Up, Right (by physical key position).
Key vimArrow(const KeyPress& press)
{
    if (!press.alt || press.ctrlOrCmd()) return Key::Other;
    switch (press.key) {
    case Key::H: return Key::Left;
    case Key::J: return Key::Down;
    case Key::K: return Key::Up;
    case Key::L: return Key::Right;
    default: return Key::Other;
    }
}

// Position in state::tabs, counted from 0: Digit1 gives 0 and Digit7 gives 6, so that list needs
// at least seven entries. Other keys give -1.
int digitIndex(Key key)
{
    switch (key) {
    case Key::Digit1: return 0;
    case Key::Digit2: return 1;
    case Key::Digit3: return 2;
    case Key::Digit4: return 3;
    case Key::Digit5: return 4;
    case Key::Digit6: return 5;
    case Key::Digit7: return 6;
    default: return -1;
    }
}

bool queryIsEmpty(const std::string& query) { return query.empty(); }

// The list's own keys, for keys the palette table leaves alone.
KeyOutcome listKey(const KeyPress& press)
{
    const auto move = [](E effect) { return KeyOutcome{{{effect, {}}}, true}; };
    const bool plain = !press.ctrlOrCmd() && !press.alt;
    if (press.key == Key::Down && press.alt && !press.ctrlOrCmd()) return move(E::HighlightNextGroup);
    if (press.key == Key::Up && press.alt && !press.ctrlOrCmd()) return move(E::HighlightPreviousGroup);
    // The letter keys ask for ctrl itself and not ctrlOrCmd, so Cmd+N and Cmd+J do not move the
    // highlight.
    if ((press.key == Key::Down && plain) || (press.ctrl && !press.alt && (press.key == Key::N || press.key == Key::J)))
        return move(E::HighlightNextRow);
    if ((press.key == Key::Up && plain) || (press.ctrl && !press.alt && press.key == Key::P))
        return move(E::HighlightPreviousRow);
    if (press.key == Key::Home && plain) return move(E::HighlightFirstRow);
    if (press.key == Key::End && plain) return move(E::HighlightLastRow);
    // Shift is not looked at, so Shift+Enter activates the row too, unless the table took it for a
    // pasted code.
    if (press.key == Key::Enter && !press.ctrlOrCmd()) return move(E::ActivateHighlightedRow);
    return {};
}

// The palette's own rules, tried from top to bottom. `return out` consumes the key even when no
// effect was added; `return {}` passes it on to listKey and then to the field.
KeyOutcome paletteTable(const PaletteKeyContext& c, const KeyPress& press)
{
    KeyOutcome out{{}, true};
    const auto add = [&out](E effect, std::string argument = {}) { out.effects.push_back({effect, std::move(argument)}); };
    const bool menu = c.actionsMenuOpen;
    const Key key = press.key;

    if (c.scope == state::scope::system && !menu && !press.ctrlOrCmd() && !press.alt) {
        // The settings view: Tab and the arrows walk its controls, Enter (and Space in an empty field) acts.
        if (key == Key::Tab) add(press.shift ? E::FocusPreviousSetting : E::FocusNextSetting);
        else if (key == Key::Down) add(E::FocusNextSetting);
        else if (key == Key::Up) add(E::FocusPreviousSetting);
        else if (key == Key::Enter || (key == Key::Space && queryIsEmpty(c.query))) add(E::ActivateFocusedSetting);
        // A key that added nothing, such as Escape or Space after typed text, goes on to the
        // general rules below.
        if (!out.effects.empty()) return out;
    }
    // Shift makes no difference in scope "all"; in the other scopes it reverses the direction.
    // With the actions menu open, Tab is left for the ApplyBestSuggestion rule further down.
    if (key == Key::Tab && !press.ctrlOrCmd() && !press.alt && !menu) {
        // In scope "all" Tab goes where the badge points: the scope the query names, else the Comps tab
        // (which is also where a badge shown for the Comps boost alone points).
        if (c.scope == state::scope::all && !c.namedScope.empty())
            add(E::ApplyScopeSuggestion, c.namedScope);
        else if (c.scope == state::scope::all)
            add(E::SetActiveTab, std::string(state::tabs.front().id));
        else
            add(press.shift ? E::CycleTabBackward : E::CycleTabForward);
        add(E::CompleteTask, std::string(state::task::useTabs));
        return out;
    }
    if (const int n = digitIndex(key); n >= 0 && press.ctrlOrCmd() && !press.alt) {
        add(E::SetActiveTab, std::string(state::tabs[static_cast<std::size_t>(n)].id));
        add(E::CompleteTask, std::string(state::task::useTabs));
        return out;
    }
    // Alt+H and Alt+L are consumed without an effect, so they type nothing.
    if (const Key arrow = vimArrow(press); arrow != Key::Other) {
        // Runs through the table again as the plain arrow; Left and Right do nothing here.
        if (arrow == Key::Left || arrow == Key::Right) return out;
        // The new press carries no modifiers, so vimArrow gives Other for it and the second run
        // cannot recurse again. Alt+J becomes Down: the next action with the menu open, the next
        // setting in the settings view, else the next row.
        KeyPress asArrow;
        asArrow.key = arrow;
        KeyOutcome again = paletteTable(c, asArrow);
        // The list is asked here with the plain arrow, because handlePaletteKey would hand it the
        // original Alt+J, which listKey does not know.
        if (again.effects.empty()) again = listKey(asArrow);
        again.consumed = true;
        return again;
    }
    if ((key == Key::Up || key == Key::Down) && menu && !press.ctrlOrCmd() && !press.alt) {
        add(key == Key::Down ? E::ActionHighlightNext : E::ActionHighlightPrevious);
        return out;
    }
    if (key == Key::Enter && !press.ctrlOrCmd() && menu) {
        add(E::RunHighlightedAction);
        return out;
    }
    if (key == Key::F && press.ctrlOrCmd() && !press.alt) {
        add(E::ToggleFavorite);
        return out;
    }
    // Without a highlighted record the key is still consumed, and the task counts as done only
    // when the menu opens.
    if (key == Key::K && press.ctrlOrCmd() && !press.alt) {
        if (menu) {
            add(E::CloseActionsMenu);
        } else if (c.hasHighlightedRecord) {
            add(E::OpenActionsMenu);
            add(E::CompleteTask, std::string(state::task::useActions));
        }
        return out;
    }
    // Consumed on any row, but only a saved comp opens the dialog. CloseActionsMenu is added
    // whether or not the menu is open.
    if (key == Key::R && press.ctrlOrCmd() && !press.shift && !press.alt) {
        if (c.highlightedIsCustomComp) {
            add(E::OpenRenameDialog);
            add(E::CloseActionsMenu);
        }
        return out;
    }
    if (key == Key::C && press.ctrlOrCmd() && press.shift && !press.alt) {
        if (c.highlightedHasTeamCode) add(E::CopyTeamCode);
        return out;
    }
    // {mod}+Shift+P: Ctrl+P alone is already the previous row.
    if (key == Key::P && press.ctrlOrCmd() && press.shift && !press.alt) {
        add(E::OpenPlanner);
        add(E::CloseActionsMenu);
        return out;
    }
    // {mod}+C on the answer row copies the answer; elsewhere it stays the search field's copy.
    if (key == Key::C && press.ctrlOrCmd() && !press.shift && !press.alt && c.highlightedIsAnswer && !menu) {
        add(E::CopyAnswer);
        return out;
    }
    // Must stand before the plain Enter rule, which does not look at Shift and would save the
    // pasted code instead of opening the planner.
    if (key == Key::Enter && press.shift && !press.ctrlOrCmd() && !press.alt && !menu && c.queryIsPastedCode) {
        add(E::OpenPlanner);
        return out;
    }
    if (key == Key::Enter && !press.ctrlOrCmd() && !menu) {
        if (!c.queryIsPastedCode) return {}; // passed on: the list activates the highlighted row
        add(E::SaveTeamCodeAsComp);
        return out;
    }
    // Neither Shift, Alt nor the menu is checked, so this also works while the actions menu is
    // open.
    if (key == Key::Enter && press.ctrlOrCmd()) {
        add(E::OpenOnWeb);
        return out;
    }
    if (key == Key::Tab && !press.ctrlOrCmd() && !press.alt && menu) {
        add(E::ApplyBestSuggestion);
        return out;
    }
    // Deleting a saved comp takes a key that no text field uses (Ctrl+Backspace deletes a word).
    if (key == Key::D && press.ctrlOrCmd() && press.shift && !press.alt) {
        if (c.highlightedIsCustomComp) add(E::ConfirmDeleteComp);
        return out;
    }
    // With text in the query the key falls through and the field deletes as usual. With an empty
    // query one press undoes one thing, the subfilter before the scope; in scope "all" without a
    // subfilter it is consumed and does nothing.
    if (key == Key::Backspace && !press.ctrlOrCmd() && !press.alt && queryIsEmpty(c.query)) {
        if (c.subfilterActive)
            add(E::ClearSubfilter);
        else if (c.scope != state::scope::all)
            add(E::SetScopeAll);
        return out;
    }
    // One press removes one layer. With the menu open over a subfilter, a narrower scope and typed
    // text, the order is menu, subfilter, scope, query, and the window last.
    if (key == Key::Escape) {
        if (menu)
            add(E::CloseActionsMenu);
        else if (c.subfilterActive)
            add(E::ClearSubfilter);
        else if (c.scope != state::scope::all)
            add(E::SetScopeAll);
        else if (!c.query.empty())
            add(E::ClearQuery);
        else
            add(E::HideWindow);
        return out;
    }
    if (key == Key::W && press.ctrlOrCmd() && !press.alt) {
        add(E::HideWindow);
        return out;
    }
    return {};
}

} // namespace

KeyOutcome handlePaletteKey(const PaletteKeyContext& context, const KeyPress& press)
{
    // Judged from the original press, so Alt+J counts as an arrow as well. The effect is put in
    // front without touching `consumed`: a plain Left yields SuppressPointer alone and still moves
    // the caret.
    const bool suppresses = isArrow(press.key) || vimArrow(press) != Key::Other;
    KeyOutcome outcome = paletteTable(context, press);
    if (outcome.effects.empty() && !outcome.consumed) outcome = listKey(press);
    if (suppresses) outcome.effects.insert(outcome.effects.begin(), {PaletteEffect::SuppressPointer, {}});
    return outcome;
}

KeyOutcome handleActionsFilterKey(const PaletteKeyContext& context, const KeyPress& press)
{
    const bool plain = !press.ctrlOrCmd() && !press.alt;
    const bool editing = plain
        && (press.key == Key::Backspace || press.key == Key::Left || press.key == Key::Right || press.key == Key::Home
            || press.key == Key::End);
    // Passed on, Backspace with an empty query would clear the subfilter or scope behind the menu,
    // and Home and End would move the list's highlight.
    if (editing) return {};
    return handlePaletteKey(context, press);
}

} // namespace qorvid::palette
