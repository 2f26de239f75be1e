#pragma once

#include "data/set_data.h"
#include "state/answers/answer.h"
#include "state/answers/craft.h"
#include "state/answers/gold_answers.h"
#include "state/answers/recipes.h"
#include "state/answers/roll_answer.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads a typed question and answers it from one set's data: components ("bf bow", "rod tear spat",
// "bf bow rod -> ie gs"), roll odds ("roll 4c l8 3out 50g"), levels ("xp 6 8", "level 8 from 6 20xp"),
// interest ("interest 37") and streaks ("streak 4"). Built once per set; answering is cheap enough for
// every keystroke.
namespace qorvid::state::answers {

// What typed components read as.
struct CraftReading {
    std::vector<const data::Json*> held;
    std::vector<const data::Json*> wanted;
    std::optional<Answer> refusal; // why it cannot be answered, when it reads as a craft question anyway
};

class AnswerBook {
public:
    explicit AnswerBook(data::SetDataPtr set);

    const data::SetData& set() const { return *set_; }
    const data::SetDataPtr& setPointer() const { return set_; }
    const Recipes& recipes() const { return recipes_; }

    // The answer to a palette query, or nothing when the query asks no such question (it is then a
    // plain search). A question that cannot be answered gets an invalid answer saying why.
    std::optional<Answer> answerFor(std::string_view query) const;

    // The readers behind answerFor, for the CLI. `strict`: every word must be read (the CLI); otherwise
    // words that name no component make the query a plain search (nothing).
    std::optional<CraftReading> readCraft(std::string_view text, bool strict) const;
    // Words after "roll"; an unreadable word gives its refusal.
    std::variant<RollQuestion, Answer> readRoll(const std::vector<std::string>& words) const;
    // Words after "xp" ("6 8 20xp") or after "level" ("8 from 6 20xp"; `targetFirst`).
    std::variant<LevelQuestion, Answer> readLevels(const std::vector<std::string>& words, bool targetFirst) const;

private:
    data::SetDataPtr set_;
    Recipes recipes_;
    std::vector<const data::RecordView*> items_;
};

// The words that begin the keyword questions.
inline constexpr std::string_view rollWord = "roll";
inline constexpr std::string_view xpWord = "xp";
inline constexpr std::string_view interestWord = "interest";
inline constexpr std::string_view streakWord = "streak";

} // namespace qorvid::state::answers
