#pragma once

#include "state/search_scope.h"

#include <string>
#include <vector>

// The palette's keyboard map as a pure function: (what the palette is showing, a key) -> what to do.
// Standard C++ only, so it is tested as tables of cases without a window.
namespace qorvid::palette {

enum class Key {
    Other, Tab, Enter, Escape, Backspace, Space, Up, Down, Left, Right, Home, End,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7,
    F, K, R, C, D, W, N, J, P, H, L, S, Delete,
};

struct KeyPress {
    Key key = Key::Other;
    bool ctrl = false;
    bool meta = false;    // the Command key on Apple keyboards
    bool alt = false;
    bool shift = false;
    bool ctrlOrCmd() const { return ctrl || meta; }
};

// What the keyboard map needs to know about the palette at the moment of the key.
struct PaletteKeyContext {
    bool actionsMenuOpen = false;
    std::string query;            // as typed
    std::string scope{state::scope::all};
    bool subfilterActive = false;
    bool hasHighlightedRecord = false;
    bool highlightedIsCustomComp = false;
    bool highlightedHasTeamCode = false;
    bool highlightedIsAnswer = false; // the answer row to a typed question
    bool queryIsPastedCode = false; // the query reads as a pasted team code, savable or not
    // The scope of the search row's badge when the query names it (not by the scope's boost alone);
    // empty otherwise.
    std::string namedScope;
};

enum class PaletteEffect {
    SuppressPointer,
    SetActiveTab,          // argument: tab id
    CycleTabForward,
    CycleTabBackward,
    CompleteTask,          // argument: task id
    HighlightNextRow,
    HighlightPreviousRow,
    HighlightNextGroup,
    HighlightPreviousGroup,
    HighlightFirstRow,
    HighlightLastRow,
    ActivateHighlightedRow,
    ActionHighlightNext,
    ActionHighlightPrevious,
    RunHighlightedAction,
    ToggleFavorite,
    OpenActionsMenu,
    CloseActionsMenu,
    OpenRenameDialog,
    ConfirmDeleteComp,     // asks whether to delete the highlighted saved comp
    CopyTeamCode,
    CopyAnswer,            // the highlighted answer row's answer
    SaveTeamCodeAsComp,
    OpenPlanner,           // the team planner: a pasted code's board, else the board as it was left
    OpenOnWeb,
    ApplyBestSuggestion,   // the best subfilter suggestion, else the best scope suggestion, with the tab
    ApplyScopeSuggestion,  // argument: scope; sets it (and its tab) and clears the query
    ClearSubfilter,
    SetScopeAll,
    ClearQuery,
    HideWindow,
    FocusNextSetting,      // the settings view's controls, walked while the search field keeps the focus
    FocusPreviousSetting,
    ActivateFocusedSetting,
};

struct EffectCall {
    PaletteEffect effect;
    std::string argument;
    bool operator==(const EffectCall&) const = default;
};

struct KeyOutcome {
    std::vector<EffectCall> effects;
    // True when the key must not reach the search field's own editing (Left and Right still move the
    // caret when nothing handled them).
    bool consumed = false;
    bool operator==(const KeyOutcome&) const = default;
};

KeyOutcome handlePaletteKey(const PaletteKeyContext& context, const KeyPress& press);

// A key typed in the actions menu's filter field: the field keeps its own editing keys (characters,
// Backspace, Left, Right, Home, End); every other key goes through the keyboard map.
KeyOutcome handleActionsFilterKey(const PaletteKeyContext& context, const KeyPress& press);

} // namespace qorvid::palette
