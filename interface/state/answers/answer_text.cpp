#include "state/answers/answer_text.h"

#include "data/record.h"
#include "data/text_case.h"

#include <cmath>
#include <cstdio>

namespace qorvid::state::answers {

std::string nameOf(const data::Json& record) { return std::string(data::trimmed(data::recordName(record))); }

std::string namesOf(const std::vector<const data::Json*>& records, std::string_view separator)
{
    std::string text;
    for (const data::Json* record : records) {
        if (!text.empty()) text += separator;
        text += nameOf(*record);
    }
    return text;
}

std::string percentText(double chance)
{
    if (chance <= 0) return "0%";
    if (chance >= 1) return "100%";
    const double tenths = std::round(chance * 1000);
    if (tenths < 1) return "<0.1%";
    if (tenths > 999) return ">99.9%";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", tenths / 10);
    return text;
}

double percentNumber(double chance) { return std::round(chance * 10000) / 100; }

std::string countText(int count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

} // namespace qorvid::state::answers
