/*
 * Checks how key presses turn into planner actions and palette effects, without a window. One test
 * runs a table through plannerKeyAction, which sees whether the field is empty, whether there is a
 * match, and the pressed key with its modifiers. The other calls handlePaletteKey for the
 * shortcuts that lead into the planner, and for the neighbouring shortcuts that differ from them
 * by Shift alone.
 */
#include "palette/planner/planner_keys.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;

namespace {

// The rows below fill this by position, so a reordered or inserted member silently shifts the
// meaning of the adjacent bools.
struct KeyCase {
    bool fieldEmpty, hasMatch;
    p::Key key;
    bool ctrl, shift;
    p::PlannerAction action;
};

TEST(PlannerKeys, EveryActionHasAKeyAndTheFieldKeepsItsEditing)
{
    using A = p::PlannerAction;
    using K = p::Key;
    // Several keys appear twice because the field's state decides the result: Backspace gives
    // RemoveLast in an empty field but None once text is typed. The two Enter rows differ only in
    // hasMatch, and without a match the result is Consume, which must stay distinct from None.
    const KeyCase cases[]{
        {false, true, K::Enter, false, false, A::AddMatch},
        {false, false, K::Enter, false, false, A::Consume},
        {false, true, K::Tab, false, false, A::NextMatch},
        {false, true, K::Tab, false, true, A::PreviousMatch},
        {false, true, K::N, true, false, A::NextMatch},
        {false, true, K::P, true, false, A::PreviousMatch},
        {true, false, K::Backspace, false, false, A::RemoveLast},
        {false, true, K::Backspace, false, false, A::None},  // the field deletes a character
        {false, true, K::Backspace, true, false, A::RemoveLastItem},
        {true, false, K::Delete, false, false, A::RemoveSelected},
        {false, true, K::Delete, false, false, A::None},
        {true, false, K::Left, false, false, A::SelectLeft},
        {false, true, K::Left, false, false, A::None},       // the caret moves
        {true, false, K::Right, false, false, A::SelectRight},
        {false, true, K::Up, false, false, A::SelectUp},
        {false, true, K::Down, false, false, A::SelectDown},
        {true, false, K::Digit1, false, false, A::OneStar},
        {true, false, K::Digit2, false, false, A::TwoStars},
        {true, false, K::Digit3, false, false, A::ThreeStars},
        {false, true, K::Digit2, false, false, A::None},     // typed into the field
        {true, false, K::Digit4, false, false, A::None},
        {true, false, K::C, true, true, A::CopyCode},
        {true, false, K::C, true, false, A::None},           // the field's own copy
        {true, false, K::S, true, false, A::Save},
        {true, false, K::W, true, false, A::HideWindow},
        {false, true, K::Escape, false, false, A::ClearField},
        {true, false, K::Escape, false, false, A::Close},
    };
    for (const KeyCase& c : cases) {
        p::KeyPress press;
        press.key = c.key;
        press.ctrl = c.ctrl;
        press.shift = c.shift;
        EXPECT_EQ(p::plannerKeyAction({c.fieldEmpty, c.hasMatch}, press), c.action)
            << "key " << static_cast<int>(c.key) << (c.ctrl ? " ctrl" : "") << (c.shift ? " shift" : "")
            << (c.fieldEmpty ? " empty field" : " typed field");
    }
}

TEST(PaletteKeys, OpenThePlannerWithModShiftPAndAPastedCodeWithShiftEnter)
{
    // The context is left at its defaults here, and only the first effect is compared; the
    // pasted-code cases below compare the whole list.
    p::KeyPress modShiftP;
    modShiftP.key = p::Key::P;
    modShiftP.ctrl = true;
    modShiftP.shift = true;
    EXPECT_EQ(p::handlePaletteKey({}, modShiftP).effects.front().effect, p::PaletteEffect::OpenPlanner);

    p::KeyPress ctrlP;
    ctrlP.key = p::Key::P;
    ctrlP.ctrl = true;
    EXPECT_EQ(p::handlePaletteKey({}, ctrlP).effects.front().effect, p::PaletteEffect::HighlightPreviousRow)
        << "Ctrl+P stays the previous row";

    p::PaletteKeyContext pasted;
    pasted.queryIsPastedCode = true;
    p::KeyPress shiftEnter;
    shiftEnter.key = p::Key::Enter;
    shiftEnter.shift = true;
    // Comparing the full list makes an extra effect fail too, so a Shift+Enter that opened the
    // planner and also saved the comp would not pass.
    EXPECT_EQ(p::handlePaletteKey(pasted, shiftEnter).effects, (std::vector<p::EffectCall>{{p::PaletteEffect::OpenPlanner, {}}}));
    p::KeyPress enter;
    enter.key = p::Key::Enter;
    EXPECT_EQ(p::handlePaletteKey(pasted, enter).effects, (std::vector<p::EffectCall>{{p::PaletteEffect::SaveTeamCodeAsComp, {}}}))
        << "Enter still saves";
}

} // namespace
