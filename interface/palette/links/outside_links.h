#pragma once

#include "data/json.h"
#include "data/record_kind.h"

#include <optional>
#include <string>
#include <string_view>

// Every outside address the palette opens, in one place: the row buttons, "Open on the web" of the
// highlighted record, and the detail view's footer link. Base addresses are settings of the build
// (data::build::statsSiteUrl, compSiteUrl); the paths are fixed here. Nothing here opens anything.
namespace qorvid::palette::links {

struct OutsideLink {
    std::string url;
    bool hidesWindowFirst = true; // the comp row's button leaves the palette visible
};

// The external-link button of a result row: champion, item, augment, trait and comp rows have one;
// game-info and resource rows have none.
std::optional<OutsideLink> rowButtonLink(data::RecordKind kind, const data::Json& record);

// "Open on the web" for the highlighted record, by data::actionKindOf: nothing for a game-info entry without an
// address of its own, or for a record of no kind.
std::optional<std::string> webAddressOf(const data::Json& record);

// The detail view footer's outside link: its label ("View Comp", "Open on MetaTFT"; empty for game info,
// which has no link button) and its target (none when no rule applies).
std::string_view detailLinkLabel(const data::Json& record);
std::optional<std::string> detailLinkTarget(const data::Json& record);

// Pieces of the paths, public for their tests.
// The text with every whitespace character removed ("Miss Fortune" -> "MissFortune").
std::string withoutWhitespace(std::string_view text);
// Lower case with every run of whitespace replaced by one "-" ("Comp Dec 14, 7:05 PM" -> "comp-dec-14,-7:05-pm").
std::string lowerDashed(std::string_view text);
// Each "_"-separated part with its first letter raised ("tft_item_x" -> "Tft_Item_X").
std::string capitalizedParts(std::string_view id);

} // namespace qorvid::palette::links
