#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <vector>

// How answers write names, lists and chances.
namespace qorvid::state::answers {

// A record's name as shown, without the trailing blanks some names carry.
std::string nameOf(const data::Json& record);
// Names joined: "B.F. Sword, Recurve Bow".
std::string namesOf(const std::vector<const data::Json*>& records, std::string_view separator = ", ");
// A chance (0 to 1) as a percent with one decimal: "87.1%". A chance that is not 0 or 1 never reads as
// one: "<0.1%", ">99.9%".
std::string percentText(double chance);
// A chance as a percent rounded to two decimals, for the CLI's numbers.
double percentNumber(double chance);
// "1 copy", "2 copies".
std::string countText(int count, std::string_view one, std::string_view many);

} // namespace qorvid::state::answers
