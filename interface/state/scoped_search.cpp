#include "state/scoped_search.h"

#include "data/record.h"
#include "data/text_case.h"
#include "state/resources_catalog.h"

#include <algorithm>

namespace qorvid::state {

namespace {

using Pointers = std::vector<const RecordView*>;

bool isHidden(const data::Json& record)
{
    const auto hidden = record.find("isHidden");
    return hidden != record.end() && hidden->is_boolean() && hidden->get<bool>();
}

// Augments without a proper picture are never listed: their `imageUrl` is missing, empty, or points at
// a "missing" or "placeholder" picture.
bool hasUsableImage(const data::Json& augment)
{
    const std::string_view image = data::stringField(augment, "imageUrl");
    return !image.empty() && image.find("missing") == std::string_view::npos
        && image.find("placeholder") == std::string_view::npos;
}

bool isArtifact(const data::Json& item) { return data::stringField(item, "apiName").find("Artifact") != std::string_view::npos; }

template <typename Keep>
Pointers viewsWhere(const data::RecordViews& views, Keep keep)
{
    Pointers kept;
    kept.reserve(views.size());
    for (const RecordView& view : views)
        if (keep(*view.record)) kept.push_back(&view);
    return kept;
}

const Pointers& resourceList()
{
    static const Pointers resources = allOf(resourceViews());
    return resources;
}

} // namespace

// The record lists the search reads, prepared once per set data and saved-comp list: hidden records and
// unusable augments already left out, the saved comps ahead of the data's.
struct ScopedSearch::Source {
    data::SetDataPtr data;
    RecordsPtr customComps;
    data::RecordViews customCompViews;
    Pointers champions, items, artifacts, augments, traits, comps, gameInfo;

    Source(data::SetDataPtr setData, RecordsPtr savedComps)
        : data(std::move(setData))
        , customComps(std::move(savedComps))
    {
        customCompViews.reserve(customComps->size());
        for (const RecordPtr& comp : *customComps) customCompViews.push_back(RecordView::of(*comp));
        comps = allOf(customCompViews);
        if (!data) return;
        const auto visible = [](const data::Json& record) { return !isHidden(record); };
        champions = viewsWhere(data->champions(), visible);
        items = viewsWhere(data->items(), visible);
        artifacts = viewsWhere(data->items(), [](const data::Json& item) { return !isHidden(item) && isArtifact(item); });
        augments = viewsWhere(data->augments(), [](const data::Json& augment) {
            return !isHidden(augment) && hasUsableImage(augment);
        });
        traits = viewsWhere(data->traits(), visible);
        const Pointers dataComps = allOf(data->comps());
        comps.insert(comps.end(), dataComps.begin(), dataComps.end());
        gameInfo = allOf(data->gameInfo());
    }
};

namespace {

SearchHits unscored(const Pointers& views)
{
    SearchHits hits;
    hits.reserve(views.size());
    for (const RecordView* view : views) hits.push_back({view, 0});
    return hits;
}

// Browsing: the scope's whole list, in data order.
SearchResults browse(const auto& source, std::string_view scope)
{
    SearchResults lists;
    if (scope == scope::champions) lists.champions = unscored(source.champions);
    else if (scope == scope::items) lists.items = unscored(source.items);
    else if (scope == scope::artifacts) lists.items = unscored(source.artifacts);
    else if (scope == scope::augments) lists.augments = unscored(source.augments);
    else if (scope == scope::traits) lists.traits = unscored(source.traits);
    else if (scope == scope::comps) lists.comps = unscored(source.comps);
    else if (scope == scope::gameInfo) lists.gameInfo = unscored(source.gameInfo);
    else if (scope == scope::resources) lists.resources = unscored(resourceList());
    return lists;
}

SearchHits& filteredHits(SearchResults& lists, Subfilter::Kind kind)
{
    switch (kind) {
    case Subfilter::Kind::Cost: return lists.champions;
    case Subfilter::Kind::Tier: return lists.augments;
    case Subfilter::Kind::TraitType: return lists.traits;
    }
    return lists.champions;
}

void applySubfilter(SearchResults& lists, const Subfilter& subfilter)
{
    SearchHits& hits = filteredHits(lists, subfilter.kind());
    std::erase_if(hits, [&subfilter](const SearchHit& hit) { return !subfilter.keeps(hit.record()); });
}

} // namespace

std::array<RecordList, 7> ScopedSearch::listsToScore(std::string_view scope) const
{
    // Only the scope's lists are scored ("all" scores every kind; "artifacts" the artifact items).
    const Source& source = *source_;
    const bool all = scope == scope::all;
    const auto when = [](bool wanted, const Pointers& list) { return wanted ? RecordList(list) : RecordList(); };
    return {
        when(all || scope == scope::champions, source.champions),
        all || scope == scope::items ? RecordList(source.items)
                                     : when(scope == scope::artifacts, source.artifacts),
        when(all || scope == scope::augments, source.augments),
        when(all || scope == scope::traits, source.traits),
        when(all || scope == scope::comps, source.comps),
        when(all || scope == scope::gameInfo, source.gameInfo),
        when(all || scope == scope::resources, resourceList()),
    };
}

ScopedSearchResultsPtr ScopedSearch::resultsFor(const AppSnapshot& state)
{
    Inputs inputs{state.data.get(), state.customComps.get(), state.query, state.searchScope, state.activeSubfilter};
    if (results_ && inputs_ == inputs) return results_;
    if (!source_ || source_->data != state.data || source_->customComps != state.customComps)
        source_ = std::make_shared<const Source>(state.data, state.customComps);

    auto results = std::make_shared<ScopedSearchResults>();
    results->source = source_;
    const std::string_view query = data::trimmed(state.query);
    if (!state.data || (query.empty() && state.searchScope == scope::all)) {
        // Nothing to list: no data yet, or the palette shows its category browser.
    } else if (query.empty()) {
        results->lists = browse(*source_, state.searchScope);
    } else {
        const auto l = listsToScore(state.searchScope);
        results->lists = searchAll(query, l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
        results->ranked = true;
    }
    if (state.activeSubfilter) applySubfilter(results->lists, *state.activeSubfilter);
    results_ = std::move(results);
    inputs_ = std::move(inputs);
    return results_;
}

} // namespace qorvid::state
