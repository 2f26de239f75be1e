#include "state/one_edit.h"

namespace qorvid::state {

namespace {

// `longer` is `shorter` with one byte added somewhere.
bool oneInsertion(std::string_view longer, std::string_view shorter)
{
    std::size_t i = 0;
    while (i < shorter.size() && longer[i] == shorter[i]) ++i;
    return longer.substr(i + 1) == shorter.substr(i);
}

// Two texts of equal length that differ in at most one byte or in one swap of neighbors.
bool oneSubstitutionOrSwap(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return true;
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

} // namespace

bool withinOneEditOfPrefix(std::string_view typed, std::string_view word)
{
    // Only beginnings one shorter, as long, or one longer than the typed text can be one edit away.
    const std::size_t n = typed.size();
    if (n == 0) return true;
    if (word.size() >= n && oneSubstitutionOrSwap(typed, word.substr(0, n))) return true;
    if (word.size() >= n + 1 && oneInsertion(word.substr(0, n + 1), typed)) return true;
    return word.size() >= n - 1 && oneInsertion(typed, word.substr(0, n - 1));
}

} // namespace qorvid::state
