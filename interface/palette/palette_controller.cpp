#include "palette/palette_controller.h"

#include "data/record.h"
#include "palette/actions/action_kind.h"
#include "palette/actions/highlighted_record.h"
#include "palette/keys/qt_key_press.h"
#include "palette/presentation/interface_text.h"
#include "palette/results/highlight_moves.h"
#include "palette/rows/row_presenter.h"
#include "palette/search/footer_texts.h"
#include "palette/search/search_chrome.h"
#include "palette/search/tab_bar_styles.h"
#include "services/qt_text.h"
#include "state/console_log.h"
#include "state/host_names.h"
#include "state/onboarding_tasks.h"
#include "palette/planner/planner_controller.h"
#include "state/pasted_team_code.h"
#include "state/scope_suggestions.h"
#include "state/tabs.h"

#include <QCoreApplication>

#include <algorithm>

namespace qorvid::palette {

using services::qText;

namespace {

SearchChipValue chipValue(const std::optional<Chip>& chip)
{
    if (!chip) return {};
    return {.shown = true, .text = QString::fromStdString(chip->text), .fill = QColor(QString::fromStdString(chip->fill)),
            .textColor = QColor(QString::fromStdString(chip->textColor))};
}

std::optional<state::PastedCode> pastedCode(const state::AppSnapshot& state)
{
    return state.data ? state::checkPastedCode(state.query, *state.data) : std::nullopt;
}

} // namespace

PaletteController::PaletteController(Services services, QObject* parent)
    : QObject(parent),
      s_(services),
      actions_(services.actions),
      results_(services.rows),
      placeholder_(services.platformName),
      modifierKey_(qText(state::modifierKeyLabel(services.platformName)))
{
    connect(&placeholder_, &PlaceholderAnimation::textChanged, this, &PaletteController::placeholderChanged);
    placeholder_.setRunning(false); // until a view shows it
    connect(&pointer_, &PointerSuppression::activeChanged, this, &PaletteController::pointerSuppressedChanged);
    subscription_ = s_.store.subscribe([this](const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous) {
        onStoreChanged(next, previous);
    });
    windowToggled_ = s_.host.listen(state::hostEvent::windowToggled, [this](const data::Json&) { windowToggled(); });
    // The "System" row is disabled while the refresh runs.
    connect(&s_.refresh, &DataRefreshModel::runningChanged, this, [this] { rebuild(false); });
    connect(&s_.settings, &SettingsViewModel::clearLocalDataRequested, this, &PaletteController::askClearLocalData);
    rebuild(true);
}

PaletteController::~PaletteController() = default;

// ---- reading the store --------------------------------------------------------------------------------

void PaletteController::onStoreChanged(const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous)
{
    const bool queryChanged = next->query != previous->query;
    if (queryChanged && menu_.isOpen()) menu_.close();
    if (next->selectedItem && !previous->selectedItem) {
        // The detail view takes the whole window: the palette's overlays go.
        menu_.close();
        if (renameTarget_) {
            renameTarget_.reset();
            emit renameChanged();
        }
    }
    placeholder_.setScope(next->searchScope);
    rebuild(queryChanged);
    if (queryChanged) emit this->queryChanged();
    if (!next->selectedItem && previous->selectedItem) emit focusSearchRequested();
}

void PaletteController::rebuild(bool queryChanged)
{
    const state::AppSnapshot& state = *s_.store.state();
    found_ = search_.resultsFor(state);
    ListEntries entries = listEntries({state, found_->lists, menu_.isOpen(), updating(), s_.answers ? s_.answers->answerFor(state) : nullptr});

    std::optional<int> highlight = queryChanged ? std::nullopt : highlight::find(entries, highlightValue_);
    if (!highlight) highlight = highlight::first(entries);
    highlightValue_ = highlight ? entries[static_cast<std::size_t>(*highlight)].value : std::string();

    const QString systemDetail = QCoreApplication::translate("Qorvid", "Last: %1")
                                     .arg(QString::fromStdString(lastUpdateLabel(state.lastUpdate, s_.clock.nowMs())));
    results_.update(std::move(entries), systemDetail);
    results_.setHighlightIndex(highlight.value_or(-1));
    refreshActionsMenu();
    emit viewChanged();
}

QString PaletteController::query() const { return QString::fromStdString(s_.store.state()->query); }

void PaletteController::retranslate()
{
    results_.retranslate();
    emit tabsChanged();
    emit viewChanged();
}

void PaletteController::setQuery(const QString& query)
{
    std::string value = query.toStdString();
    if (value != s_.store.state()->query) s_.store.setQuery(std::move(value));
}

bool PaletteController::walkHistory(const KeyPress& press)
{
    if (!press.alt || press.ctrlOrCmd() || (press.key != Key::Up && press.key != Key::Down)) return false;
    const state::AppSnapshot& state = *s_.store.state();
    const bool older = press.key == Key::Up;
    if (menu_.isOpen() || !history_.takesKey(older, state.query)) return false;
    std::vector<std::string> recent;
    if (state.recentSearches)
        for (const state::RecordPtr& entry : *state.recentSearches) recent.emplace_back(data::recordName(*entry));
    const std::optional<std::string> text = older ? history_.older(recent, state.query) : history_.newer(state.query);
    if (!text) return !recent.empty(); // past the oldest the key does nothing; with no history it moves the list
    if (*text != state.query) s_.store.setQuery(*text);
    return true;
}

QString PaletteController::scope() const { return QString::fromStdString(s_.store.state()->searchScope); }

SearchBadgeValue PaletteController::badge() const
{
    const state::AppSnapshot& state = *s_.store.state();
    const std::optional<SearchBadge> badge = searchBadge(state.query, state.searchScope, pastedCode(state));
    if (!badge) return {};
    return {.chip = chipValue(badge->chip), .keycap = QString::fromStdString(badge->keycap)};
}

FilterBarValue PaletteController::filterBar() const
{
    const state::AppSnapshot& state = *s_.store.state();
    const std::optional<FilterBar> bar = palette::filterBar(state.searchScope, state.activeSubfilter);
    if (!bar) return {};
    return {.shown = true, .scope = chipValue(bar->scope), .subfilter = chipValue(bar->subfilter),
            .clearKeycap = QString::fromStdString(bar->clearKeycap)};
}

QString PaletteController::versionText() const
{
    const state::AppSnapshot& state = *s_.store.state();
    return QString::fromStdString(footerVersionText(state.data.get(), state.lastUpdate, s_.clock.nowMs()));
}

QString PaletteController::versionHover() const
{
    const state::AppSnapshot& state = *s_.store.state();
    return QString::fromStdString(footerVersionHover(state.data.get(), state.lastUpdate));
}

bool PaletteController::actionsAvailable() const
{
    const data::Json* record = highlightedRecord();
    return record && offersActions(*record);
}

bool PaletteController::copyCodeAvailable() const
{
    const data::Json* record = highlightedRecord();
    return record && s_.store.state()->searchScope == state::scope::comps && !teamCodeOf(*record).empty();
}

bool PaletteController::detailOpen() const { return s_.store.state()->selectedItem != nullptr; }

QList<TabValue> PaletteController::tabs() const
{
    QList<TabValue> list;
    for (std::size_t i = 0; i < state::tabs.size(); ++i) {
        const state::Tab& tab = state::tabs[i];
        const TabBarStyle& style = tabBarStyles[i];
        list.append({.id = qText(tab.id),
                     .label = interfaceText(tab.label),
                     .icon = qText(tab.icon),
                     .scope = qText(tab.scope),
                     .number = qText(style.number),
                     .shortcut = QString::fromStdString(tabShortcut(modifierKey_.toStdString(), style.number)),
                     .color = QColor(qText(style.color)),
                     .activeText = QColor(qText(style.activeText))});
    }
    return list;
}

QString PaletteController::renameInitialName() const
{
    return renameTarget_ ? qText(data::recordName(*renameTarget_)) : QString();
}

const data::Json* PaletteController::highlightedRecord() const
{
    return resolveHighlightedRecord(highlightValue_, found_->lists, s_.store.state()->data.get());
}

bool PaletteController::isFavorite(const data::Json& record) const
{
    return palette::isFavorite(s_.store.state()->favorites.get(), data::recordId(record));
}

// ---- keys -----------------------------------------------------------------------------------------------

PaletteKeyContext PaletteController::keyContext() const
{
    const state::AppSnapshot& state = *s_.store.state();
    const data::Json* record = highlightedRecord();
    PaletteKeyContext context;
    context.actionsMenuOpen = menu_.isOpen();
    context.query = state.query;
    context.scope = state.searchScope;
    context.subfilterActive = state.activeSubfilter.has_value();
    context.hasHighlightedRecord = record != nullptr;
    context.highlightedIsCustomComp = record && isCustomComp(*record);
    const ListEntry* entry = highlightedEntry();
    context.highlightedIsAnswer = entry && entry->type == EntryType::Answer;
    context.highlightedHasTeamCode = record && !teamCodeOf(*record).empty();
    context.queryIsPastedCode = pastedCode(state).has_value();
    if (!context.queryIsPastedCode && state.searchScope == state::scope::all) {
        const auto suggestions = state::suggestScopes(state.query);
        if (!suggestions.empty() && suggestions.front().matchesQuery())
            context.namedScope = std::string(suggestions.front().row->scope);
    }
    return context;
}

bool PaletteController::handleKey(int key, int modifiers, quint32 nativeScanCode)
{
    if (detailOpen()) return false;
    const KeyPress press = keyPressOf(key, modifiers, nativeScanCode);
    if (walkHistory(press)) return true;
    const KeyOutcome outcome = handlePaletteKey(keyContext(), press);
    apply(outcome);
    return outcome.consumed;
}

bool PaletteController::handleMenuFilterKey(int key, int modifiers, quint32 nativeScanCode)
{
    if (detailOpen()) return false;
    const KeyOutcome outcome =
        handleActionsFilterKey(keyContext(), keyPressOf(key, modifiers, nativeScanCode));
    apply(outcome);
    return outcome.consumed;
}

bool PaletteController::typesCharacter(int modifiers, const QString& text) const
{
    return !detailOpen() && palette::typesCharacter(modifiers, text);
}

void PaletteController::apply(const KeyOutcome& outcome)
{
    for (const EffectCall& effect : outcome.effects) apply(effect);
}

void PaletteController::apply(const EffectCall& effect)
{
    const ListEntries& entries = results_.entries();
    const int at = results_.highlightIndex();
    const data::Json* record = highlightedRecord();
    switch (effect.effect) {
    case PaletteEffect::SuppressPointer: pointer_.untilPointerMoves(); break;
    case PaletteEffect::SetActiveTab: s_.store.setActiveTab(effect.argument); break;
    case PaletteEffect::CycleTabForward: s_.store.cycleTab(state::TabDirection::forward); break;
    case PaletteEffect::CycleTabBackward: s_.store.cycleTab(state::TabDirection::backward); break;
    case PaletteEffect::CompleteTask: s_.store.completeOnboardingTask(effect.argument); break;
    case PaletteEffect::HighlightNextRow: moveHighlight(highlight::next(entries, at)); break;
    case PaletteEffect::HighlightPreviousRow: moveHighlight(highlight::previous(entries, at)); break;
    case PaletteEffect::HighlightNextGroup: moveHighlight(highlight::nextGroup(entries, at)); break;
    case PaletteEffect::HighlightPreviousGroup: moveHighlight(highlight::previousGroup(entries, at)); break;
    case PaletteEffect::HighlightFirstRow: moveHighlight(highlight::first(entries).value_or(at)); break;
    case PaletteEffect::HighlightLastRow: moveHighlight(highlight::last(entries).value_or(at)); break;
    case PaletteEffect::ActivateHighlightedRow: activate(at); break;
    case PaletteEffect::ActionHighlightNext: menu_.move(1); break;
    case PaletteEffect::ActionHighlightPrevious: menu_.move(-1); break;
    case PaletteEffect::RunHighlightedAction:
        if (const std::optional<ActionId> action = menu_.highlighted()) runAction(*action);
        break;
    case PaletteEffect::ToggleFavorite:
        if (record) actions_.toggleFavorite(*record);
        break;
    case PaletteEffect::OpenActionsMenu: toggleActionsMenu(true); break;
    case PaletteEffect::CloseActionsMenu: toggleActionsMenu(false); break;
    case PaletteEffect::OpenRenameDialog: openRename(); break;
    case PaletteEffect::ConfirmDeleteComp: askDelete(); break;
    case PaletteEffect::CopyTeamCode:
        if (record) actions_.copyTeamCode(*record);
        break;
    case PaletteEffect::CopyAnswer:
        if (const ListEntry* entry = highlightedEntry(); s_.answers && entry && entry->answer && !entry->answer->invalid)
            s_.answers->copy(*entry->answer);
        break;
    case PaletteEffect::SaveTeamCodeAsComp: actions_.saveTeamCode(std::string(s_.store.state()->query)); break;
    case PaletteEffect::OpenPlanner:
        if (!s_.planner) break;
        if (pastedCode(*s_.store.state())) {
            if (s_.planner->openCode(s_.store.state()->query)) s_.store.setQuery({});
        } else {
            s_.planner->openBoard();
        }
        break;
    case PaletteEffect::OpenOnWeb:
        if (record) actions_.openOnWeb(*record);
        break;
    case PaletteEffect::ApplyBestSuggestion: applyBestSuggestion(); break;
    case PaletteEffect::ApplyScopeSuggestion: applyScopeSuggestion(effect.argument, true); break;
    case PaletteEffect::ClearSubfilter: s_.store.setActiveSubfilter(std::nullopt); break;
    case PaletteEffect::SetScopeAll: s_.store.setSearchScope(std::string(state::scope::all)); break;
    case PaletteEffect::ClearQuery: s_.store.setQuery({}); break;
    case PaletteEffect::HideWindow: hideWindow(); break;
    case PaletteEffect::FocusNextSetting: s_.settings.moveFocus(1); break;
    case PaletteEffect::FocusPreviousSetting: s_.settings.moveFocus(-1); break;
    case PaletteEffect::ActivateFocusedSetting: s_.settings.activateFocused(); break;
    }
}

// ---- the list -------------------------------------------------------------------------------------------

void PaletteController::moveHighlight(int index)
{
    const ListEntries& entries = results_.entries();
    if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[static_cast<std::size_t>(index)].selectable())
        return;
    const std::string& value = entries[static_cast<std::size_t>(index)].value;
    if (index == results_.highlightIndex() && value == highlightValue_) return;
    highlightValue_ = value;
    results_.setHighlightIndex(index);
    refreshActionsMenu();
    emit viewChanged();
}

