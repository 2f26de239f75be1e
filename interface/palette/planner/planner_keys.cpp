#include "palette/planner/planner_keys.h"

namespace qorvid::palette {

PlannerAction plannerKeyAction(const PlannerKeyContext& c, const KeyPress& press)
{
    using A = PlannerAction;
    const bool mod = press.ctrlOrCmd();
    const bool plain = !mod && !press.alt && !press.shift;
    switch (press.key) {
    case Key::Enter: return plain ? (c.hasMatch ? A::AddMatch : A::Consume) : A::None;
    case Key::Tab: return mod || press.alt ? A::None : (press.shift ? A::PreviousMatch : A::NextMatch);
    case Key::N: return press.ctrl && !press.alt ? A::NextMatch : A::None;
    case Key::P: return press.ctrl && !press.alt && !press.shift ? A::PreviousMatch : A::None;
    case Key::Backspace:
        if (mod && !press.alt) return A::RemoveLastItem;
        return plain && c.fieldEmpty ? A::RemoveLast : A::None;
    case Key::Delete: return plain && c.fieldEmpty ? A::RemoveSelected : A::None;
    case Key::Up: return plain ? A::SelectUp : A::None;
    case Key::Down: return plain ? A::SelectDown : A::None;
    case Key::Left: return plain && c.fieldEmpty ? A::SelectLeft : A::None;
    case Key::Right: return plain && c.fieldEmpty ? A::SelectRight : A::None;
    case Key::Digit1: return plain && c.fieldEmpty ? A::OneStar : A::None;
    case Key::Digit2: return plain && c.fieldEmpty ? A::TwoStars : A::None;
    case Key::Digit3: return plain && c.fieldEmpty ? A::ThreeStars : A::None;
    case Key::C: return mod && press.shift && !press.alt ? A::CopyCode : A::None;
    case Key::S: return mod && !press.alt && !press.shift ? A::Save : A::None;
    case Key::W: return mod && !press.alt ? A::HideWindow : A::None;
    case Key::Escape: return c.fieldEmpty ? A::Close : A::ClearField;
    default: return A::None;
    }
}

} // namespace qorvid::palette
