#pragma once

#include <span>
#include <string_view>

namespace qorvid::data {

// A language the game ships its text in: the code of its file on the game-data mirror ("ko_kr") and
// its name in that language.
struct GameLocale {
    std::string_view code;
    std::string_view name;
};

inline constexpr std::string_view englishLocale = "en_us";

// Every language the game ships, English first, then by code. ("vi_vn" is Vietnamese: the mirror still
// answers for an older "vn_vn" file, which is stale.)
std::span<const GameLocale> gameLocales();

// The game language a code names ("ko_kr", also "ko-KR" or "ko_KR.UTF-8"; the stale "vn_vn" is read as
// "vi_vn"), or null when the game has no such language.
const GameLocale* gameLocaleOf(std::string_view code);

// The game language for a system locale ("pt_BR", "de-AT", "ko_KR.UTF-8"): the game's own when it ships
// it, else the first of the game's with the same language ("de_de" for "de_AT"), else English.
std::string_view defaultGameLocale(std::string_view systemLocale);

} // namespace qorvid::data
