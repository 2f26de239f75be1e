#include "state/answers/gold_answers.h"

#include "state/answers/set_tables.h"

namespace qorvid::state::answers {

namespace {

LevelEvaluation refused(std::string title, std::string subtitle = {})
{
    return {invalidAnswer(AnswerKind::Levels, std::move(title), std::move(subtitle)), std::nullopt};
}

std::string levelText(int level) { return "level " + std::to_string(level); }

std::optional<std::string> missingLevel(int level)
{
    if (level < lowestLevel || level > highestLevel) return "Level " + std::to_string(level) + " does not exist";
    return std::nullopt;
}

// The table's rows as they are, the one that holds `amount` marked; nothing when no row holds it.
AnswerTable goldTable(std::string title, std::string keyHeading, const std::vector<GoldRow>& rows, int amount, const GoldRow** found)
{
    AnswerTable table{std::move(title), {std::move(keyHeading), "Gold"}, {}};
    *found = nullptr;
    for (const GoldRow& row : rows) {
        if (!*found && row.holds(amount)) {
            *found = &row;
            table.highlightedRow = static_cast<int>(table.rows.size());
        }
        table.rows.push_back({row.key, row.value});
    }
    return table;
}

} // namespace

LevelEvaluation evaluateLevels(const LevelQuestion& question, const data::SetData& set)
{
    const std::string example = "xp 6 8, or level 8 from 6 20xp";
    if (!question.from || !question.to) return refused("Needs the level you are and the level to reach", example);
    const int from = *question.from;
    const int to = *question.to;
    if (const auto missing = missingLevel(from)) return refused(*missing);
    if (const auto missing = missingLevel(to)) return refused(*missing);
    if (to <= from) return refused("Level " + std::to_string(to) + " is not above " + levelText(from));
    const auto purchase = xpPurchase(set);
    if (!purchase) return refused("The set's data has no XP price");

    LevelCost cost{from, to, question.xp, 0, 0, 0, purchase->xp, purchase->gold, patchOf(set)};
    AnswerTable table{"XP to reach each level (patch " + cost.patch + ")", {"Level", "XP"}, {}};
    for (int level = from + 1; level <= to; ++level) {
        const auto xp = levelXp(set, level);
        if (!xp) return refused("The set's data has no XP for level " + std::to_string(level), "Its level table stops before level " + std::to_string(level));
        cost.xpNeeded += *xp;
        table.rows.push_back({"Level " + std::to_string(level), std::to_string(*xp)});
    }
    const auto next = levelXp(set, from + 1);
    if (question.xp < 0 || question.xp >= *next)
        return refused("At " + levelText(from) + " you hold 0 to " + std::to_string(*next - 1) + " XP");
    cost.xpNeeded -= question.xp;
    cost.purchases = (cost.xpNeeded + purchase->xp - 1) / purchase->xp;
    cost.gold = cost.purchases * purchase->gold;
    table.rows.push_back({"Held at " + levelText(from), "−" + std::to_string(question.xp)});
    table.rows.push_back({"Still to gain", std::to_string(cost.xpNeeded)});

    Answer answer;
    answer.kind = AnswerKind::Levels;
    answer.title = std::to_string(cost.gold) + " gold to reach " + levelText(to);
    answer.subtitle = "From " + levelText(from) + (question.xp ? " with " + std::to_string(question.xp) + " XP" : "") + ": "
        + std::to_string(cost.xpNeeded) + " XP, " + std::to_string(cost.purchases) + " buys of " + std::to_string(purchase->xp) + " XP for "
        + std::to_string(purchase->gold) + " gold · patch " + cost.patch;
    answer.working.push_back(std::move(table));
    answer.notes.push_back("Bought XP only: the XP every round gives for free is not counted.");
    return {std::move(answer), cost};
}

Answer interestAnswer(int gold, const data::SetData& set)
{
    if (gold < 0) return invalidAnswer(AnswerKind::Interest, "Needs the gold you hold (\"interest 37\")");
    const auto rows = goldRows(set, interestId);
    if (!rows) return invalidAnswer(AnswerKind::Interest, "The set's data has no interest table");
    const GoldRow* found = nullptr;
    Answer answer;
    answer.kind = AnswerKind::Interest;
    answer.working.push_back(goldTable("Interest (patch " + patchOf(set) + ")", "Gold held", *rows, gold, &found));
    if (!found) return invalidAnswer(AnswerKind::Interest, "The interest table has no row for " + std::to_string(gold) + " gold");
    answer.title = found->value + " interest at " + std::to_string(gold) + " gold";
    answer.subtitle = "Row \"" + found->key + "\"";
    if (found->to && found != &rows->back()) answer.subtitle += " · " + std::to_string(*found->to + 1 - gold) + " more gold for the next row";
    return answer;
}

Answer streakAnswer(int streak, const data::SetData& set)
{
    if (streak < 0) return invalidAnswer(AnswerKind::Streak, "Needs the rounds in a row (\"streak 4\")");
    const auto wins = goldRows(set, winStreakId);
    const auto losses = goldRows(set, lossStreakId);
    if (!wins || !losses) return invalidAnswer(AnswerKind::Streak, "The set's data has no streak tables");
    Answer answer;
    answer.kind = AnswerKind::Streak;
    const GoldRow* win = nullptr;
    const GoldRow* loss = nullptr;
    const std::string patch = patchOf(set);
    answer.working.push_back(goldTable("Win streak (patch " + patch + ")", "Streak", *wins, streak, &win));
    answer.working.push_back(goldTable("Loss streak (patch " + patch + ")", "Streak", *losses, streak, &loss));
    const auto goldOf = [](const GoldRow* row) { return row ? row->value : std::string("no bonus"); };
    answer.title = "Win streak: " + goldOf(win) + " · loss streak: " + goldOf(loss);
    answer.subtitle = std::to_string(streak) + " rounds in a row";
    if (!win && !loss) answer.subtitle += " · the tables begin at " + std::to_string(wins->front().from);
    return answer;
}

} // namespace qorvid::state::answers
