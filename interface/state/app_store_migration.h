#pragma once

#include "data/json.h"
#include "state/app_records.h"

namespace qorvid::state {

// Brings a stored AppStore state of an older schema version up to the current one. Below version 3 the
// first-use tasks are rebuilt from the current defaults (in default order, with default labels and
// icons), each taking the `completed` and `dismissed` flags of the first stored task with its id or an
// old id renamed to it; stored tasks that match no default are dropped. Every other field, and a state
// of version 3 or above, passes through unchanged.
data::Json migrateAppState(data::Json state, double storedVersion, const Records& defaultTasks);

} // namespace qorvid::state
