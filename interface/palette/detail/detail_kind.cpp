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

std::string_view detailKindName(DetailKind kind)
{
    switch (kind) {
    case DetailKind::Champion: return "champion";
    case DetailKind::Item: return "item";
    case DetailKind::Augment: return "augment";
    case DetailKind::Trait: return "trait";
    case DetailKind::Comp: return "comp";
    case DetailKind::GameInfo: return "gameInfo";
    case DetailKind::None: break;
    }
    return {};
}

} // namespace qorvid::palette
