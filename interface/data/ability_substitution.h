#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <vector>

// The steps of ability rendering that rewrite the text before it is split into segments: keyword
// references, unit properties, conditional spans, scale markers and per-star placeholders.
namespace qorvid::data::ability {

// A scale marker is the stat's upper-case name between these two bytes: control characters that never
// occur in game text (and are removed from the input first), so a marker cannot be forged by the data.
inline constexpr char markerOpen = '\x1E';
inline constexpr char markerClose = '\x1F';
// Stands, for a moment, where a live counter was removed.
inline constexpr char removedCounter = '\x1D';

std::string withoutMarkerBytes(std::string_view text);

// Each keyword reference "{{TFT_Keyword_X}}" becomes two newlines, X, ": " and X's definition when the
// glossary has X, else nothing. Each "@TFTUnitProperty.:…@" is a live in-game counter (Draven's gold,
// Mel's spent mana, Sion's bonus health) that cannot be known outside a game: it becomes nothing and
// takes its parenthesised label with it ("(So far: @…@)"), which would otherwise read empty or wrong.
std::string expandKeywordsAndUnitProperties(std::string_view text);

// Of a pair of conditional spans "<ShowIfNot.C>…</ShowIfNot.C>" and "<ShowIf.C>…</ShowIf.C>", only the
// first is kept: it describes the unit on its own, which is how the player meets it outside a game. A
// span without its counterpart stays; its tags go with the cleaning.
std::string keepUnconditionalSpans(std::string_view text);

// With variables: scale markers of the known stats become internal markers (parenthesised runs of them
// lose their parentheses and gain a leading blank), other scale icons become per-star values or vanish,
// and every placeholder becomes its per-star values. Anything left that looks like a placeholder goes.
std::string substituteVariables(std::string_view text, const Json& variables);

// Without variables: every scale icon and every placeholder disappears.
std::string removeVariableMarkup(std::string_view text);

// The stats of the markers in a text, in order, in lower case ("as" written "attackspeed").
std::vector<std::string> markerStats(std::string_view text);
std::string withoutMarkers(std::string_view text);

// The pieces of a text between markers: plain runs and marker stats, in order; `isStat` tells them apart.
struct MarkedPiece {
    std::string text;
    bool isStat = false;
};
std::vector<MarkedPiece> splitAtMarkers(std::string_view text);

} // namespace qorvid::data::ability
