#pragma once

#include "palette/presentation/row_values.h"
#include "state/planner/planner_code.h"
#include "state/planner/planner_search.h"
#include "state/planner/trait_tally.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The planner as the typed values its view binds to.
namespace qorvid::palette {

// A champion or item the planner's field offers.
struct PlannerMatchValue {
    Q_GADGET
    QML_VALUE_TYPE(plannerMatchValue)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool champion MEMBER champion)
    Q_PROPERTY(double cost MEMBER cost)
    Q_PROPERTY(QColor costColor MEMBER costColor)
    Q_PROPERTY(qorvid::palette::ItemIconValue item MEMBER item)
    Q_PROPERTY(bool highlighted MEMBER highlighted)
public:
    QString id;
    QString name;
    bool champion = true;
    double cost = 0;
    QColor costColor;   // a champion's cost color
    ItemIconValue item; // an item's picture; empty for a champion
    bool highlighted = false;

    bool operator==(const PlannerMatchValue&) const = default;
};

// One unit of the board.
struct PlannerUnitValue {
    Q_GADGET
    QML_VALUE_TYPE(plannerUnitValue)
    Q_PROPERTY(QString championId MEMBER championId)
    Q_PROPERTY(QString championName MEMBER championName)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(double cost MEMBER cost)
    Q_PROPERTY(int stars MEMBER stars)
    Q_PROPERTY(QStringList itemIds MEMBER itemIds)
    Q_PROPERTY(QList<qorvid::palette::ItemIconValue> items MEMBER items)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool inCode MEMBER inCode)
    Q_PROPERTY(QString leftOut MEMBER leftOut)
public:
    QString championId;
    QString championName;
    QString englishName;  // beside the name where it differs
    double cost = 1;
    int stars = 1;
    QStringList itemIds;
    QList<ItemIconValue> items;
    bool selected = false;
    bool inCode = true;  // the unit is one of the code's slots
    QString leftOut;     // "not in the code", or what of it the code leaves out ("stars, items not in the code")

    bool operator==(const PlannerUnitValue&) const = default;
};

// One breakpoint of a trait row.
struct PlannerBreakpointValue {
    Q_GADGET
    QML_VALUE_TYPE(plannerBreakpointValue)
    Q_PROPERTY(int minUnits MEMBER minUnits)
    Q_PROPERTY(bool current MEMBER current)
public:
    int minUnits = 0;
    bool current = false;

    bool operator==(const PlannerBreakpointValue&) const = default;
};

// A trait the board counts: "Shurima 3 → 4" in its style's color.
struct PlannerTraitValue {
    Q_GADGET
    QML_VALUE_TYPE(plannerTraitValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString progress MEMBER progress)
    Q_PROPERTY(QString style MEMBER style)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QList<qorvid::palette::PlannerBreakpointValue> breakpoints MEMBER breakpoints)
public:
    QString name;
    int count = 0;
    QString progress; // "3 → 4", or "4" at the last breakpoint
    QString style;    // "bronze", "silver", "gold", "prismatic", "unique", or "" when not active
    QColor color;
    QList<PlannerBreakpointValue> breakpoints;

    bool operator==(const PlannerTraitValue&) const = default;
};

// What makes a row the same row from one update to the next: a match's record, a unit's champion, a
// trait's name.
inline QString plannerMatchKey(const PlannerMatchValue& match) { return match.id; }
inline QString plannerUnitKey(const PlannerUnitValue& unit) { return unit.championId; }
inline QString plannerTraitKey(const PlannerTraitValue& trait) { return trait.name; }

QList<PlannerMatchValue> plannerMatchValues(const std::vector<state::planner::PlannerMatch>& matches, int highlighted,
                                            const state::planner::PlannerCatalog& catalog);
QList<PlannerUnitValue> plannerUnitValues(const state::planner::PlannerBoard& board, const state::planner::PlannerCode& code,
                                          const state::planner::PlannerCatalog& catalog);
QList<PlannerTraitValue> plannerTraitValues(const std::vector<state::planner::TraitCount>& counts);

// The color of a trait style; a muted gray for none.
QColor traitStyleColor(state::planner::TraitStyle style);

// The line under the code: what the game will not get from it, or "" when it holds the whole board.
QString notInCodeLine(const state::planner::PlannerCode& code, const state::planner::PlannerBoard& board);

} // namespace qorvid::palette
