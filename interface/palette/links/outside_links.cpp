#include "outside_links.h"

#include "blank.h"
#include "build_settings.h"
#include "record.h"
#include "record_kind.h"
#include "record_members.h"
#include "text_case.h"

namespace qorvid::palette::links {

using data::Json;
using data::has;
using data::recordName;
using data::stringField;

std::string withoutWhitespace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t blank = data::blankLengthAt(text, pos)) {
            pos += blank;
            continue;
        }
        out += text[pos++];
    }
    return out;
}

std::string lowerDashed(std::string_view text)
{
    const std::string lower = data::toLower(text);
    std::string out;
    out.reserve(lower.size());
    for (std::size_t pos = 0; pos < lower.size();) {
        const std::size_t blank = data::blankLengthAt(lower, pos);
        if (blank == 0) {
            out += lower[pos++];
            continue;
        }
        out += '-';
        pos += blank;
        while (const std::size_t next = data::blankLengthAt(lower, pos)) pos += next;
    }
    return out;
}

std::string capitalizedParts(std::string_view id)
{
    std::string out;
    out.reserve(id.size());
    for (std::size_t start = 0;;) {
        const std::size_t end = id.find('_', start);
        out += data::capitalized(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out += '_';
        start = end + 1;
    }
    return out;
}

namespace {

std::string statsSite(std::string_view path) { return std::string(data::build::statsSiteUrl) + std::string(path); }
std::string compSite(std::string_view path) { return std::string(data::build::compSiteUrl) + std::string(path); }

std::string unitPage(const Json& champion) { return statsSite("/units/") + withoutWhitespace(recordName(champion)); }
std::string augmentListPage() { return statsSite("/augments"); }
std::string traitPage(const Json& trait)
{
    return statsSite("/traits/") + withoutWhitespace(data::toLower(recordName(trait)));
}
std::string compPage(const Json& comp) { return compSite("/team-comps/") + lowerDashed(recordName(comp)); }

// The record's own stats-site address, `urls.metatft`, when it has a non-empty one.
std::string_view ownStatsLink(const Json& record)
{
    const Json* urls = memberOf(record, "urls");
    return urls ? stringField(*urls, "metatft") : std::string_view();
}

std::optional<std::string> nonEmpty(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

} // namespace

std::optional<OutsideLink> rowButtonLink(RowKind kind, const Json& record)
{
    switch (kind) {
    case RowKind::Champion:
        if (const std::string_view own = ownStatsLink(record); !own.empty()) return OutsideLink{std::string(own)};
        return OutsideLink{unitPage(record)};
    case RowKind::Item:
        return OutsideLink{statsSite("/items/") + capitalizedParts(data::recordId(record))};
    case RowKind::Augment:
        return OutsideLink{augmentListPage()};
    case RowKind::Trait:
        return OutsideLink{traitPage(record)};
    case RowKind::Comp:
        if (const std::string_view link = stringField(record, "link"); !link.empty())
            return OutsideLink{std::string(link), false};
        return OutsideLink{compPage(record), false};
    case RowKind::GameInfo:
    case RowKind::Resource:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> webAddressOf(const Json& record)
{
    const std::optional<RowKind> kind = data::actionKindOf(record);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case RowKind::Resource:
        return nonEmpty(stringField(record, "url"));
    case RowKind::Champion:
        return unitPage(record);
    case RowKind::Item: {
        const std::string_view apiName = stringField(record, "apiName");
        return statsSite("/items/") + std::string(apiName.empty() ? data::recordId(record) : apiName);
    }
    case RowKind::Augment:
        return augmentListPage();
    case RowKind::Trait:
        return traitPage(record);
    case RowKind::Comp:
        if (const std::string_view link = stringField(record, "link"); !link.empty()) return std::string(link);
        return compPage(record);
    case RowKind::GameInfo: {
        if (const std::string_view url = stringField(record, "url"); !url.empty()) return std::string(url);
        const Json* dataMember = memberOf(record, "data");
        return dataMember ? nonEmpty(stringField(*dataMember, "url")) : std::nullopt;
    }
    }
    return std::nullopt;
}

std::string_view detailLinkLabel(const Json& record)
{
    if (data::detailKindOf(record) == RowKind::GameInfo) return {};
    if (!stringField(record, "link").empty() || has(record, "carries") || has(record, "teamCode")) return "View Comp";
    return "Open on MetaTFT";
}

std::optional<std::string> detailLinkTarget(const Json& record)
{
    if (const std::string_view link = stringField(record, "link"); !link.empty()) return std::string(link);
    if (const std::string_view own = ownStatsLink(record); !own.empty()) return std::string(own);
    const std::optional<RowKind> kind = data::detailKindOf(record);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case RowKind::Champion:
        return unitPage(record);
    case RowKind::Item:
        return statsSite("/items/") + capitalizedParts(data::recordId(record));
    case RowKind::Augment:
        return statsSite("/augments/") + withoutWhitespace(recordName(record));
    case RowKind::Trait:
        return traitPage(record);
    case RowKind::Comp:
        if (has(record, "carries") || has(record, "teamCode")) return compPage(record);
        return std::nullopt;
    case RowKind::GameInfo:
    case RowKind::Resource:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qorvid::palette::links
