#include "state/planner/planner_catalog.h"

#include "data/english_name.h"
#include "data/record.h"
#include "data/team_planner_codes.h"
#include "data/text_case.h"

#include <algorithm>
#include <cctype>

namespace qorvid::state::planner {

namespace {

constexpr std::string_view emblemInfix = "_item_";
constexpr std::string_view emblemSuffix = "emblemitem";
constexpr std::string_view teamUpInfix = "teamup_";

std::vector<Breakpoint> breakpointsOf(const data::Json& trait)
{
    std::vector<Breakpoint> breakpoints;
    const data::Json* effects = data::listField(trait, "effects");
    if (!effects) return breakpoints;
    for (const data::Json& effect : *effects) {
        if (!effect.is_object()) continue;
        const int minUnits = static_cast<int>(data::numberField(effect, "minUnits").value_or(0));
        if (minUnits <= 0) continue;
        const TraitStyle style = traitStyleOf(static_cast<int>(data::numberField(effect, "style").value_or(0)));
        // Two effects from the same count: the later one is the one the game shows.
        const auto same = std::find_if(breakpoints.begin(), breakpoints.end(), [&](const Breakpoint& b) { return b.minUnits == minUnits; });
        if (same != breakpoints.end()) same->style = style;
        else breakpoints.push_back({minUnits, style});
    }
    std::sort(breakpoints.begin(), breakpoints.end(), [](const Breakpoint& a, const Breakpoint& b) { return a.minUnits < b.minUnits; });
    return breakpoints;
}

// The part of a champion id after its set prefix ("tft16_jarvaniv" -> "jarvaniv").
std::string_view unprefixed(std::string_view id)
{
    const std::size_t underscore = id.find('_');
    return underscore == std::string_view::npos ? id : id.substr(underscore + 1);
}

} // namespace

std::string emblemTraitKey(std::string_view itemId)
{
    const std::string lower = data::toLower(itemId);
    const std::size_t infix = lower.find(emblemInfix);
    if (infix == std::string::npos || !std::string_view(lower).ends_with(emblemSuffix)) return {};
    const std::size_t start = infix + emblemInfix.size();
    if (lower.size() <= start + emblemSuffix.size()) return {};
    return lower.substr(start, lower.size() - emblemSuffix.size() - start);
}

std::vector<std::string> teamUpWords(std::string_view traitId)
{
    const std::string lower = data::toLower(traitId);
    const std::size_t infix = lower.find(teamUpInfix);
    if (infix == std::string::npos) return {};
    std::vector<std::string> words;
    for (const char c : traitId.substr(infix + teamUpInfix.size())) {
        if (std::isupper(static_cast<unsigned char>(c)) || words.empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

PlannerCatalog::PlannerCatalog(data::SetDataPtr data) : data_(std::move(data))
{
    std::unordered_map<const data::Json*, std::size_t> traitIndex;
    for (const data::RecordView& view : data_->traits()) {
        const data::Json& trait = *view.record;
        traitIndex.emplace(&trait, traits_.size());
        traits_.push_back({std::string(data::recordId(trait)), std::string(data::trimmed(view.name)),
                           std::string(data::stringField(trait, "type")), breakpointsOf(trait), {}});
    }
    for (const data::RecordView& view : data_->champions()) {
        const data::Json& record = *view.record;
        if (!data::isShopChampion(record)) continue;
        PlannerChampion champion{std::string(data::recordId(record)), std::string(data::trimmed(view.name)),
                                 std::string(data::secondNameOf(record)),
                                 static_cast<int>(data::numberField(record, "cost").value_or(0)),
                                 data::teamPlannerCodeOf(record), {}};
        if (const data::Json* keys = data::listField(record, "traits"))
            for (const data::Json& key : *keys)
                if (key.is_string())
                    if (const data::Json* trait = data_->traitOfKey(key.get_ref<const std::string&>()))
                        champion.traits.push_back(traitIndex.at(trait));
        if (champion.id.empty() || championById_.contains(champion.id)) continue;
        championById_.emplace(champion.id, champions_.size());
        if (champion.plannerCode) championByCode_.emplace(*champion.plannerCode, champions_.size());
        championViews_.push_back(&view);
        champions_.push_back(std::move(champion));
    }
    for (std::size_t index = 0; index < traits_.size(); ++index) {
        const std::vector<std::string> words = teamUpWords(traits_[index].id);
        if (words.empty()) continue;
        for (const std::string& word : words) {
            const auto member = std::find_if(champions_.begin(), champions_.end(), [&](const PlannerChampion& c) {
                return data::toLower(unprefixed(c.id)).starts_with(word);
            });
            if (member != champions_.end()) traits_[index].teamUpMembers.push_back(member->id);
        }
        teamUps_.push_back(index);
    }
    for (const data::RecordView& view : data_->items()) {
        const std::string id(data::recordId(*view.record));
        if (id.empty() || itemById_.contains(id)) continue;
        itemById_.emplace(id, &view);
        itemViews_.push_back(&view);
        const std::string key = emblemTraitKey(id);
        if (key.empty()) continue;
        if (const data::Json* trait = data_->traitOfKey(key)) {
            emblemTraits_.emplace(id, traitIndex.at(trait));
            continue;
        }
        // Some emblems are named after the trait's shown name rather than its id ("Ixtal" for Explorer).
        const auto named = std::find_if(traits_.begin(), traits_.end(), [&](const PlannerTrait& t) { return data::toLower(t.name) == key; });
        if (named != traits_.end()) emblemTraits_.emplace(id, static_cast<std::size_t>(named - traits_.begin()));
    }
}

const PlannerChampion* PlannerCatalog::champion(std::string_view id) const
{
    const auto found = championById_.find(std::string(id));
    return found == championById_.end() ? nullptr : &champions_[found->second];
}

const PlannerChampion* PlannerCatalog::championByCode(int plannerCode) const
{
    const auto found = championByCode_.find(plannerCode);
    return found == championByCode_.end() ? nullptr : &champions_[found->second];
}

const data::RecordView* PlannerCatalog::item(std::string_view id) const
{
    const auto found = itemById_.find(std::string(id));
    return found == itemById_.end() ? nullptr : found->second;
}

std::optional<std::size_t> PlannerCatalog::emblemTrait(std::string_view itemId) const
{
    const auto found = emblemTraits_.find(std::string(itemId));
    if (found == emblemTraits_.end()) return std::nullopt;
    return found->second;
}

std::string PlannerCatalog::setSuffix() const { return "TFTSet" + std::to_string(data_->setNumber()); }

} // namespace qorvid::state::planner
