#include "action_kind.h"

#include "app_records.h"
#include "outside_links.h"
#include "record.h"

namespace qorvid::palette {

using data::has;

bool offersActions(const data::Json& record)
{
    const std::optional<RowKind> kind = links::actionKindOf(record);
    if (!kind) return false;
    if (*kind != RowKind::GameInfo) return true;
    if (has(record, "url")) return true;
    const auto data = record.find("data");
    return data != record.end() && data->is_object() && has(*data, "url");
}

std::string_view favoriteKindOf(const data::Json& record)
{
    if (has(record, "cost")) return "champion";
    if (has(record, "recipe")) return "item";
    if (has(record, "teamCode")) return "comp";
    if (has(record, "tier")) return "augment";
    if (has(record, "breakpoints")) return "trait";
    const std::optional<RowKind> kind = links::actionKindOf(record);
    if (kind == RowKind::Resource) return rowKindName(RowKind::Resource);
    if (kind == RowKind::GameInfo) return rowKindName(RowKind::GameInfo);
    return "comp";
}

bool isCustomComp(const data::Json& record) { return data::recordId(record).starts_with(state::customCompIdPrefix); }

std::string_view teamCodeOf(const data::Json& record) { return data::stringField(record, "teamCode"); }

} // namespace qorvid::palette
