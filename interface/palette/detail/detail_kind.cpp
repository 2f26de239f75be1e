#include "detail_kind.h"

#include "record.h"

namespace qorvid::palette {

DetailKind detailKindOf(const data::Json& record)
{
    using data::has;
    if (!record.is_object()) return DetailKind::None;
    const bool compKeys = has(record, "link") || has(record, "carries") || has(record, "teamCode");
    if (has(record, "cost")) return DetailKind::Champion;
    if (has(record, "recipe")) return DetailKind::Item;
    if (has(record, "tier") && !compKeys) return DetailKind::Augment;
    if (has(record, "breakpoints")) return DetailKind::Trait;
    if (compKeys) return DetailKind::Comp;
    if (has(record, "category") && has(record, "keywords")) return DetailKind::GameInfo;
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
