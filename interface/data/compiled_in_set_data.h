#pragma once

#include "data/json.h"

namespace qorvid::data {

// The set-16 document that ships inside the program, in file form: parsed once, on first use, and
// read-only from then on. It is the fall-back whenever no other document can be had.
const Json& compiledInSetData();

// A new document ready for the store: a deep copy of the compiled-in document, normalized, with the
// built-in comps merged in. Nothing of it is shared with the constant.
Json loadCompiledInSetData();

// When the compiled-in document was made (its "lastUpdated" member), in milliseconds since 1970; 0 when
// it carries no such date.
long long compiledInSetDataTime();

} // namespace qorvid::data