void PaletteController::pointerAt(qreal sceneX, qreal sceneY, int index)
{
    if (pointer_.pointerAt(QPointF(sceneX, sceneY))) moveHighlight(index);
}

void PaletteController::chooseEntry(int index)
{
    const ListEntries& entries = results_.entries();
    if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[static_cast<std::size_t>(index)].selectable())
        return;
    moveHighlight(index);
    activate(index);
}

void PaletteController::activate(int index)
{
    const ListEntries& entries = results_.entries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    const ListEntry entry = entries[static_cast<std::size_t>(index)];
    if (!entry.selectable()) return;
    switch (entry.type) {
    case EntryType::ScopeSuggestion: applyScopeSuggestion(entry.scopeSuggestion->scope, false); break;
    case EntryType::SubfilterSuggestion: applySubfilterSuggestion(*entry.subfilterSuggestion); break;
    case EntryType::SystemUpdate: s_.refresh.start(); break;
    case EntryType::Command: runCommand(entry.command->id); break;
    case EntryType::Category:
        if (entry.category->id == plannerCategoryId) {
            if (s_.planner) s_.planner->openBoard();
        } else {
            s_.store.setSearchScope(std::string(entry.category->id)); // the tab stays
        }
        break;
    case EntryType::BrowserRecord: {
        const data::Json record = *entry.record; // the store's changes may release the listed record
        s_.store.setSelectedItem(state::shareRecord(record));
        s_.store.addRecentSearch(state::recentSearch(std::string(data::recordId(record)), entry.browserType,
                                                     std::string(data::recordName(record)), s_.clock.nowMs()));
        break;
    }
    case EntryType::Record: {
        const data::Json record = *entry.record; // the store's changes may release the listed record
        const RowChoice choice = rowChoice(*entry.kind, record, s_.clock.nowMs());
        if (choice.selectsRecord) s_.store.setSelectedItem(state::shareRecord(record));
        if (choice.recentEntry) s_.store.addRecentSearch(choice.recentEntry);
        if (choice.completesTask) s_.store.completeOnboardingTask(*choice.completesTask);
        if (choice.opens) actions_.openAndHideWindow(choice.opens->url);
        break;
    }
    case EntryType::Answer:
        if (s_.answers) s_.answers->open(entry.answer);
        break;
    default: break;
    }
}

