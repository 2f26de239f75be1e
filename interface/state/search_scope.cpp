#include "state/search_scope.h"

#include <algorithm>

namespace qorvid::state {

bool isSearchScope(std::string_view value)
{
    return std::find(searchScopes.begin(), searchScopes.end(), value) != searchScopes.end();
}

} // namespace qorvid::state
