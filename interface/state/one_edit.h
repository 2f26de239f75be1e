#pragma once

#include <string_view>

namespace qorvid::state {

// Whether `typed` is at most one edit away from some beginning of `word`: one letter inserted, left
// out, replaced, or two neighbors swapped ("ahir" for "ahri", "infinty" for "infinity"). Bytes are
// compared, so a typo inside a multi-byte character counts as one.
bool withinOneEditOfPrefix(std::string_view typed, std::string_view word);

} // namespace qorvid::state
