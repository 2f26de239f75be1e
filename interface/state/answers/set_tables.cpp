#include "state/answers/set_tables.h"

#include "data/record.h"

#include <cctype>
#include <cmath>
#include <string>

namespace qorvid::state::answers {

namespace {

using data::Json;

const Json* dataOf(const data::SetData& set, std::string_view id)
{
    const Json* entry = gameInfoEntry(set, id);
    if (!entry) return nullptr;
    const auto found = entry->find("data");
    return found == entry->end() ? nullptr : &*found;
}

std::optional<int> wholeNumber(const Json& value)
{
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 1e6) return std::nullopt;
    return static_cast<int>(number);
}

// Reads a whole number at `at` and moves past it.
std::optional<int> readNumber(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    int number = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 6)
        number = number * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return number;
}

// A number, or a text that begins with one ("2 gold", "4 XP").
std::optional<int> leadingNumber(const Json& value)
{
    if (value.is_number()) return wholeNumber(value);
    if (!value.is_string()) return std::nullopt;
    std::size_t at = 0;
    return readNumber(value.get_ref<const std::string&>(), at);
}

std::optional<GoldRow> goldRow(const std::string& key, const Json& value)
{
    GoldRow row{key, value.is_string() ? value.get<std::string>() : value.dump(), 0, std::nullopt};
    std::size_t at = 0;
    const auto from = readNumber(key, at);
    if (!from) return std::nullopt;
    row.from = *from;
    row.to = *from;
    if (at < key.size() && key[at] == '-') {
        ++at;
        row.to = readNumber(key, at);
        if (!row.to || *row.to < row.from) return std::nullopt;
    } else if (key.find(" or more") != std::string::npos) {
        row.to.reset();
    }
    return row;
}

} // namespace

const data::Json* gameInfoEntry(const data::SetData& set, std::string_view id)
{
    for (const data::RecordView& view : set.gameInfo())
        if (data::recordId(*view.record) == id) return view.record;
    return nullptr;
}

std::string patchOf(const data::SetData& set)
{
    const std::string_view patch = data::stringField(set.document(), "tftPatchNumber");
    return std::string(patch.empty() ? set.version() : patch);
}

std::optional<double> shopOddsPercent(const data::SetData& set, int level, int cost)
{
    const Json* rows = dataOf(set, shopOddsId);
    if (!rows || !rows->is_array()) return std::nullopt;
    for (const Json& row : *rows) {
        if (!row.is_object() || !row.contains("level") || wholeNumber(row["level"]) != level) continue;
        const Json* odds = data::objectField(row, "odds");
        if (!odds) return std::nullopt;
        const auto percent = odds->find(std::to_string(cost));
        if (percent == odds->end() || !percent->is_number()) return std::nullopt;
        const double value = percent->get<double>();
        if (!(value >= 0 && value <= 100)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::vector<int> shopOddsLevels(const data::SetData& set)
{
    std::vector<int> levels;
    const Json* rows = dataOf(set, shopOddsId);
    if (rows && rows->is_array())
        for (const Json& row : *rows)
            if (row.is_object() && row.contains("level"))
                if (const auto level = wholeNumber(row["level"])) levels.push_back(*level);
    return levels;
}

std::optional<int> poolCopies(const data::SetData& set, int cost)
{
    const Json* pool = dataOf(set, poolId);
    if (!pool || !pool->is_object()) return std::nullopt;
    const auto copies = pool->find(std::to_string(cost));
    if (copies == pool->end()) return std::nullopt;
    const auto number = wholeNumber(*copies);
    return number && *number > 0 ? number : std::nullopt;
}

int shopChampionsOfCost(const data::SetData& set, int cost)
{
    int count = 0;
    for (const data::RecordView& champion : set.champions())
        if (data::isShopChampion(*champion.record) && data::numberField(*champion.record, "cost") == cost) ++count;
    return count;
}

std::optional<int> levelXp(const data::SetData& set, int level)
{
    const Json* table = dataOf(set, levelXpId);
    if (!table || !table->is_object()) return std::nullopt;
    const auto xp = table->find(std::to_string(level));
    if (xp == table->end()) return std::nullopt;
    const auto number = wholeNumber(*xp);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<int> rerollGold(const data::SetData& set)
{
    const Json* table = dataOf(set, rerollCostId);
    if (!table || !table->is_object() || table->empty()) return std::nullopt;
    const auto gold = leadingNumber(table->begin().value());
    return gold && *gold > 0 ? gold : std::nullopt;
}

std::optional<XpPurchase> xpPurchase(const data::SetData& set)
{
    // Its first value is the price, its second the XP it gives.
    const Json* table = dataOf(set, xpCostId);
    if (!table || !table->is_object() || table->size() != 2) return std::nullopt;
    auto value = table->begin();
    const auto gold = leadingNumber(value.value());
    const auto xp = leadingNumber((++value).value());
    if (!gold || !xp || *gold <= 0 || *xp <= 0) return std::nullopt;
    return XpPurchase{*gold, *xp};
}

std::optional<std::vector<GoldRow>> goldRows(const data::SetData& set, std::string_view entryId)
{
    const Json* table = dataOf(set, entryId);
    if (!table || !table->is_object() || table->empty()) return std::nullopt;
    std::vector<GoldRow> rows;
    for (const auto& [key, value] : table->items()) {
        auto row = goldRow(key, value);
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

} // namespace qorvid::state::answers