const ListEntry* PaletteController::highlightedEntry() const
{
    const int at = results_.highlightIndex();
    const ListEntries& entries = results_.entries();
    return at >= 0 && at < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(at)] : nullptr;
}

void PaletteController::runCommand(state::PaletteCommandId command)
{
    switch (command) {
    case state::PaletteCommandId::Settings:
    case state::PaletteCommandId::ClearLocalStorage: // its button, in the settings view, asks first
        s_.store.setSearchScope(std::string(state::scope::system));
        break;
    case state::PaletteCommandId::UpdateData: s_.refresh.start(); break;
    case state::PaletteCommandId::Favorites: break; // the home view lists them
    }
    s_.store.setQuery({});
}

void PaletteController::applyScopeSuggestion(std::string_view scope, bool withTab)
{
    if (withTab && state::tabIndex(scope))
        s_.store.setActiveTab(std::string(scope));
    else
        s_.store.setSearchScope(std::string(scope));
    s_.store.setQuery({});
}

void PaletteController::applySubfilterSuggestion(const state::SubfilterSuggestionRow& row)
{
    if (s_.store.state()->searchScope != row.scope) s_.store.setSearchScope(std::string(row.scope));
    s_.store.setActiveSubfilter(row.subfilter);
    s_.store.setQuery({});
}

