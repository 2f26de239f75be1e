#include "palette/actions/action_kind.h"

#include "data/record.h"
#include "data/record_kind.h"
#include "palette/rows/row_kind.h"
#include "state/app_records.h"

namespace qorvid::palette {

using data::has;

bool offersActions(const data::Json& record)
{
    const std::optional<RowKind> kind = data::actionKindOf(record);
    if (!kind) return false;
    if (*kind != RowKind::GameInfo) return true;
    if (has(record, "url")) return true;
    const auto data = record.find("data");
    return data != record.end() && data->is_object() && has(*data, "url");
}

std::string_view favoriteKindOf(const data::Json& record) { return rowKindName(data::favoriteKindOf(record)); }

bool isCustomComp(const data::Json& record) { return data::recordId(record).starts_with(state::customCompIdPrefix); }

std::string_view teamCodeOf(const data::Json& record) { return data::stringField(record, "teamCode"); }

} // namespace qorvid::palette
