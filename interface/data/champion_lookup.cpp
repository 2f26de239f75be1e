#include "data/champion_lookup.h"

#include "data/blank.h"
#include "data/text_case.h"

#include <string>

namespace qorvid::data {

namespace {

std::string_view firstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

// The position of the next character at or after `pos` that is neither whitespace nor "&".
std::size_t nextCompactCharacter(std::string_view text, std::size_t pos)
{
    while (pos < text.size()) {
        if (text[pos] == '&') {
            ++pos;
        } else if (const std::size_t blank = blankLengthAt(text, pos)) {
            pos += blank;
        } else {
            break;
        }
    }
    return pos;
}

// Whether `text` equals `compact` once its whitespace and "&" are removed.
bool equalsCompacted(std::string_view text, std::string_view compact)
{
    std::size_t pos = 0;
    for (const char expected : compact) {
        pos = nextCompactCharacter(text, pos);
        if (pos == text.size() || text[pos] != expected) return false;
        ++pos;
    }
    return nextCompactCharacter(text, pos) == text.size();
}

// Every rule needs two trimmed names to begin alike: the same first character, unless one is empty or
// begins with "&" (which the blank-free comparison skips). Testing that first keeps the walk cheap.
bool beginDifferently(std::string_view key, std::string_view target)
{
    return !key.empty() && !target.empty() && key[0] != target[0] && key[0] != '&' && target[0] != '&';
}

std::string compacted(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = nextCompactCharacter(text, 0); pos < text.size(); pos = nextCompactCharacter(text, pos + 1))
        out += text[pos];
    return out;
}

} // namespace

const RecordView* findChampionByName(const RecordViews& champions, std::string_view name)
{
    const std::string target = toLower(trimmed(name));
    const std::string compactTarget = compacted(target);
    const std::string_view targetFirstWord = firstWord(target);
    for (const RecordView& champion : champions) {
        // Trimming and lower-casing commute, so the view's lower-cased name serves as the key. A name
        // that begins with a visible ASCII character begins its key with it: reject it before trimming.
        const std::string& lowerName = champion.lowerName.text;
        if (!lowerName.empty() && lowerName[0] > ' ' && lowerName[0] < 0x7F && beginDifferently(lowerName, target))
            continue;
        const std::string_view key = trimmed(lowerName);
        if (beginDifferently(key, target)) continue;
        if (key == target || key.starts_with(targetFirstWord) || std::string_view(target).starts_with(firstWord(key))
            || equalsCompacted(key, compactTarget))
            return &champion;
    }
    return nullptr;
}

} // namespace qorvid::data
