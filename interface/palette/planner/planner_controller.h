#pragma once

#include "palette/planner/gadget_list_model.h"
#include "palette/planner/planner_values.h"
#include "state/app_store.h"
#include "state/clock.h"
#include "state/notifications.h"
#include "state/planner/planner_board.h"
#include "state/planner/planner_catalog.h"
#include "state/planner/planner_code.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace qorvid::palette {

// The team planner over the palette: the board being planned, the field that types champions and items
// into it, its live traits and its code, and saving it as a comp of the player's own. It reads the set
// data and the saved comps from the AppStore and changes the store through its actions only.
class PlannerController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(QString title READ title NOTIFY boardChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY boardChanged)
    // Row models: a change to the board updates only the rows it changes, so the tiles that stay stay.
    Q_PROPERTY(qorvid::palette::GadgetListModel* matches READ matchModel CONSTANT)
    Q_PROPERTY(qorvid::palette::GadgetListModel* units READ unitModel CONSTANT)
    Q_PROPERTY(qorvid::palette::GadgetListModel* traits READ traitModel CONSTANT)
    Q_PROPERTY(qorvid::palette::GadgetListModel* oneMore READ oneMoreModel CONSTANT)
    Q_PROPERTY(QString code READ code NOTIFY boardChanged)
    Q_PROPERTY(QString notInCode READ notInCode NOTIFY boardChanged)
    Q_PROPERTY(QString modifierKey READ modifierKey CONSTANT)
public:
    struct Services {
        state::AppStore& store;
        state::Notifier& notifier;
        const state::Clock& clock;
        std::string_view platformName;
    };

    explicit PlannerController(Services services, QObject* parent = nullptr);
    ~PlannerController() override;

    bool isOpen() const { return open_; }
    QString query() const { return query_; }
    QString title() const;
    QString countText() const;
    GadgetListModel* matchModel() { return &matches_; }
    GadgetListModel* unitModel() { return &units_; }
    GadgetListModel* traitModel() { return &traits_; }
    GadgetListModel* oneMoreModel() { return &oneMore_; }
    QString code() const;
    QString notInCode() const { return notInCode_; }
    QString modifierKey() const { return modifierKey_; }
    const state::planner::PlannerBoard& board() const { return board_; }

    // Ways in: the board as it was left; that board with a champion added; a comp's board (a comp of
    // the player's own is saved back in place, any other comp as a new one); a pasted code's board (a
    // code that cannot be opened is refused with the reason, and the planner stays closed).
    void openBoard();
    void openWithChampion(std::string_view championId);
    void openComp(const data::Json& comp);
    bool openCode(std::string_view code);

    Q_INVOKABLE void setQuery(const QString& query);
    // A key in the planner's field; true when the planner handled it (the field must not).
    Q_INVOKABLE bool handleKey(int key, int modifiers, quint32 nativeScanCode);
    Q_INVOKABLE void chooseMatch(int index);
    Q_INVOKABLE void selectUnit(int index);
    Q_INVOKABLE void removeUnit(int index);
    Q_INVOKABLE void removeItem(int unit, int item);
    Q_INVOKABLE void moveUnit(int from, int to);
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

signals:
    void openChanged();
    void queryChanged();
    void boardChanged();
    // The window hides (as {mod}+W does in the palette).
    void hideRequested();

private:
    const state::planner::PlannerCatalog* catalog();
    void show();
    void edited(bool changed);
    void refreshMatches();
    void addMatch(int index);

    Services s_;
    std::unique_ptr<state::planner::PlannerCatalog> catalog_;
    state::planner::PlannerBoard board_;
    std::optional<std::string> compId_; // the comp of the player's own being edited
    std::string compName_;
    bool open_ = false;
    QString query_;
    std::vector<state::planner::PlannerMatch> found_;
    int highlight_ = 0;
    state::planner::PlannerCode code_;
    ValueListModel<PlannerMatchValue> matches_;
    ValueListModel<PlannerUnitValue> units_;
    ValueListModel<PlannerTraitValue> traits_, oneMore_;
    QString notInCode_;
    QString modifierKey_;
    state::StoreSubscription subscription_;
};

} // namespace qorvid::palette
