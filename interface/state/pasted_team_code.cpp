#include "state/pasted_team_code.h"

#include "data/team_code.h"
#include "data/text_case.h"

#include <algorithm>
#include <cctype>

namespace qorvid::state {

namespace {

constexpr std::string_view setSuffixWord = "tftset";
constexpr std::string_view versionPrefix = "02";
// "02" and three slots: shorter hexadecimal text is more likely a search than a code missing its suffix.
constexpr std::size_t minimumBareCodeLength = 2 + 3 * 3;

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// One word holding "TFTSet" in any case, or "02" followed by hexadecimal digits only.
bool readsAsCode(std::string_view text)
{
    if (text.empty() || std::any_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return false;
    if (data::toLower(text).find(setSuffixWord) != std::string::npos) return true;
    return text.size() >= minimumBareCodeLength && text.starts_with(versionPrefix) && std::all_of(text.begin(), text.end(), isHexDigit);
}

// The set number of a decoded code's "TFTSet<digits>" suffix.
long long setNumberOf(std::string_view setId)
{
    long long number = 0;
    for (const char c : setId.substr(std::min(setId.size(), std::size_t{6})))
        number = number * 10 + (c - '0');
    return number;
}

} // namespace

std::optional<PastedCode> checkPastedCode(std::string_view query, const data::SetData& data)
{
    const std::string_view text = data::trimmed(query);
    if (!readsAsCode(text)) return std::nullopt;
    if (!data::isTeamCode(text)) return PastedCode{PastedCodeVerdict::NotACode, 0};
    const data::DecodedTeam team = data::decodeTeamCode(text, data.champions());
    const long long codeSet = setNumberOf(team.setId);
    if (codeSet != data.setNumber()) return PastedCode{PastedCodeVerdict::OtherSet, codeSet};
    if (team.units.empty()) return PastedCode{PastedCodeVerdict::NoKnownChampion, codeSet};
    return PastedCode{PastedCodeVerdict::Savable, codeSet};
}

std::string pastedCodeTitle(const PastedCode& code)
{
    switch (code.verdict) {
    case PastedCodeVerdict::Savable: return "A team code";
    case PastedCodeVerdict::NotACode: return "Not a team code";
    case PastedCodeVerdict::OtherSet: return "This code is for Set " + std::to_string(code.codeSet);
    case PastedCodeVerdict::NoKnownChampion: return "No champion of this set in the code";
    }
    return {};
}

std::string pastedCodeDetail(const PastedCode& code, long long loadedSet)
{
    switch (code.verdict) {
    case PastedCodeVerdict::Savable: return "Enter saves it as a comp of your own, Shift+Enter opens it in the planner";
    case PastedCodeVerdict::NotACode: return "Copy a code from the game's team planner: it ends in TFTSet and a set number";
    case PastedCodeVerdict::OtherSet: return "Only Set " + std::to_string(loadedSet) + " codes can be saved";
    case PastedCodeVerdict::NoKnownChampion: return "Nothing to save: its slots name no champion";
    }
    return {};
}

} // namespace qorvid::state
