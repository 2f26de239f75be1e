#pragma once

#include "palette/keys/palette_keys.h"

// The keys of an answer's detail view: Escape goes back to the search, {mod}+C copies the answer.
namespace qorvid::palette {

enum class AnswerDetailKey { None, Close, Copy };

AnswerDetailKey answerDetailKey(const KeyPress& press);

} // namespace qorvid::palette
