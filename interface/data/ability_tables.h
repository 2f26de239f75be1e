#pragma once

#include <string_view>
#include <utility>
#include <vector>

// The tables ability rendering reads: the keyword glossary and the scale icons that stand for no value.
namespace qorvid::data {

// Keyword name to definition, in the order the game's glossary lists them.
const std::vector<std::pair<std::string_view, std::string_view>>& keywordGlossary();

// Scale icon names ("%i:scale<Name>%") that stand for no per-star value and are dropped from the text.
const std::vector<std::string_view>& suppressedScaleStats();

} // namespace qorvid::data
