// The description renderers (items, augments, traits) and the functions they share, on any text, with
// and without their variables. Beyond memory and undefined-behaviour checks: the display pieces keep
// their promises (no empty words, no line break before the first words or after the last).
#include "data/description_text.h"
#include "data/tagged_text.h"
#include "tests/fuzz/fuzz_input.h"

namespace d = qorvid::data;

namespace {

const d::Json& itemEffects()
{
    static const d::Json map = d::Json::parse(R"({
        "AD": 0.3499999940395355, "CritChance": 35, "CritDamageToGive": 0.10000000149011612, "{1543aa48}": 0.15,
        "Zero": 0, "Null": null, "List": [1, 2, 3], "Huge": 1e308, "Tiny": 5e-324, "Negative": -2.5, "Text": "x"
    })");
    return map;
}

const d::Json& traitEffects()
{
    static const d::Json list = d::Json::parse(R"([
        {"minUnits": 2, "maxUnits": 3, "style": 1, "variables": {"BonusPercentHealth": 0.25, "TeamFlatHealth": 150}},
        {"minUnits": 4, "maxUnits": 25000, "style": 5, "variables": {"BonusPercentHealth": null, "Huge": 1e308}},
        {"variables": 5}, 7
    ])");
    return list;
}

void check(const d::DisplayPieces& pieces)
{
    if (pieces.empty()) return;
    require(pieces.front().type != d::PieceType::LineBreak && pieces.back().type != d::PieceType::LineBreak);
    for (const d::DisplayPiece& piece : pieces) {
        if (piece.type == d::PieceType::LineBreak) continue;
        require(!piece.text.empty());
        require(piece.text.find('\n') == std::string::npos);
        if (piece.type == d::PieceType::Styled) require(!piece.color.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    check(d::renderItemDescription(text, &itemEffects()));
    check(d::renderItemDescription(text, nullptr));
    check(d::renderAugmentDescription(text, &itemEffects()));
    check(d::renderAugmentDescription(text, nullptr));
    check(d::renderTaggedText(d::autoTagStatNumbers(text)));
    d::renderTraitDescription(text, &traitEffects());
    d::renderTraitDescription(text, nullptr);
    d::substituteDescriptionVariables(text, &itemEffects());
    d::cleanDescriptionMarkup(text);
    return 0;
}
