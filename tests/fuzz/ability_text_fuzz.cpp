// The ability tokenizer on any text, with and without variables. Beyond memory and undefined-behaviour
// checks: the internal scale markers never leak into a segment, and every segment carries what its
// type promises.
#include "data/ability_text.h"
#include "data/ability_text_style.h"
#include "tests/fuzz/fuzz_input.h"

namespace d = qorvid::data;

namespace {

const d::Json& variables()
{
    static const d::Json map = d::Json::parse(R"({
        "Damage": [0, 325, 455, 650, 845, 200, 240], "ADDamage": [0, 100, 150, 225], "APDamage": [0, 10, 20],
        "BonusAD": [0, 0.1, 0.2, 0.3], "PercentHealth": [0, 0.05, 0.06, 0.07], "ShieldDuration": [4, 4, 4, 4],
        "HealPerSoul": [1, 2], "Souls": null, "Level": [0, 1e308, -1e308, 5e-324], "Nothing": []
    })");
    return map;
}

bool leaksMarker(const std::string& text)
{
    return text.find_first_of("\x1D\x1E\x1F") != std::string::npos;
}

void check(const std::vector<d::TextSegment>& segments)
{
    for (const d::TextSegment& segment : segments) {
        require(!leaksMarker(segment.text) && !leaksMarker(segment.stat));
        switch (segment.type) {
        case d::SegmentType::Text: require(!segment.text.empty()); break;
        case d::SegmentType::Damage: require(!segment.text.empty() && !d::segmentColor(segment).empty()); break;
        case d::SegmentType::Heal:
        case d::SegmentType::Bonus: require(!segment.text.empty() && !d::segmentColor(segment).empty()); break;
        case d::SegmentType::ScalingIndicator: require(!d::indicatorIconKey(segment.stat).empty()); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    check(d::tokenizeAbilityText(text, &variables()));
    check(d::tokenizeAbilityText(text, nullptr));
    const d::Json empty = d::Json::object();
    check(d::tokenizeAbilityText(text, &empty));
    const std::string cleaned = d::cleanAbilityMarkup(text);
    require(cleaned.size() <= text.size() + text.size() / 2 + 8);
    return 0;
}