void PaletteController::applyBestSuggestion()
{
    const std::string query = s_.store.state()->query;
    if (const auto subfilters = state::suggestSubfilters(query); !subfilters.empty())
        applySubfilterSuggestion(*subfilters.front().row);
    else if (const auto scopes = state::suggestScopes(query); !scopes.empty())
        applyScopeSuggestion(scopes.front().row->scope, true);
}

void PaletteController::applyBestScope()
{
    if (const auto scopes = state::suggestScopes(s_.store.state()->query); !scopes.empty())
        applyScopeSuggestion(scopes.front().row->scope, false);
}

void PaletteController::chooseTab(const QString& id)
{
    s_.store.setActiveTab(id.toStdString());
    s_.store.completeOnboardingTask(state::task::useTabs);
}

void PaletteController::clearFilter()
{
    if (s_.store.state()->activeSubfilter)
        s_.store.setActiveSubfilter(std::nullopt);
    else
        s_.store.setSearchScope(std::string(state::scope::all));
}

void PaletteController::hideWindow()
{
    s_.host.invoke(state::hostCommand::hideWindow, data::Json::object(), [](state::HostBridge::Reply reply) {
        if (!reply.ok()) state::logToConsole("[App] Failed to hide the window: " + reply.error());
    });
}

void PaletteController::placeholderShown(bool shown)
{
    placeholderViews_ = std::max(0, placeholderViews_ + (shown ? 1 : -1));
    if (placeholder_.isRunning() == (placeholderViews_ > 0)) return;
    placeholder_.setRunning(placeholderViews_ > 0);
    emit placeholderChanged();
}

