#include "data/description_text.h"
#include "data/record.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "qorvid-cli/rendered_text_json.h"

namespace qorvid::cli {

namespace {
const data::Json* recordWithId(const data::RecordViews& views, std::string_view id)
{
    for (const data::RecordView& view : views)
        if (data::recordId(*view.record) == id) return view.record;
    return nullptr;
}

const data::Json* effectsOf(const data::Json& record)
{
    const auto effects = record.find("effects");
    return effects == record.end() ? nullptr : &*effects;
}
} // namespace

void runDescribe(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    if (args.positional().size() != 2) throw CliError("expected a kind (item, augment or trait) and an ID");
    const std::string& kind = args.positional()[0];
    const std::string& id = args.positional()[1];
    if (kind != "item" && kind != "augment" && kind != "trait") throw CliError("unknown kind " + kind + " (item, augment or trait)");
    const data::SetDataPtr setData = loadSetData(args);

    const data::RecordViews& views = kind == "item" ? setData->items() : kind == "augment" ? setData->augments() : setData->traits();
    const data::Json* record = recordWithId(views, id);
    if (!record) throw CliError("no " + kind + " with the id " + id);
    const std::string_view description = data::stringField(*record, "description");

    data::Json rendered;
    if (kind == "item") rendered = piecesJson(data::renderItemDescription(description, effectsOf(*record)));
    else if (kind == "augment") rendered = piecesJson(data::renderAugmentDescription(description, effectsOf(*record)));
    else rendered = data::renderTraitDescription(description, effectsOf(*record));
    out << rendered.dump(2) << '\n';
}

} // namespace qorvid::cli
