#include "data/team_code.h"

#include "data/record.h"
#include "data/team_planner_codes.h"
#include "data/text_case.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qorvid::data {

namespace {

constexpr std::string_view setSuffixWord = "TFTSet";
constexpr std::string_view defaultSetId = "TFTSet16";
constexpr std::string_view versionPrefix = "02";
constexpr std::size_t digitsPerSlot = 3;
constexpr int boardColumns = 7;
constexpr int emptySlot = 0;

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit (either case), or -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of a trailing "TFTSet" + digits, or 0 when the text does not end with one.
std::size_t setSuffixLength(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && isDecimalDigit(text[text.size() - 1 - digits])) ++digits;
    if (digits == 0 || !text.substr(0, text.size() - digits).ends_with(setSuffixWord)) return 0;
    return setSuffixWord.size() + digits;
}

// The 12-bit value of the slot at `pos`, or -1 when one of its digits is not hexadecimal.
int slotValue(std::string_view body, std::size_t pos)
{
    int value = 0;
    for (std::size_t i = 0; i < digitsPerSlot; ++i) {
        const int digit = hexValue(body[pos + i]);
        if (digit < 0) return -1;
        value = value << 4 | digit;
    }
    return value;
}

} // namespace

bool isTeamCode(std::string_view text)
{
    const std::string_view code = trimmed(text);
    if (code.size() > maxTeamCodeDigits + maxSetSuffixLength) return false; // before scanning a long paste
    const std::size_t suffix = setSuffixLength(code);
    if (suffix == 0 || suffix == code.size() || suffix > maxSetSuffixLength || code.size() - suffix > maxTeamCodeDigits)
        return false;
    for (const char c : code.substr(0, code.size() - suffix))
        if (hexValue(c) < 0) return false;
    return true;
}

DecodedTeam decodeTeamCode(std::string_view code, const RecordViews& champions)
{
    DecodedTeam team;
    const std::size_t suffix = setSuffixLength(code);
    team.setId = suffix ? std::string(code.substr(code.size() - suffix)) : std::string(defaultSetId);
    team.raw = toLower(code.substr(0, code.size() - suffix));

    // Each champion's code once, in list order: the first champion of a code wins.
    std::vector<std::pair<int, const RecordView*>> codes;
    codes.reserve(champions.size());
    for (const RecordView& champion : champions)
        if (const auto planner = teamPlannerCodeOf(*champion.record)) codes.emplace_back(*planner, &champion);

    std::string_view body = team.raw;
    if (body.starts_with(versionPrefix)) body.remove_prefix(versionPrefix.size());
    const std::size_t slotDigits = std::min(body.size(), teamCodeSlots * digitsPerSlot);
    for (std::size_t pos = 0; pos + digitsPerSlot <= slotDigits; pos += digitsPerSlot) {
        const int slot = slotValue(body, pos);
        if (slot < 0) break;
        if (slot == emptySlot) continue;
        const auto match = std::find_if(codes.begin(), codes.end(), [&](const auto& entry) { return entry.first == slot; });
        if (match == codes.end()) continue;
        const RecordView* champion = match->second;
        const int position = static_cast<int>(pos / digitsPerSlot);
        team.units.push_back(DecodedUnit{
            .championId = std::string(recordId(*champion->record)),
            .championName = std::string(trimmed(champion->name)),
            .position = position,
            .row = position / boardColumns,
            .col = position % boardColumns,
        });
    }
    return team;
}

} // namespace qorvid::data