void PaletteController::windowToggled()
{
    pointer_.briefly();
    emit viewChanged(); // the footer's last-update label is relative to now
}

// ---- record actions -------------------------------------------------------------------------------------

void PaletteController::copyTeamCode()
{
    if (const data::Json* record = highlightedRecord()) actions_.copyTeamCode(*record);
}

void PaletteController::openActionsMenu()
{
    if (menu_.isOpen() || !highlightedRecord()) return;
    toggleActionsMenu(true);
    s_.store.completeOnboardingTask(state::task::useActions);
}

void PaletteController::closeActionsMenu() { toggleActionsMenu(false); }

void PaletteController::toggleActionsMenu(bool open)
{
    const data::Json* record = highlightedRecord();
    if (open == menu_.isOpen() || (open && !record)) return;
    if (open)
        menu_.open(actionEntries(*record, isFavorite(*record), modifierKey_.toStdString()),
                   std::string(data::recordName(*record)));
    else
        menu_.close();
    rebuild(false); // the "System" row is listed only while the menu is closed
    // The palette's keys work on the menu from the search field, whichever way the menu opened.
    emit focusSearchRequested();
}

void PaletteController::refreshActionsMenu()
{
    if (!menu_.isOpen()) return;
    const data::Json* record = highlightedRecord();
    if (!record) {
        menu_.close();
        emit focusSearchRequested();
        return;
    }
    menu_.refresh(actionEntries(*record, isFavorite(*record), modifierKey_.toStdString()),
                  std::string(data::recordName(*record)));
}

