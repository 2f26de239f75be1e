#include "data/pairing.h"
#include "data/record_relations.h"
#include "data/record.h"
#include "data/text_case.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"

namespace qorvid::cli {

namespace {

// The record of that id, matched ignoring case (players type "TFT16_Ahri" as often as "tft16_ahri").
const data::Json& recordWithId(const data::RecordViews& views, const std::string& id, const char* kind)
{
    const std::string wanted = data::toLower(id);
    for (const data::RecordView& view : views)
        if (data::toLower(data::recordId(*view.record)) == wanted) return *view.record;
    throw CliError(std::string("no ") + kind + " with the id " + id);
}

data::Json idsOf(const std::vector<const data::Json*>& records)
{
    data::Json ids = data::Json::array();
    for (const data::Json* record : records) ids.push_back(data::recordId(*record));
    return ids;
}

struct Subject {
    data::SetDataPtr setData;
    std::string id;
};
Subject subjectOf(const std::vector<std::string>& arguments, const char* what)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    return {loadSetData(args), args.single(what)};
}

} // namespace

void runSuggestItems(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Subject subject = subjectOf(arguments, "CHAMPION_ID");
    const data::Json& champion = recordWithId(subject.setData->champions(), subject.id, "champion");
    out << idsOf(data::suggestItemsForChampion(champion, subject.setData->items())).dump(2) << '\n';
}

void runHolders(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Subject subject = subjectOf(arguments, "ITEM_ID");
    const data::Json& item = recordWithId(subject.setData->items(), subject.id, "item");
    out << idsOf(data::suggestHoldersForItem(item, subject.setData->champions())).dump(2) << '\n';
}

void runRelated(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Subject subject = subjectOf(arguments, "AUGMENT_ID");
    const data::SetData& set = *subject.setData;
    const data::Json& augment = recordWithId(set.augments(), subject.id, "augment");
    const data::RelatedEntities related = data::relatedForAugment(augment, set.champions(), set.traits(), set.items());
    out << data::Json{{"traits", idsOf(related.traits)}, {"champions", idsOf(related.champions)}, {"items", idsOf(related.items)}}.dump(2)
        << '\n';
}

void runTraitChampions(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Subject subject = subjectOf(arguments, "TRAIT_ID");
    const data::Json& trait = recordWithId(subject.setData->traits(), subject.id, "trait");
    out << idsOf(data::championsOfTrait(trait, *subject.setData)).dump(2) << '\n';
}

void runBuildsInto(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Subject subject = subjectOf(arguments, "ITEM_ID");
    const data::Json& component = recordWithId(subject.setData->items(), subject.id, "item");
    data::Json builds = data::Json::array();
    for (const data::BuildsInto& entry : data::buildsInto(component, *subject.setData))
        builds.push_back({{"item", data::recordId(*entry.item)}, {"with", entry.partner ? data::Json(data::recordId(*entry.partner)) : data::Json()}});
    out << builds.dump(2) << '\n';
}

} // namespace qorvid::cli
