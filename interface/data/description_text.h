#pragma once

#include "data/json.h"
#include "data/tagged_text.h"

#include <string>
#include <string_view>

namespace qorvid::data {

// Plain text of description markup: line-break tags become newlines; tags, parenthesised icon markers
// and entities go; blanks collapse; the result is trimmed. Empty parentheses and blank lines are kept.
std::string cleanDescriptionMarkup(std::string_view text);

// Cleans a description and fills its placeholders from `variables` (name to number; null for none):
// "@Name@" and "@Name*M@" whose name is in the map become the value (times M) in the stat number
// format; every other placeholder and icon marker disappears.
std::string substituteDescriptionVariables(std::string_view text, const Json* variables);

// An item description as display pieces: formula placeholders filled from the item's effects (null:
// every placeholder disappears), stat numbers colored when the text has no markup, tag pairs styled.
DisplayPieces renderItemDescription(std::string_view text, const Json* effects);

// An augment description as text and line breaks: formula placeholders filled from the effects at three
// stars; without effects (null) the placeholders stay as written.
DisplayPieces renderAugmentDescription(std::string_view text, const Json* effects);

// A trait description as plain text with one line per breakpoint, filled from the trait's effects (a
// list of TraitEffect; null or empty: every placeholder disappears).
std::string renderTraitDescription(std::string_view text, const Json* effects);

} // namespace qorvid::data
