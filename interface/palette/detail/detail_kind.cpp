#include "palette/detail/detail_kind.h"

#include "data/record_kind.h"

namespace qorvid::palette {

DetailKind detailKindOf(const data::Json& record)
{
    const std::optional<data::RecordKind> kind = data::detailKindOf(record);
    if (!kind) return DetailKind::None;
    switch (*kind) {
    case data::RecordKind::Champion: return DetailKind::Champion;
    case data::RecordKind::Item: return DetailKind::Item;
    case data::RecordKind::Augment: return DetailKind::Augment;
    case data::RecordKind::Trait: return DetailKind::Trait;
    case data::RecordKind::Comp: return DetailKind::Comp;
    case data::RecordKind::GameInfo: return DetailKind::GameInfo;
    case data::RecordKind::Resource: break; // the detail view never shows a resource link
    }
    return DetailKind::None;
}

} // namespace qorvid::palette
