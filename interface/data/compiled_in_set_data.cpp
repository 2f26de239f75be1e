#include "data/compiled_in_set_data.h"

#include "data/built_in_comps.h"
#include "data/normalize_set_data.h"
#include "data/utc_time.h"

#include <stdexcept>
#include <string_view>

namespace qorvid::embedded {
extern const std::string_view compiledInSet16Json; // interface/data/set16.json, compiled in
}

namespace qorvid::data {

// The embedded file is part of the build and checked by the dataset tests, so a parse or normalization
// failure here is a broken build, not a run-time condition: it throws rather than limp on.
const Json& compiledInSetData()
{
    static const Json document = Json::parse(embedded::compiledInSet16Json);
    return document;
}

Json loadCompiledInSetData()
{
    Result<Json> normalized = normalizeSetData(compiledInSetData());
    if (!normalized.ok()) throw std::logic_error("the compiled-in set data is broken: " + normalized.error());
    return mergeBuiltInComps(std::move(normalized).value());
}

long long compiledInSetDataTime()
{
    const auto date = compiledInSetData().find("lastUpdated");
    if (date == compiledInSetData().end() || !date->is_string()) return 0;
    return parseUtcTime(date->get_ref<const std::string&>()).value_or(0);
}

} // namespace qorvid::data
