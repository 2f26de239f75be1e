/*
 * Builds web addresses for game records, from an address the record carries or else from its name
 * or id placed in a site path. rowButtonLink, webAddressOf and detailLinkTarget each choose by
 * record kind with their own order of preference, so one record can get different addresses from
 * them. They share the page helpers, which in turn share the spelling helpers at the top. An empty
 * optional means the record has no link there.
 */
#include "palette/links/outside_links.h"

#include "data/blank.h"
#include "data/build_settings.h"
#include "data/record.h"
#include "data/text_case.h"

namespace qorvid::palette::links {

using data::Json;
using data::RecordKind;
using data::has;
using data::recordName;
using data::stringField;

// Blanks are measured in bytes, so one of several bytes is dropped whole. Case is kept: "Lee Sin"
// becomes "LeeSin".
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

// A run of blanks becomes a single dash: "Fast  Nine" with two spaces gives "fast-nine". Blanks at
// the ends are not trimmed and leave a dash there too. Other characters, such as apostrophes, are
// not replaced.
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

// Capitalizes each part between underscores by itself and puts the underscores back. In "a__b" the
// middle part is empty, so data::capitalized must accept an empty text; an empty id is one empty
// part.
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

// The path brings its own leading slash, so a site address that ended in one would double it.
std::string statsSite(std::string_view path) { return std::string(data::build::statsSiteUrl) + std::string(path); }
std::string compSite(std::string_view path) { return std::string(data::build::compSiteUrl) + std::string(path); }

std::string unitPage(const Json& champion) { return statsSite("/units/") + withoutWhitespace(recordName(champion)); }
std::string augmentListPage() { return statsSite("/augments"); }
// Trait names are lowered, unlike the champion names in unitPage: "Star Guardian" ends in
// "/traits/starguardian".
std::string traitPage(const Json& trait)
{
    return statsSite("/traits/") + withoutWhitespace(data::toLower(recordName(trait)));
}
std::string compPage(const Json& comp) { return compSite("/team-comps/") + lowerDashed(recordName(comp)); }

// The record's own stats-site address, `urls.metatft`, when it has a non-empty one.
std::string_view ownStatsLink(const Json& record)
{
    const Json* urls = data::objectField(record, "urls");
    return urls ? stringField(*urls, "metatft") : std::string_view();
}

// Turns an empty field into no link, so that a caller testing the optional does not get an empty
// address.
std::optional<std::string> nonEmpty(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

} // namespace

// Comps alone set the second member of OutsideLink, to false; the other kinds leave it at its
// default.
std::optional<OutsideLink> rowButtonLink(RecordKind kind, const Json& record)
{
    switch (kind) {
    case RecordKind::Champion:
        if (const std::string_view own = ownStatsLink(record); !own.empty()) return OutsideLink{std::string(own)};
        return OutsideLink{unitPage(record)};
    case RecordKind::Item:
        // Built from the capitalized id, while webAddressOf prefers apiName and changes the case
        // of neither.
        return OutsideLink{statsSite("/items/") + capitalizedParts(data::recordId(record))};
    case RecordKind::Augment:
        return OutsideLink{augmentListPage()};
    case RecordKind::Trait:
        return OutsideLink{traitPage(record)};
    case RecordKind::Comp:
        if (const std::string_view link = stringField(record, "link"); !link.empty())
            return OutsideLink{std::string(link), false};
        return OutsideLink{compPage(record), false};
    // No button for these kinds, although webAddressOf can find an address in their `url` fields.
    case RecordKind::GameInfo:
    case RecordKind::Resource:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> webAddressOf(const Json& record)
{
    const std::optional<RecordKind> kind = data::actionKindOf(record);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case RecordKind::Resource:
        return nonEmpty(stringField(record, "url"));
    // The record's own stats address is not consulted here, unlike in rowButtonLink and
    // detailLinkTarget.
    case RecordKind::Champion:
        return unitPage(record);
    case RecordKind::Item: {
        const std::string_view apiName = stringField(record, "apiName");
        return statsSite("/items/") + std::string(apiName.empty() ? data::recordId(record) : apiName);
    }
    case RecordKind::Augment:
        return augmentListPage();
    case RecordKind::Trait:
        return traitPage(record);
    case RecordKind::Comp:
        if (const std::string_view link = stringField(record, "link"); !link.empty()) return std::string(link);
        return compPage(record);
    // The record's own `url` wins over the one inside `data`; with both empty there is no address.
    case RecordKind::GameInfo: {
        if (const std::string_view url = stringField(record, "url"); !url.empty()) return std::string(url);
        const Json* dataMember = data::objectField(record, "data");
        return dataMember ? nonEmpty(stringField(*dataMember, "url")) : std::nullopt;
    }
    }
    return std::nullopt;
}

// The label is chosen apart from the target: a record can get a label here and nothing from
// detailLinkTarget, so a caller must check the target as well. Any of `link`, `carries` or
// `teamCode` is enough to make it a comp's label.
std::string_view detailLinkLabel(const Json& record)
{
    if (data::detailKindOf(record) == RecordKind::GameInfo) return {};
    if (!stringField(record, "link").empty() || has(record, "carries") || has(record, "teamCode")) return "View Comp";
    return "Open on MetaTFT";
}

std::optional<std::string> detailLinkTarget(const Json& record)
{
    // The record's own addresses come before its kind is asked for, so even a record of no known
    // kind can have a target.
    if (const std::string_view link = stringField(record, "link"); !link.empty()) return std::string(link);
    if (const std::string_view own = ownStatsLink(record); !own.empty()) return std::string(own);
    const std::optional<RecordKind> kind = data::detailKindOf(record);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case RecordKind::Champion:
        return unitPage(record);
    case RecordKind::Item:
        return statsSite("/items/") + capitalizedParts(data::recordId(record));
    case RecordKind::Augment:
        // The detail view's address names the augment itself; the other two functions give the
        // list page for it.
        return statsSite("/augments/") + withoutWhitespace(recordName(record));
    case RecordKind::Trait:
        return traitPage(record);
    case RecordKind::Comp:
        // A comp without either field gets no built address, as only these fields vouch for a page
        // here.
        if (has(record, "carries") || has(record, "teamCode")) return compPage(record);
        return std::nullopt;
    case RecordKind::GameInfo:
    case RecordKind::Resource:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qorvid::palette::links
