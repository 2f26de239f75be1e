#include "data/pairing.h"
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

data::Json idsOf(const data::RecordList& records)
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
    const CliArgs args(arguments, {"data"});
    return {loadSetData(args.option("data")), args.single(what)};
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

} // namespace qorvid::cli
