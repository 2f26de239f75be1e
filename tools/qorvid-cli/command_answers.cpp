// craft, roll and xp: the palette's answers as JSON.
#include "data/record.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "state/answers/answer_book.h"
#include "state/answers/answer_text.h"
#include "state/answers/record_words.h"

#include <cmath>

namespace qorvid::cli {

namespace {

using data::Json;
namespace answers = state::answers;

Json named(const Json& record) { return {{"id", data::recordId(record)}, {"name", answers::nameOf(record)}}; }

Json namedList(const std::vector<const Json*>& records)
{
    Json list = Json::array();
    for (const Json* record : records) list.push_back(named(*record));
    return list;
}

Json craftList(const std::vector<answers::Craft>& crafts, const data::SetData& set)
{
    Json list = Json::array();
    for (const answers::Craft& craft : crafts) {
        Json entry = named(*craft.item);
        entry["from"] = {data::recordId(*craft.first), data::recordId(*craft.second)};
        if (const std::string trait = answers::emblemTrait(*craft.item, set); !trait.empty()) entry["trait"] = trait;
        list.push_back(std::move(entry));
    }
    return list;
}

double tenths(double value) { return std::round(value * 10) / 10; }

struct Book {
    data::SetDataPtr set;
    answers::AnswerBook book;
    std::vector<std::string> words;
};
Book bookOf(const std::vector<std::string>& arguments, const char* what)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    if (args.positional().empty()) throw CliError(std::string("needs ") + what);
    data::SetDataPtr set = loadSetData(args);
    answers::AnswerBook book(set);
    std::vector<std::string> words;
    for (const std::string& argument : args.positional())
        for (std::string& word : answers::wordsOf(argument)) words.push_back(std::move(word));
    return {std::move(set), std::move(book), std::move(words)};
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

void runCraft(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Book book = bookOf(arguments, "COMPONENT…");
    const auto reading = book.book.readCraft(joined(book.words), true);
    if (reading->refusal) throw CliError(reading->refusal->title);
    const answers::CraftResult result = answers::craft(reading->held, reading->wanted, book.book.recipes());
    Json answer{{"components", namedList(result.held)}, {"makes", craftList(result.possible, *book.set)},
                {"best", craftList(result.best, *book.set)}, {"leftOver", namedList(result.leftOver)}};
    if (!result.wanted.empty()) {
        Json wanted = Json::array();
        for (const answers::WantedItem& item : result.wanted) {
            Json entry = named(*item.item);
            entry["hasRecipe"] = item.hasRecipe;
            entry["uses"] = namedList(item.uses);
            entry["missing"] = namedList(item.missing);
            wanted.push_back(std::move(entry));
        }
        answer["wanted"] = std::move(wanted);
    }
    answer["answer"] = answers::craftAnswer(result, *book.set).title;
    out << answer.dump(2) << '\n';
}

void runRoll(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Book book = bookOf(arguments, "the question (4c l8 3out 50g)");
    const auto read = book.book.readRoll(book.words);
    if (const auto* refusal = std::get_if<answers::Answer>(&read)) throw CliError(refusal->title);
    const answers::RollEvaluation evaluation = answers::evaluateRoll(std::get<answers::RollQuestion>(read), *book.set);
    if (!evaluation.odds) throw CliError(evaluation.answer.title);
    const answers::RollOdds& odds = *evaluation.odds;
    Json chances = Json::array();
    for (const answers::RollGoal& goal : odds.goals)
        chances.push_back({{"label", goal.label}, {"copies", goal.copies}, {"percent", answers::percentNumber(goal.chance)}});
    out << Json{{"cost", odds.cost}, {"level", odds.level}, {"gold", odds.gold}, {"out", odds.out}, {"other", odds.other},
                {"have", odds.have}, {"shopOddsPercent", odds.shopOddsPercent}, {"copiesPerUnit", odds.poolCopies},
                {"unitsOfCost", odds.unitsOfCost}, {"unitLeft", odds.unitLeft}, {"costLeft", odds.costLeft},
                {"rollCost", odds.rollGold}, {"chances", chances}, {"expectedGoldSpent", tenths(odds.chain.expectedGoldSpent)},
                {"expectedRolls", tenths(odds.chain.expectedRolls)}, {"patch", odds.patch},
                {"answer", evaluation.answer.title}}
               .dump(2)
        << '\n';
}

void runXp(const std::vector<std::string>& arguments, std::ostream& out)
{
    const Book book = bookOf(arguments, "two levels (6 8, or 8 from 6 20xp)");
    const auto read = book.book.readLevels(book.words, false);
    if (const auto* refusal = std::get_if<answers::Answer>(&read)) throw CliError(refusal->title);
    const answers::LevelEvaluation evaluation = answers::evaluateLevels(std::get<answers::LevelQuestion>(read), *book.set);
    if (!evaluation.cost) throw CliError(evaluation.answer.title);
    const answers::LevelCost& cost = *evaluation.cost;
    out << Json{{"from", cost.from}, {"to", cost.to}, {"xpHeld", cost.xpHeld}, {"xpNeeded", cost.xpNeeded},
                {"purchases", cost.purchases}, {"goldPerPurchase", cost.goldPerPurchase}, {"xpPerPurchase", cost.xpPerPurchase},
                {"gold", cost.gold}, {"patch", cost.patch}, {"answer", evaluation.answer.title}}
               .dump(2)
        << '\n';
}

} // namespace qorvid::cli
