#pragma once

#include "data/json.h"
#include "data/record_view.h"

#include <string_view>
#include <vector>

namespace qorvid::state {

// The fixed catalog of outside web resources (stats sites, guides, communities, official channels,
// creators' video channels, tools), compiled into the program. Each entry is a `ResourceLink` record:
// {id, name, description, url, icon, category, keywords}.

// The catalog's records, in catalog order; built once.
const data::Json& resourceCatalog();

// Their search views, in the same order; built once and never moved.
const data::RecordViews& resourceViews();

} // namespace qorvid::state
