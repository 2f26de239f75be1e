#include "palette/actions/highlighted_record.h"

#include "data/record.h"
#include "palette/home/category_browser.h"

#include <array>

namespace qorvid::palette {

namespace {

std::string_view plainId(std::string_view value)
{
    for (const std::string_view prefix : {recentValuePrefix, favoriteValuePrefix})
        if (value.starts_with(prefix)) return value.substr(prefix.size());
    return value;
}

const data::Json* findInResults(std::string_view id, const state::SearchResults& results)
{
    const std::array<const state::SearchHits*, 7> lists{&results.champions, &results.items, &results.augments,
                                                        &results.traits,    &results.comps, &results.gameInfo,
                                                        &results.resources};
    for (const state::SearchHits* list : lists)
        for (const state::SearchHit& hit : *list)
            if (data::recordId(hit.record()) == id) return &hit.record();
    return nullptr;
}

const data::Json* findInData(std::string_view id, const data::SetData& data)
{
    const std::array<const data::RecordViews*, 6> lists{&data.champions(), &data.items(), &data.augments(),
                                                        &data.traits(),    &data.comps(), &data.gameInfo()};
    for (const data::RecordViews* list : lists)
        for (const data::RecordView& view : *list)
            if (data::recordId(*view.record) == id) return view.record;
    return nullptr;
}

} // namespace

const data::Json* resolveHighlightedRecord(std::string_view value, const state::SearchResults& results,
                                           const data::SetData* data)
{
    if (value.empty()) return nullptr;
    const std::string_view id = plainId(value);
    if (const data::Json* record = findInResults(value, results)) return record;
    if (const data::Json* record = findInResults(id, results)) return record;
    return data ? findInData(id, *data) : nullptr;
}

} // namespace qorvid::palette
