#include "palette/planner/planner_values.h"

#include "data/named_colors.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "data/text_case.h"
#include "services/qt_text.h"

#include <array>

namespace qorvid::palette {

namespace planner = state::planner;
using services::qText;

namespace {

struct StyleColor {
    planner::TraitStyle style;
    std::string_view color;
};

constexpr std::array styleColors{
    StyleColor{planner::TraitStyle::Bronze, colors::orange400},
    StyleColor{planner::TraitStyle::Silver, colors::slate300},
    StyleColor{planner::TraitStyle::Gold, colors::yellow400},
    StyleColor{planner::TraitStyle::Prismatic, colors::cyan300},
    StyleColor{planner::TraitStyle::Unique, colors::purple400},
    StyleColor{planner::TraitStyle::None, colors::slate500},
};

ItemIconValue itemIcon(const data::RecordView& view)
{
    const data::Json& record = *view.record;
    return {qText(data::recordId(record)), qText(data::trimmed(view.name)), qText(data::stringField(record, "imageUrl")),
            view.radiant};
}

} // namespace

QColor traitStyleColor(planner::TraitStyle style)
{
    for (const StyleColor& entry : styleColors)
        if (entry.style == style) return QColor::fromString(qText(entry.color));
    return {};
}

QList<PlannerMatchValue> plannerMatchValues(const std::vector<planner::PlannerMatch>& matches, int highlighted,
                                            const planner::PlannerCatalog& catalog)
{
    QList<PlannerMatchValue> values;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const planner::PlannerMatch& match = matches[i];
        const std::string_view id = data::recordId(*match.view->record);
        PlannerMatchValue value{qText(id), qText(data::trimmed(match.view->name)), match.kind == planner::MatchKind::Champion,
                                0, {}, {}, static_cast<int>(i) == highlighted};
        if (value.champion) {
            if (const planner::PlannerChampion* champion = catalog.champion(id)) value.cost = champion->cost;
            value.costColor = qColor(styles::Color{data::costColor(value.cost)});
        } else {
            value.item = itemIcon(*match.view);
        }
        values.push_back(std::move(value));
    }
    return values;
}

QList<PlannerUnitValue> plannerUnitValues(const planner::PlannerBoard& board, const planner::PlannerCode& code,
                                          const planner::PlannerCatalog& catalog)
{
    QList<PlannerUnitValue> values;
    for (std::size_t index = 0; index < board.units().size(); ++index) {
        const planner::PlannedUnit& unit = board.units()[index];
        const planner::PlannerChampion* champion = catalog.champion(unit.championId);
        PlannerUnitValue value;
        value.championId = qText(unit.championId);
        value.championName = champion ? qText(champion->name) : value.championId;
        if (champion) value.englishName = qText(champion->englishName);
        value.cost = champion ? champion->cost : 1;
        value.stars = unit.stars;
        for (const std::string& id : unit.items) {
            value.itemIds.push_back(qText(id));
            if (const data::RecordView* item = catalog.item(id)) value.items.push_back(itemIcon(*item));
        }
        value.selected = board.selected() == index;
        QStringList parts;
        for (const planner::NotInCode& entry : code.notInCode) {
            if (entry.unit != index) continue;
            if (entry.what == planner::LeftOut::Unit) value.inCode = false;
            else parts.push_back(qText(planner::leftOutName(entry.what)));
        }
        if (!value.inCode) value.leftOut = QStringLiteral("not in the code");
        else if (!parts.isEmpty()) value.leftOut = parts.join(QStringLiteral(", ")) + QStringLiteral(" not in the code");
        values.push_back(std::move(value));
    }
    return values;
}

QList<PlannerTraitValue> plannerTraitValues(const std::vector<planner::TraitCount>& counts)
{
    QList<PlannerTraitValue> values;
    for (const planner::TraitCount& count : counts) {
        PlannerTraitValue value;
        value.name = qText(count.trait->name);
        value.count = count.count;
        const int target = count.next ? count.next : count.current;
        value.progress = count.next ? QStringLiteral("%1 → %2").arg(count.count).arg(target) : QString::number(count.count);
        value.style = qText(planner::traitStyleName(count.style));
        value.color = traitStyleColor(count.style);
        for (const planner::Breakpoint& breakpoint : count.trait->breakpoints)
            value.breakpoints.push_back({breakpoint.minUnits, breakpoint.minUnits == count.current});
        values.push_back(std::move(value));
    }
    return values;
}

QString notInCodeLine(const planner::PlannerCode& code, const planner::PlannerBoard& board)
{
    if (code.notInCode.empty()) return {};
    int units = 0;
    bool stars = false, items = false;
    for (const planner::NotInCode& entry : code.notInCode) {
        units += entry.what == planner::LeftOut::Unit;
        stars = stars || entry.what == planner::LeftOut::Stars;
        items = items || entry.what == planner::LeftOut::Items;
    }
    QStringList parts;
    if (units > 0)
        parts.push_back(QStringLiteral("the game loads %1 of the %2 units").arg(board.units().size() - static_cast<std::size_t>(units)).arg(board.units().size()));
    if (stars) parts.push_back(QStringLiteral("stars"));
    if (items) parts.push_back(QStringLiteral("items"));
    QString line = QStringLiteral("Not in the code: ") + parts.join(QStringLiteral(", "));
    return line;
}

} // namespace qorvid::palette
