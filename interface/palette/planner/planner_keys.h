#pragma once

#include "palette/keys/palette_keys.h"

// The planner's keyboard map as a pure function: (the field's state, a key) -> what to do.
namespace qorvid::palette {

struct PlannerKeyContext {
    bool fieldEmpty = true; // nothing typed in the planner's field
    bool hasMatch = false;  // the field offers at least one champion or item
};

enum class PlannerAction {
    None,           // the field edits as usual
    AddMatch,       // the highlighted champion joins the board, or the highlighted item goes to the selected unit
    NextMatch,
    PreviousMatch,
    RemoveLast,
    RemoveSelected,
    RemoveLastItem, // of the selected unit
    SelectLeft,
    SelectRight,
    SelectUp,
    SelectDown,
    OneStar,
    TwoStars,
    ThreeStars,
    CopyCode,
    Save,
    ClearField,
    Close,          // back to the palette
    HideWindow,
    Consume,        // a key the planner swallows (it would mean something else in the field)
};

PlannerAction plannerKeyAction(const PlannerKeyContext& context, const KeyPress& press);

} // namespace qorvid::palette
