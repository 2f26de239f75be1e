#include "state/answers/answer_book.h"

#include "data/record.h"
#include "state/answers/answer_text.h"
#include "state/answers/record_words.h"

#include <algorithm>
#include <cctype>

namespace qorvid::state::answers {

namespace {

using data::Json;

bool isLevelWord(std::string_view word) { return word == "level" || word == "lvl" || word == "lv"; }

// A whole number of at most six digits.
std::optional<int> numberOf(std::string_view digits)
{
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// "50g" → ("50", "g"); "l8" → ("l", "8"), the number and its letters in either order.
struct Tagged {
    std::string tag;
    std::optional<int> number;
};
Tagged tagged(std::string_view word)
{
    std::size_t digitsEnd = 0;
    while (digitsEnd < word.size() && std::isdigit(static_cast<unsigned char>(word[digitsEnd]))) ++digitsEnd;
    if (digitsEnd > 0) {
        std::string_view tag = word.substr(digitsEnd);
        if (tag.starts_with('-')) tag.remove_prefix(1);
        return {std::string(tag), numberOf(word.substr(0, digitsEnd))};
    }
    std::size_t digitsStart = word.size();
    while (digitsStart > 0 && std::isdigit(static_cast<unsigned char>(word[digitsStart - 1]))) --digitsStart;
    return {std::string(word.substr(0, digitsStart)), numberOf(word.substr(digitsStart))};
}

Answer unreadable(AnswerKind kind, std::string_view word, std::string example)
{
    return invalidAnswer(kind, "Cannot read \"" + std::string(word) + "\"", std::move(example));
}

// Splits "bf bow rod -> ie gs" at the arrow: held components, then the wanted items.
std::pair<std::string_view, std::optional<std::string_view>> splitWanted(std::string_view text)
{
    for (const std::string_view arrow : {"→", "->", ">"})
        if (const std::size_t at = text.find(arrow); at != std::string_view::npos)
            return {text.substr(0, at), text.substr(at + arrow.size())};
    return {text, std::nullopt};
}

Answer ambiguous(const WordMatch& match)
{
    return invalidAnswer(AnswerKind::Craft, "\"" + match.typed + "\" could be " + namesOf(match.candidates, " or "),
                         "Type more of its name");
}

} // namespace

AnswerBook::AnswerBook(data::SetDataPtr set) : set_(std::move(set)), recipes_(*set_)
{
    for (const data::RecordView& item : set_->items()) items_.push_back(&item);
}

std::optional<CraftReading> AnswerBook::readCraft(std::string_view text, bool strict) const
{
    const auto [heldText, wantedText] = splitWanted(text);
    const std::vector<WordMatch> held = matchWords(wordsOf(heldText), recipes_.componentViews());
    CraftReading reading;
    std::optional<Answer> firstAmbiguity;
    for (auto match = held.begin(); match != held.end(); ++match) {
        if (match->candidates.empty()) {
            if (!strict) return std::nullopt;
            // An item that is no component ("giant slayer", "radiant infinity edge"): read the words from
            // here on as items, and name the first.
            std::string rest;
            for (auto next = match; next != held.end(); ++next) rest += next->typed + ' ';
            const auto items = matchWords(wordsOf(rest), items_);
            const Json* item = items.front().candidates.size() == 1 ? items.front().candidates.front() : nullptr;
            reading.refusal = invalidAnswer(AnswerKind::Craft,
                                            item ? nameOf(*item) + (hasRecipe(*item) ? " is no component" : " has no recipe")
                                                 : "\"" + match->typed + "\" names no component");
            return reading;
        }
        if (match->candidates.size() > 1) {
            if (!firstAmbiguity) firstAmbiguity = ambiguous(*match);
            continue;
        }
        reading.held.push_back(match->candidates.front());
    }
    if (wantedText) {
        for (const WordMatch& match : matchWords(wordsOf(*wantedText), items_)) {
            if (match.candidates.empty()) {
                if (!strict && match.typed.size() < 2) continue; // still typing
                reading.refusal = invalidAnswer(AnswerKind::Craft, "\"" + match.typed + "\" names no item");
                return reading;
            }
            if (match.candidates.size() > 1) {
                if (!firstAmbiguity) firstAmbiguity = ambiguous(match);
                continue;
            }
            reading.wanted.push_back(match.candidates.front());
        }
    }
    const std::size_t read = reading.held.size() + (firstAmbiguity ? 1 : 0);
    if (!strict && read < fewestComponents && !wantedText) return std::nullopt;
    if (firstAmbiguity) reading.refusal = firstAmbiguity;
    else if (reading.held.size() > mostComponents)
        reading.refusal = invalidAnswer(AnswerKind::Craft, "At most " + std::to_string(mostComponents) + " components");
    else if (reading.held.size() < fewestComponents && reading.wanted.empty())
        reading.refusal = invalidAnswer(AnswerKind::Craft, "Needs two components or more", "bf bow, or bf bow rod -> ie");
    else if (wantedText && reading.wanted.empty())
        reading.refusal = invalidAnswer(AnswerKind::Craft, "Needs the items wanted after the arrow", "bf bow rod -> ie gs");
    return reading;
}

std::variant<RollQuestion, Answer> AnswerBook::readRoll(const std::vector<std::string>& words) const
{
    const std::string example = "roll 4c l8 3out 50g, optional: 12other, have 4";
    RollQuestion question;
    for (std::size_t i = 0; i < words.size(); ++i) {
        Tagged word = tagged(words[i]);
        // "have 4", "level 8": the number as the next word.
        if (!word.number && i + 1 < words.size() && (word.tag == "have" || isLevelWord(word.tag) || word.tag == "cost")) {
            word.number = numberOf(words[i + 1]);
            if (word.number) ++i;
        }
        if (!word.number) return unreadable(AnswerKind::Roll, words[i], example);
        const std::string& tag = word.tag;
        if (tag == "c" || tag == "cost") question.cost = word.number;
        else if (tag == "l" || isLevelWord(tag)) question.level = word.number;
        else if (tag == "g" || tag == "gold") question.gold = word.number;
        else if (tag == "out") question.out = *word.number;
        else if (tag == "other" || tag == "others") question.other = *word.number;
        else if (tag == "have" || tag == "held") question.have = *word.number;
        else return unreadable(AnswerKind::Roll, words[i], example);
    }
    return question;
}

std::variant<LevelQuestion, Answer> AnswerBook::readLevels(const std::vector<std::string>& words, bool targetFirst) const
{
    const std::string example = "xp 6 8, or level 8 from 6 20xp";
    LevelQuestion question;
    std::vector<int> levels;
    bool fromSaid = false;
    bool toSaid = false;
    for (const std::string& word : words) {
        fromSaid = fromSaid || word == "from";
        toSaid = toSaid || word == "to";
        if (word == "from" || word == "to" || isLevelWord(word)) continue;
        const Tagged value = tagged(word);
        if (!value.number) return unreadable(AnswerKind::Levels, word, example);
        if (value.tag == "xp" || value.tag == "exp") question.xp = *value.number;
        else if (value.tag.empty() || isLevelWord(value.tag) || value.tag == "l") levels.push_back(*value.number);
        else return unreadable(AnswerKind::Levels, word, example);
    }
    if (levels.size() > 2) return invalidAnswer(AnswerKind::Levels, "Needs two levels, not " + std::to_string(levels.size()), example);
    // "level 8 from 6" and "xp 8 from 6" name the target first; "level 6 to 8" does not.
    const bool reversed = (targetFirst || fromSaid) && !toSaid;
    if (levels.size() >= 1) (reversed ? question.to : question.from) = levels[0];
    if (levels.size() == 2) (reversed ? question.from : question.to) = levels[1];
    return question;
}

std::optional<Answer> AnswerBook::answerFor(std::string_view query) const
{
    const std::vector<std::string> words = wordsOf(query);
    if (words.empty()) return std::nullopt;
    const std::string& first = words.front();
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const bool keyword = first == rollWord || first == xpWord || isLevelWord(first) || first == interestWord || first == streakWord;
    if (keyword) {
        // "roll odds", "level up": a search, not a question, until a number is typed.
        if (std::none_of(rest.begin(), rest.end(), [](const std::string& word) { return std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }); }))
            return std::nullopt;
        if (first == rollWord) {
            const auto read = readRoll(rest);
            if (const Answer* refusal = std::get_if<Answer>(&read)) return *refusal;
            return evaluateRoll(std::get<RollQuestion>(read), *set_).answer;
        }
        if (first == xpWord || isLevelWord(first)) {
            const auto read = readLevels(rest, isLevelWord(first));
            if (const Answer* refusal = std::get_if<Answer>(&read)) return *refusal;
            return evaluateLevels(std::get<LevelQuestion>(read), *set_).answer;
        }
        const AnswerKind kind = first == interestWord ? AnswerKind::Interest : AnswerKind::Streak;
        const Tagged amount = rest.size() == 1 ? tagged(rest.front()) : Tagged{};
        const bool goldTag = kind == AnswerKind::Interest && (amount.tag == "g" || amount.tag == "gold");
        if (!amount.number || !(amount.tag.empty() || goldTag))
            return invalidAnswer(kind, kind == AnswerKind::Interest ? "Needs the gold you hold (\"interest 37\")" : "Needs the rounds in a row (\"streak 4\")");
        return kind == AnswerKind::Interest ? interestAnswer(*amount.number, *set_) : streakAnswer(*amount.number, *set_);
    }
    const auto reading = readCraft(query, false);
    if (!reading) return std::nullopt;
    if (reading->refusal) return reading->refusal;
    return craftAnswer(craft(reading->held, reading->wanted, recipes_), *set_);
}

} // namespace qorvid::state::answers
