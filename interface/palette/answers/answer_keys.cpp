#include "palette/answers/answer_keys.h"

namespace qorvid::palette {

AnswerDetailKey answerDetailKey(const KeyPress& press)
{
    if (press.key == Key::Escape && !press.ctrlOrCmd() && !press.alt) return AnswerDetailKey::Close;
    if (press.key == Key::C && press.ctrlOrCmd() && !press.alt && !press.shift) return AnswerDetailKey::Copy;
    return AnswerDetailKey::None;
}

} // namespace qorvid::palette
