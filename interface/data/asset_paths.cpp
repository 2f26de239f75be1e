#include "data/asset_paths.h"

#include "data/markup.h"
#include "data/text_case.h"

namespace qorvid::data::assets {

namespace {
std::string withoutLeading(std::string text, std::string_view prefix)
{
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

// Removes ASCII whitespace and the no-break space.
std::string withoutWhitespace(std::string_view text, bool apostrophesToo)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markup::isSpace(text[i]) || (apostrophesToo && text[i] == '\'')) continue;
        if (text.substr(i).starts_with("\xC2\xA0")) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

std::string championImagePath(std::string_view championId) { return "/images/champions/" + std::string(championId) + ".png"; }

std::string itemImagePath(std::string_view itemId) { return "/images/items/" + std::string(itemId) + ".png"; }

std::string traitIconPath(std::string_view trait)
{
    std::string name = withoutLeading(withoutLeading(withoutLeading(toLower(trait), "set16_"), "tft16_"), "tft_");
    return "/images/traits/" + name + ".png";
}

std::string traitNameIconPath(std::string_view traitName)
{
    return "/images/traits/" + toLower(withoutWhitespace(traitName, false)) + ".png";
}

std::string championSplashPath(std::string_view championName)
{
    return "/images/champions-splash/tft16_" + toLower(withoutWhitespace(championName, true)) +
           "_splash_centered_0.tft_set16.png";
}

std::string statIconPath(std::string_view statKey) { return std::string(statIconFolder) + std::string(statKey); }

} // namespace qorvid::data::assets
