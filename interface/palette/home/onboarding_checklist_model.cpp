/*
 * Rebuilds the checklist card from the store's snapshot and signals the view once for a change in
 * what it shows. The constructor and the subscription both lead to onStoreChanged, which refreshes
 * the summary and the two line models, clears the flags when the home view goes away and may start
 * a celebration. A scheduled endCelebration ends it. Completing or dismissing a task goes to the
 * store alone, and the card follows through the subscription.
 */
#include "palette/home/onboarding_checklist_model.h"

#include <tuple>

namespace qorvid::palette {

OnboardingChecklistModel::OnboardingChecklistModel(Services services, QObject* parent)
    : QObject(parent), s_(services)
{
    // subscription_ is the last member of the class, so it is destroyed before the members this
    // callback uses.
    subscription_ = s_.store.subscribe([this](const state::AppSnapshotPtr&, const state::AppSnapshotPtr&) {
        onStoreChanged();
    });
    onStoreChanged();
}

QString OnboardingChecklistModel::display() const
{
    switch (displayed()) {
    case ChecklistDisplay::Nothing: return QStringLiteral("nothing");
    case ChecklistDisplay::Celebration: return QStringLiteral("celebration");
    case ChecklistDisplay::Checklist: return QStringLiteral("checklist");
    }
    return {};
}

ChecklistDisplay OnboardingChecklistModel::displayed() const { return checklistDisplay(summary_, celebrating_); }

void OnboardingChecklistModel::onStoreChanged()
{
    // The card's bindings re-evaluate only when something they show changed, not on every keystroke.
    const auto shown = [this] {
        return std::tuple(displayed(), doneCount(), visibleCount(), progress(), expanded_, onScreen_);
    };
    // Must be taken before the members change below, or the comparison at the end would find no
    // difference.
    const auto before = shown();
    const state::AppSnapshot& state = *s_.store.state();
    summary_ = summarizeChecklist(*state.onboardingTasks);
    const bool onScreen = homeViewShown(state);
    // Only the step from shown to hidden clears the flags. A celebration cut short here leaves its
    // timer running, which then finds celebrating_ false.
    if (!onScreen && onScreen_) {
        expanded_ = false;
        celebrating_ = false;
    }
    onScreen_ = onScreen;
    done_.update(summary_.done);
    open_.update(summary_.open);

    if (startsCelebration(summary_, onScreen_, celebrating_, state.onboardingCelebrationShown)) {
        celebrating_ = true;
        // The timer keeps its own number: if celebration 1 is cut short and 2 begins, the timer of
        // 1 finds 2 in the counter and leaves the new card alone.
        const std::uint64_t celebration = ++celebration_;
        // The flag is set outside this round of the store's listeners, so each of them sees the changes
        // in order.
        s_.scheduler.after(0, [this] {
            if (!s_.store.state()->onboardingCelebrationShown) s_.store.setOnboardingCelebrationShown();
        });
        s_.scheduler.after(celebrationCardMs, [this, celebration] { endCelebration(celebration); });
        emit confettiRequested();
    }
    // The line texts are not compared; the view gets those from done_ and open_.
    if (shown() != before) emit changed();
}

void OnboardingChecklistModel::endCelebration(std::uint64_t celebration)
{
    if (celebration != celebration_ || !celebrating_) return;
    celebrating_ = false;
    emit changed();
}

void OnboardingChecklistModel::complete(const QString& taskId) { s_.store.completeOnboardingTask(taskId.toStdString()); }

void OnboardingChecklistModel::dismiss(const QString& taskId) { s_.store.dismissOnboardingTask(taskId.toStdString()); }

void OnboardingChecklistModel::toggleExpanded()
{
    expanded_ = !expanded_;
    emit changed();
}

} // namespace qorvid::palette
