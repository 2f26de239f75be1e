#pragma once

#include "palette/actions/actions_menu_model.h"
#include "palette/actions/question.h"
#include "palette/answers/answer_presenter.h"
#include "palette/actions/record_actions.h"
#include "palette/keys/palette_keys.h"
#include "palette/results/result_list_model.h"
#include "palette/search/data_refresh_model.h"
#include "palette/search/placeholder_animation.h"
#include "palette/search/pointer_suppression.h"
#include "palette/search/query_history.h"
#include "palette/search/search_chrome_values.h"
#include "palette/settings/settings_view_model.h"
#include "state/app_store.h"
#include "state/clock.h"
#include "state/host_bridge.h"
#include "state/scoped_search.h"

#include <QObject>
#include <QString>
#include <QList>

#include <memory>
#include <optional>

namespace qorvid::palette {

class PlannerController;

// The palette in list mode as its views see it: the search row, the filter bar, the result list with
// its one highlighted row, the footer, the actions menu and the rename dialog. It reads the AppStore and
// the scoped search, runs the keyboard map's effects, and changes the store through its actions only.
class PaletteController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString scope READ scope NOTIFY viewChanged)
    Q_PROPERTY(qorvid::palette::SearchBadgeValue badge READ badge NOTIFY viewChanged)
    Q_PROPERTY(qorvid::palette::FilterBarValue filterBar READ filterBar NOTIFY viewChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY viewChanged)
    Q_PROPERTY(QString versionHover READ versionHover NOTIFY viewChanged)
    Q_PROPERTY(bool actionsAvailable READ actionsAvailable NOTIFY viewChanged)
    Q_PROPERTY(bool copyCodeAvailable READ copyCodeAvailable NOTIFY viewChanged)
    Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY viewChanged)
    // Read again only when the interface's language changes: a new list rebuilds the tab bar.
    Q_PROPERTY(QList<qorvid::palette::TabValue> tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(QString modifierKey READ modifierKey CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool placeholderRunning READ placeholderRunning NOTIFY placeholderChanged)
    Q_PROPERTY(bool pointerSuppressed READ pointerSuppressed NOTIFY pointerSuppressedChanged)
    Q_PROPERTY(qorvid::palette::ResultListModel* results READ results CONSTANT)
    Q_PROPERTY(qorvid::palette::ActionsMenuModel* actionsMenu READ actionsMenu CONSTANT)
    Q_PROPERTY(bool renameOpen READ renameOpen NOTIFY renameChanged)
    Q_PROPERTY(QString renameInitialName READ renameInitialName NOTIFY renameChanged)

public:
    struct Services {
        state::AppStore& store;
        state::HostBridge& host;
        RecordActions& actions;
        const RowServices& rows;
        const state::Clock& clock;
        DataRefreshModel& refresh;
        SettingsViewModel& settings;
        std::string_view platformName;
        AnswerPresenter* answers = nullptr; // the answer row and its detail view; none: no answers
        PlannerController* planner = nullptr; // the team planner; none: no planner
    };

    explicit PaletteController(Services services, QObject* parent = nullptr);
    ~PaletteController() override;

    QString query() const;
    void setQuery(const QString& query);
    QString scope() const;
    SearchBadgeValue badge() const;
    FilterBarValue filterBar() const;
    QString versionText() const;
    QString versionHover() const;
    bool actionsAvailable() const;
    bool copyCodeAvailable() const;
    bool updating() const { return s_.refresh.running(); }
    bool detailOpen() const;
    QList<TabValue> tabs() const;
    QString modifierKey() const { return modifierKey_; }
    QString placeholder() const { return placeholder_.text(); }
    // The placeholder's steps run only while a view shows the placeholder in a visible window: each view
    // tells when it starts (true) and stops (false) showing it.
    bool placeholderRunning() const { return placeholder_.isRunning(); }
    Q_INVOKABLE void placeholderShown(bool shown);
    // The interface's language changed: the texts made here are read again.
    void retranslate();
    bool pointerSuppressed() const { return pointer_.active(); }
    ResultListModel* results() { return &results_; }
    ActionsMenuModel* actionsMenu() { return &menu_; }
    bool renameOpen() const { return renameTarget_.has_value(); }
    QString renameInitialName() const;

    // A key pressed in the search field or the list, in the actions menu's filter field; true when the
    // palette handled it (the field must not).
    Q_INVOKABLE bool handleKey(int key, int modifiers, quint32 nativeScanCode);
    Q_INVOKABLE bool handleMenuFilterKey(int key, int modifiers, quint32 nativeScanCode);
    // Whether a key typed outside every text field types a character for the search field.
    Q_INVOKABLE bool typesCharacter(int modifiers, const QString& text) const;

    // The pointer over the list, over the entry at `index` (-1 for none): a movement ends the pointer's
    // suppression and highlights the row under it; items moving under a resting pointer highlight nothing.
    Q_INVOKABLE void pointerAt(qreal sceneX, qreal sceneY, int index);
    // A click on an entry: highlights and activates it.
    Q_INVOKABLE void chooseEntry(int index);

    Q_INVOKABLE void chooseTab(const QString& id);
    Q_INVOKABLE void clearFilter();
    Q_INVOKABLE void applyBestScope();
    Q_INVOKABLE void hideWindow();
    Q_INVOKABLE void openActionsMenu();
    Q_INVOKABLE void closeActionsMenu();
    Q_INVOKABLE void runAction(int index);
    Q_INVOKABLE void copyTeamCode();

    Q_INVOKABLE bool renameAllowed(const QString& name) const;
    Q_INVOKABLE void confirmRename(const QString& name);
    Q_INVOKABLE void cancelRename();
    // The answer to the question last asked (questionRequested).
    Q_INVOKABLE void answerQuestion(bool accepted);

    // The host's "window-toggled": the hotkey showed the window.
    void windowToggled();

    // The record the highlighted row denotes, if any.
    const data::Json* highlightedRecord() const;

signals:
    void queryChanged();
    void viewChanged();
    void tabsChanged();
    void placeholderChanged();
    void pointerSuppressedChanged();
    void renameChanged();
    // The view asks the question; the answer comes back through answerQuestion.
    void questionRequested(const qorvid::palette::QuestionValue& question);
    // The search field takes the focus (the detail view closed, the menu opened or closed).
    void focusSearchRequested();

private:
    void onStoreChanged(const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous);
    void rebuild(bool queryChanged);
    // Alt+Up / Alt+Down as a walk through the recent searches (query_history.h); false when they are
    // the list's keys instead.
    bool walkHistory(const KeyPress& press);
    void apply(const KeyOutcome& outcome);
    void apply(const EffectCall& effect);
    PaletteKeyContext keyContext() const;
    void moveHighlight(int index);
    void activate(int index);
    void runCommand(state::PaletteCommandId command);
    void applyScopeSuggestion(std::string_view scope, bool withTab);
    void applySubfilterSuggestion(const state::SubfilterSuggestionRow& row);
    void applyBestSuggestion();
    void toggleActionsMenu(bool open);
    void refreshActionsMenu();
    void runAction(ActionId action);
    void openRename();
    void askDelete();
    void askClearLocalData();
    bool isFavorite(const data::Json& record) const;
    const ListEntry* highlightedEntry() const;

    Services s_;
    RecordActions& actions_;
    state::ScopedSearch search_;
    state::ScopedSearchResultsPtr found_;
    ResultListModel results_;
    ActionsMenuModel menu_;
    PointerSuppression pointer_;
    QueryHistory history_;
    PlaceholderAnimation placeholder_;
    int placeholderViews_ = 0; // the views showing the placeholder
    QString modifierKey_;
    std::string highlightValue_;
    std::optional<data::Json> renameTarget_;
    // The question waiting for its answer: deleting this comp, or (no target) erasing the local data.
    struct PendingQuestion {
        std::optional<data::Json> deleteTarget;
    };
    std::optional<PendingQuestion> question_;
    state::StoreSubscription subscription_;
    std::unique_ptr<state::HostBridge::Subscription> windowToggled_;
};

} // namespace qorvid::palette
