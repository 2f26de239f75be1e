#pragma once

#include "data/json.h"

namespace qorvid::data {

// The recommended team compositions that ship with the program (19 comps, in display order), with
// links on the stats site and the guide site of this build.
const Json& builtInComps();

// Replaces the document's `comps` by its own comps (none when absent) followed by every built-in comp
// whose id is not among them and whose team code is of the document's set (none in a document of another
// set): the document's own comps come first and win on an equal id.
// A value that is not an object is returned as it is.
Json mergeBuiltInComps(Json document);

} // namespace qorvid::data
