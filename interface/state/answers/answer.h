#pragma once

#include "data/json.h"

#include <string>
#include <vector>

// What the palette's first row and the CLI show for a typed question with an exact answer.
namespace qorvid::state::answers {

enum class AnswerKind {
    Craft,    // what components make
    Roll,     // the chance to find copies of a unit by rolling
    Levels,   // the gold to reach a level
    Interest, // the interest on held gold
    Streak,   // the gold of a win or loss streak
};

// The table an answer was worked from, shown in its detail view.
struct AnswerTable {
    std::string title;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    int highlightedRow = -1; // the row the answer reads, or -1
};

struct Answer {
    AnswerKind kind = AnswerKind::Craft;
    bool invalid = false;   // the question cannot be answered: `title` says what is wrong or missing
    std::string title;      // the answer itself ("Infinity Edge"), or what is wrong ("Needs a cost 1–5")
    std::string subtitle;   // how it reads the question ("B.F. Sword + Sparring Gloves")
    std::vector<AnswerTable> working;
    std::vector<std::string> notes;       // how the answer was worked out, in a sentence or two
    std::vector<const data::Json*> items; // craft: the finished items named in the title, for their icons

    // What {mod}+C copies: the answer and how it was read, on one line.
    std::string copyText() const { return subtitle.empty() ? title : title + " (" + subtitle + ")"; }
};

// An answer that only says what is wrong with the question.
inline Answer invalidAnswer(AnswerKind kind, std::string title, std::string subtitle = {})
{
    Answer answer;
    answer.kind = kind;
    answer.invalid = true;
    answer.title = std::move(title);
    answer.subtitle = std::move(subtitle);
    return answer;
}

} // namespace qorvid::state::answers
