#include "state/description_match.h"

#include <cctype>

namespace qorvid::state {

namespace {

bool isDescriptionWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || byte == '_' || byte >= 0x80;
}

} // namespace

bool descriptionHoldsWord(const data::RecordView& view, const DescriptionQuery& query)
{
    if (!view.hasDescription || query.text.empty() || !view.descriptionPairs.mayContain(query.pairs)) return false;
    const std::string& text = view.lowerDescription;
    for (std::size_t at = text.find(query.text); at != std::string::npos; at = text.find(query.text, at + 1)) {
        const std::size_t end = at + query.text.size();
        if ((at == 0 || !isDescriptionWordCharacter(text[at - 1]))
            && (end == text.size() || !isDescriptionWordCharacter(text[end])))
            return true;
    }
    return false;
}

} // namespace qorvid::state
