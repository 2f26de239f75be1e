#include "palette/planner/planner_controller.h"

#include "data/record.h"
#include "palette/actions/custom_comp_name.h"
#include "palette/keys/qt_key_press.h"
#include "palette/planner/planner_keys.h"
#include "services/qt_text.h"
#include "state/onboarding_tasks.h"
#include "state/planner/planner_comp.h"
#include "state/planner/planner_search.h"
#include "state/planner/trait_tally.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace qorvid::palette {

namespace planner = state::planner;
using services::qText;

namespace {

// The field lists this many champions and items at most: enough to pick from, short enough to read.
constexpr std::size_t maxMatches = 6;

state::Notification notice(state::Notification::Kind kind, std::string title, std::string description = {})
{
    state::Notification notification;
    notification.kind = kind;
    notification.title = std::move(title);
    notification.description = std::move(description);
    return notification;
}

} // namespace

PlannerController::PlannerController(Services services, QObject* parent)
    : QObject(parent), s_(services), matches_(plannerMatchKey, this), units_(plannerUnitKey, this),
      traits_(plannerTraitKey, this), oneMore_(plannerTraitKey, this), modifierKey_(qText(state::modifierKeyLabel(services.platformName)))
{
    // A new set makes the board's champions and items mean something else: the planner starts over.
    subscription_ = s_.store.subscribe([this](const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous) {
        if (next->data == previous->data || !catalog_) return;
        catalog_.reset();
        board_.clear();
        compId_.reset();
        compName_.clear();
        if (open_) edited(true);
    });
}

PlannerController::~PlannerController() = default;

const planner::PlannerCatalog* PlannerController::catalog()
{
    if (!catalog_ && s_.store.state()->data) catalog_ = std::make_unique<planner::PlannerCatalog>(s_.store.state()->data);
    return catalog_.get();
}

QString PlannerController::title() const
{
    return compName_.empty() ? QStringLiteral("Team Planner") : QStringLiteral("Team Planner · ") + qText(compName_);
}

QString PlannerController::countText() const
{
    return QStringLiteral("%1 / %2 units").arg(board_.units().size()).arg(planner::maxBoardUnits);
}

QString PlannerController::code() const { return board_.units().empty() ? QString() : qText(code_.code); }

void PlannerController::show()
{
    if (!catalog()) return;
    edited(true);
    if (!open_) {
        open_ = true;
        emit openChanged();
    }
}

void PlannerController::openBoard() { show(); }

void PlannerController::openWithChampion(std::string_view championId)
{
    if (!catalog() || !catalog_->champion(championId)) return;
    if (!board_.add(std::string(championId)))
        s_.notifier.notify(notice(state::Notification::Kind::Error, "The board is full"));
    show();
}

void PlannerController::openComp(const data::Json& comp)
{
    if (!catalog()) return;
    board_ = planner::boardOfComp(comp, *catalog_);
    const std::string_view id = data::recordId(comp);
    if (id.starts_with(state::customCompIdPrefix)) {
        compId_ = std::string(id);
        compName_ = std::string(data::recordName(comp));
    } else {
        compId_.reset();
        compName_.clear();
    }
    setQuery({});
    show();
}

bool PlannerController::openCode(std::string_view code)
{
    if (!catalog()) return false;
    data::Result<planner::PlannerBoard> board = planner::boardFromCode(code, *catalog_);
    if (!board) {
        s_.notifier.notify(notice(state::Notification::Kind::Error, board.error()));
        return false;
    }
    board_ = std::move(board).value();
    compId_.reset();
    compName_.clear();
    setQuery({});
    show();
    return true;
}

void PlannerController::setQuery(const QString& query)
{
    if (query == query_) return;
    query_ = query;
    highlight_ = 0;
    emit queryChanged();
    refreshMatches();
}

void PlannerController::refreshMatches()
{
    found_ = catalog() ? planner::plannerMatches(query_.toStdString(), *catalog_, maxMatches) : std::vector<planner::PlannerMatch>{};
    if (highlight_ >= static_cast<int>(found_.size())) highlight_ = 0;
    matches_.update(catalog_ ? plannerMatchValues(found_, highlight_, *catalog_) : QList<PlannerMatchValue>{});
}

void PlannerController::edited(bool changed)
{
    if (!changed || !catalog()) return;
    code_ = planner::encodeBoard(board_, *catalog_);
    const planner::TraitTally tally = planner::tallyTraits(board_, *catalog_);
    units_.update(plannerUnitValues(board_, code_, *catalog_));
    traits_.update(plannerTraitValues(tally.active));
    oneMore_.update(plannerTraitValues(tally.oneMore));
    notInCode_ = notInCodeLine(code_, board_);
    emit boardChanged();
}