void PaletteController::runAction(int index)
{
    menu_.setHighlightIndex(index);
    if (const std::optional<ActionId> action = menu_.entryAt(index)) runAction(*action);
}

void PaletteController::runAction(ActionId action)
{
    const data::Json* record = highlightedRecord();
    if (!record) return;
    const data::Json chosen = *record; // running the action may release the listed record
    switch (action) {
    case ActionId::ToggleFavorite: actions_.toggleFavorite(chosen); break;
    case ActionId::OpenInBrowser: actions_.openOnWeb(chosen); break;
    case ActionId::CopyTeamCode: actions_.copyTeamCode(chosen); break;
    case ActionId::RenameComp: openRename(); break;
    case ActionId::DeleteComp: askDelete(); return; // the menu stays open until the question is answered
    case ActionId::AddToPlanner:
        if (s_.planner) s_.planner->openWithChampion(data::recordId(chosen));
        break;
    case ActionId::EditInPlanner:
        if (s_.planner) s_.planner->openComp(chosen);
        break;
    }
    toggleActionsMenu(false);
}

void PaletteController::openRename()
{
    const data::Json* record = highlightedRecord();
    if (!record || !isCustomComp(*record)) return;
    renameTarget_ = *record;
    emit renameChanged();
}

bool PaletteController::renameAllowed(const QString& name) const { return !name.trimmed().isEmpty(); }

void PaletteController::confirmRename(const QString& name)
{
    if (!renameTarget_ || !renameAllowed(name)) return;
    const data::Json target = std::move(*renameTarget_);
    renameTarget_.reset();
    emit renameChanged();
    actions_.renameComp(target, name.toStdString());
}

void PaletteController::cancelRename()
{
    if (!renameTarget_) return;
    renameTarget_.reset();
    emit renameChanged();
    emit focusSearchRequested();
}

void PaletteController::askDelete()
{
    const data::Json* record = highlightedRecord();
    if (!record || !isCustomComp(*record)) return;
    question_ = PendingQuestion{*record};
    emit questionRequested(deleteCompQuestion(data::recordName(*record)));
}

void PaletteController::askClearLocalData()
{
    question_ = PendingQuestion{};
    emit questionRequested(clearLocalDataQuestion());
}

void PaletteController::answerQuestion(bool accepted)
{
    if (!question_) return;
    const PendingQuestion asked = std::move(*question_);
    question_.reset();
    if (!accepted) return;
    if (asked.deleteTarget) {
        actions_.deleteComp(*asked.deleteTarget);
        toggleActionsMenu(false);
    } else {
        s_.settings.clearLocalData();
    }
}

} // namespace qorvid::palette
