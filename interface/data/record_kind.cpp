#include "data/record_kind.h"

#include "data/record.h"

#include <array>
#include <utility>

namespace qorvid::data {

namespace {
// The keys only a comp carries, all of them or the two a saved comp always has.
bool hasAnyCompKey(const Json& record) { return has(record, "link") || has(record, "carries") || has(record, "teamCode"); }
bool hasCodeOrCarries(const Json& record) { return has(record, "teamCode") || has(record, "carries"); }
constexpr std::array<std::pair<RecordKind, std::string_view>, 7> kindNames{{
    {RecordKind::Champion, "champion"},
    {RecordKind::Item, "item"},
    {RecordKind::Augment, "augment"},
    {RecordKind::Trait, "trait"},
    {RecordKind::Comp, "comp"},
    {RecordKind::GameInfo, "gameinfo"},
    {RecordKind::Resource, "resource"},
}};
} // namespace

std::string_view recordKindName(RecordKind kind)
{
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    return {};
}

std::optional<RecordKind> recordKindNamed(std::string_view name)
{
    for (const auto& [kind, n] : kindNames)
        if (n == name) return kind;
    return std::nullopt;
}

bool isChampion(const Json& record) { return has(record, "cost"); }

bool isItem(const Json& record) { return has(record, "recipe") && !has(record, "cost"); }

bool isComp(const Json& record)
{
    if (has(record, "cost") || has(record, "recipe")) return false;
    if (has(record, "tier")) return hasCodeOrCarries(record);
    return hasAnyCompKey(record);
}

bool isAugment(const Json& record)
{
    return has(record, "tier") && !has(record, "cost") && !has(record, "recipe") && !hasAnyCompKey(record);
}

bool isTrait(const Json& record)
{
    return has(record, "breakpoints") && !has(record, "cost") && !has(record, "recipe") && !hasAnyCompKey(record)
        && !has(record, "tier");
}

bool isGameInfoEntry(const Json& record) { return has(record, "category") && has(record, "keywords"); }

bool isResourceLink(const Json& record)
{
    return has(record, "url") && has(record, "icon") && has(record, "category")
        && !(has(record, "keywords") && has(record, "data"));
}

std::optional<RecordKind> detailKindOf(const Json& record)
{
    if (has(record, "cost")) return RecordKind::Champion;
    if (has(record, "recipe")) return RecordKind::Item;
    if (has(record, "tier") && !hasAnyCompKey(record)) return RecordKind::Augment;
    if (has(record, "breakpoints")) return RecordKind::Trait;
    if (hasAnyCompKey(record)) return RecordKind::Comp;
    if (isGameInfoEntry(record)) return RecordKind::GameInfo;
    return std::nullopt;
}

std::optional<RecordKind> actionKindOf(const Json& record)
{
    if (isResourceLink(record)) return RecordKind::Resource;
    if (has(record, "cost")) return RecordKind::Champion;
    if (has(record, "recipe")) return RecordKind::Item;
    if (has(record, "tier") && !has(record, "carries")) return RecordKind::Augment;
    if (has(record, "breakpoints")) return RecordKind::Trait;
    if (hasCodeOrCarries(record)) return RecordKind::Comp;
    if (has(record, "keywords")) return RecordKind::GameInfo;
    return std::nullopt;
}

RecordKind favoriteKindOf(const Json& record)
{
    if (has(record, "cost")) return RecordKind::Champion;
    if (has(record, "recipe")) return RecordKind::Item;
    if (has(record, "teamCode")) return RecordKind::Comp;
    if (has(record, "tier")) return RecordKind::Augment;
    if (has(record, "breakpoints")) return RecordKind::Trait;
    const std::optional<RecordKind> kind = actionKindOf(record);
    if (kind == RecordKind::Resource || kind == RecordKind::GameInfo) return *kind;
    return RecordKind::Comp;
}

} // namespace qorvid::data