void PlannerController::addMatch(int index)
{
    if (index < 0 || index >= static_cast<int>(found_.size())) return;
    const planner::PlannerMatch match = found_[static_cast<std::size_t>(index)];
    const std::string id(data::recordId(*match.view->record));
    if (match.kind == planner::MatchKind::Champion) {
        if (!board_.add(id)) {
            s_.notifier.notify(notice(state::Notification::Kind::Error, "The board is full",
                                      "It holds " + std::to_string(planner::maxBoardUnits) + " units"));
            return;
        }
    } else if (!board_.selectedUnit()) {
        s_.notifier.notify(notice(state::Notification::Kind::Error, "Add a champion first", "Items go to the selected unit"));
        return;
    } else if (!board_.addItem(id)) {
        s_.notifier.notify(notice(state::Notification::Kind::Error, "A unit holds three items"));
        return;
    }
    edited(true);
    setQuery({});
}

bool PlannerController::handleKey(int key, int modifiers, quint32 nativeScanCode)
{
    const KeyPress press = keyPressOf(key, modifiers, nativeScanCode);
    const PlannerAction action = plannerKeyAction({query_.isEmpty(), !found_.empty()}, press);
    using A = PlannerAction;
    const int matches = static_cast<int>(found_.size());
    switch (action) {
    case A::None: return false;
    case A::Consume: return true;
    case A::AddMatch: addMatch(highlight_); return true;
    case A::NextMatch:
    case A::PreviousMatch:
        if (matches > 0) {
            highlight_ = (highlight_ + (action == A::NextMatch ? 1 : matches - 1)) % matches;
            matches_.update(plannerMatchValues(found_, highlight_, *catalog_));
        }
        return true;
    case A::RemoveLast: edited(board_.removeLast()); return true;
    case A::RemoveSelected: edited(board_.removeSelected()); return true;
    case A::RemoveLastItem: edited(board_.removeLastItem()); return true;
    case A::SelectLeft: edited(board_.moveSelection(planner::Direction::Left)); return true;
    case A::SelectRight: edited(board_.moveSelection(planner::Direction::Right)); return true;
    case A::SelectUp: edited(board_.moveSelection(planner::Direction::Up)); return true;
    case A::SelectDown: edited(board_.moveSelection(planner::Direction::Down)); return true;
    case A::OneStar: edited(board_.setStars(1)); return true;
    case A::TwoStars: edited(board_.setStars(2)); return true;
    case A::ThreeStars: edited(board_.setStars(3)); return true;
    case A::CopyCode: copyCode(); return true;
    case A::Save: save(); return true;
    case A::ClearField: setQuery({}); return true;
    case A::Close: close(); return true;
    case A::HideWindow: emit hideRequested(); return true;
    }
    return false;
}

void PlannerController::chooseMatch(int index) { addMatch(index); }

void PlannerController::selectUnit(int index)
{
    if (index >= 0) edited(board_.select(static_cast<std::size_t>(index)));
}

void PlannerController::removeUnit(int index)
{
    if (index >= 0) edited(board_.removeAt(static_cast<std::size_t>(index)));
}

void PlannerController::removeItem(int unit, int item)
{
    if (unit >= 0 && item >= 0) edited(board_.removeItem(static_cast<std::size_t>(unit), static_cast<std::size_t>(item)));
}

void PlannerController::moveUnit(int from, int to)
{
    if (from >= 0 && to >= 0) edited(board_.moveUnit(static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
}

void PlannerController::copyCode()
{
    if (board_.units().empty()) {
        s_.notifier.notify(notice(state::Notification::Kind::Error, "Nothing to copy", "Add a champion first"));
        return;
    }
    QGuiApplication::clipboard()->setText(qText(code_.code));
    s_.notifier.notify(notice(state::Notification::Kind::Success, "Team code copied to clipboard!", notInCode_.toStdString()));
    s_.store.completeOnboardingTask(state::task::copyLoadout);
}

void PlannerController::save()
{
    if (!catalog()) return;
    if (board_.units().empty()) {
        s_.notifier.notify(notice(state::Notification::Kind::Error, "Nothing to save", "Add a champion first"));
        return;
    }
    const state::AppSnapshot& state = *s_.store.state();
    const auto saved = std::find_if(state.customComps->begin(), state.customComps->end(),
                                    [&](const state::RecordPtr& comp) { return compId_ && data::recordId(*comp) == *compId_; });
    if (saved != state.customComps->end()) {
        const long long created = static_cast<long long>(data::numberField(**saved, "timestamp").value_or(0));
        s_.store.replaceCustomComp(planner::plannedComp(*compId_, compName_, board_, *catalog_, created));
        s_.notifier.notify(notice(state::Notification::Kind::Success, "Saved \"" + compName_ + "\""));
        return;
    }
    const long long now = s_.clock.nowMs();
    compId_ = std::string(state::customCompIdPrefix) + std::to_string(now);
    compName_ = unusedCompName(customCompName(now), *state.customComps);
    s_.store.addCustomComp(planner::plannedComp(*compId_, compName_, board_, *catalog_, now));
    s_.notifier.notify(notice(state::Notification::Kind::Success, "Added \"" + compName_ + "\""));
    emit boardChanged(); // the title names the comp now
}

void PlannerController::close()
{
    if (!open_) return;
    open_ = false;
    setQuery({});
    emit openChanged();
}

} // namespace qorvid::palette
