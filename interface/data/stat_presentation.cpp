#include "data/stat_presentation.h"

#include "data/asset_paths.h"
#include "data/build_settings.h"
#include "data/named_colors.h"
#include "data/number_format.h"
#include "data/record.h"
#include "data/tagged_text.h"
#include "data/text_case.h"

#include <cmath>

namespace qorvid::data {

const std::vector<StatIcon>& statIcons()
{
    static const std::vector<StatIcon> icons{
        {"ad", IconSource::StatsSite, "/icons/AD.svg"},
        {"ap", IconSource::StatsSite, "/icons/AP.svg"},
        {"mana", IconSource::StatsSite, "/icons/Mana.svg"},
        {"manaRegen", IconSource::Asset, assets::manaRegenIconPath},
        {"health", IconSource::StatsSite, "/icons/Health.svg"},
        {"armor", IconSource::StatsSite, "/icons/Armor.svg"},
        {"magicResist", IconSource::StatsSite, "/icons/MagicResist.svg"},
        {"critDamage", IconSource::Asset, assets::critDamageIconPath},
        {"critChance", IconSource::StatsSite, "/icons/CritChance.svg"},
        {"attackSpeed", IconSource::StatsSite, "/icons/AS.svg"},
        {"range", IconSource::StatsSite, "/icons/Range.svg"},
        {"damageAmp", IconSource::StatsSite, "/icons/scaleDA.svg"},
    };
    return icons;
}

const StatIcon* statIconOf(std::string_view key)
{
    for (const StatIcon& icon : statIcons())
        if (icon.key == key) return &icon;
    return nullptr;
}

std::string statIconAddress(const StatIcon& icon)
{
    if (icon.source == IconSource::Asset) return std::string(icon.path);
    return std::string(build::statsSiteUrl) + std::string(icon.path);
}

const std::vector<StatDisplay>& statDisplay()
{
    static const std::vector<StatDisplay> displays{
        {"ad", "Attack Damage", "ad", true},
        {"ap", "Ability Power", "ap", false},
        {"as", "Attack Speed", "attackSpeed", true},
        {"hp", "Health", "health", false},
        {"armor", "Armor", "armor", false},
        {"mr", "Magic Resist", "magicResist", false},
        {"mana", "Mana", "mana", false},
        {"manaRegen", "Mana Regen", "manaRegen", false},
        {"crit", "Crit Chance", "critChance", true},
        {"dodge", "Dodge", "critChance", true},
        {"omnivamp", "Omnivamp", "omnivamp", true},
        {"damageAmp", "Damage Amp", "damageAmp", true},
    };
    return displays;
}

const StatDisplay* statDisplayOf(std::string_view key)
{
    for (const StatDisplay& display : statDisplay())
        if (display.key == key) return &display;
    return nullptr;
}

std::string formatStatValue(const StatDisplay& display, double value)
{
    const double shown = roundHalfUp(value);
    std::string text = shown < 0 ? "" : "+"; // a negative value brings its own sign
    text += shortestDecimal(shown);
    if (display.percent) text += '%';
    return text;
}

StatChips statChipsOf(const Json& stats)
{
    StatChips result;
    if (!stats.is_object()) return result;
    for (const auto& [key, value] : stats.items()) {
        if (!value.is_number() || value.get<double>() == 0) continue;
        result.anyShown = true;
        const StatDisplay* display = statDisplayOf(key);
        if (!display) continue;
        result.chips.push_back({key, std::string(display->label), std::string(display->icon),
                                formatStatValue(*display, value.get<double>())});
    }
    return result;
}

StatGlyph statGlyphOf(std::string_view key)
{
    const auto colorOf = [](std::string_view tag) { return tagStyleOf(tag)->color; };
    if (key == "ad") return {"AD", colorOf("ad")};
    if (key == "ap") return {"AP", colorOf("ap")};
    if (key == "mana") return {"MP", colorOf("mana")};
    if (key == "manaRegen") return {"M+", colorOf("mana")};
    if (key == "health") return {"HP", colorOf("health")};
    if (key == "armor") return {"AR", colorOf("armor")};
    if (key == "magicResist") return {"MR", colorOf("magicResist")};
    if (key == "critDamage") return {"CD", colorOf("critDamage")};
    if (key == "critChance") return {"CC", colorOf("critChance")};
    if (key == "attackSpeed") return {"AS", colorOf("attackSpeed")};
    if (key == "range") return {"RG", colorOf("range")};
    if (key == "damageAmp") return {"DA", colors::pink400};
    if (key == "omnivamp") return {"OV", colorOf("health")};
    return {"?", colors::slate400};
}

StarValues starScaledValues(double base)
{
    const double two = base * 1.8;
    const double three = base * 1.8 * 1.8;
    return {roundHalfUp(base), roundHalfUp(two), roundHalfUp(three)};
}

Rgb costRgb(double cost)
{
    if (cost == 2) return {34, 197, 94};
    if (cost == 3) return {44, 118, 233};
    if (cost == 4) return {219, 31, 233};
    if (cost == 5) return {184, 163, 28};
    if (cost == 11) return {249, 115, 22};
    return {181, 181, 181};
}

std::string costColor(double cost)
{
    const Rgb rgb = costRgb(cost);
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " + std::to_string(rgb.blue) + ")";
}

std::string traitDisplayNames(const Json& keys, const RecordViews& traits)
{
    std::string names;
    if (!keys.is_array()) return names;
    for (const Json& key : keys) {
        if (!key.is_string()) continue;
        const std::string wanted = toLower("TFT16_" + capitalized(key.get_ref<const std::string&>()));
        std::string name = capitalized(key.get_ref<const std::string&>());
        for (const RecordView& trait : traits) {
            if (toLower(recordId(*trait.record)) == wanted) {
                name = std::string(recordName(*trait.record));
                break;
            }
        }
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

} // namespace qorvid::data
