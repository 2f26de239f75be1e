#pragma once

#include "palette/home/checklist_lines_model.h"
#include "palette/home/onboarding_checklist.h"
#include "state/app_store.h"
#include "state/notifications.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace qorvid::palette {

// The first-use checklist card at the top of the home view, as its view sees it: which card shows
// ("nothing", "checklist" or "celebration"), the counts and the progress, the completed lines (with the
// list's expanded flag) and the open lines. It starts the one-time celebration when all visible tasks
// are done while the card is on screen: the store's flag is set so it never plays again, the confetti
// is asked for once, and the card shows for celebrationCardMs. The expanded and playing flags are lost
// when the home view goes away. `onScreen` tells whether the home view shows; the view keeps the card
// while it is away and hides it.
class OnboardingChecklistModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString display READ display NOTIFY changed)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY changed)
    Q_PROPERTY(qorvid::palette::ChecklistLinesModel* doneLines READ doneLines CONSTANT)
    Q_PROPERTY(qorvid::palette::ChecklistLinesModel* openLines READ openLines CONSTANT)
public:
    struct Services {
        state::AppStore& store;
        state::Scheduler& scheduler;
    };

    explicit OnboardingChecklistModel(Services services, QObject* parent = nullptr);

    QString display() const;
    ChecklistDisplay displayed() const;
    int doneCount() const { return summary_.doneCount(); }
    int visibleCount() const { return summary_.visibleCount(); }
    double progress() const { return summary_.progress(); }
    bool expanded() const { return expanded_; }
    bool onScreen() const { return onScreen_; }
    bool celebrating() const { return celebrating_; }
    ChecklistLinesModel* doneLines() { return &done_; }
    ChecklistLinesModel* openLines() { return &open_; }

    Q_INVOKABLE void complete(const QString& taskId);
    Q_INVOKABLE void dismiss(const QString& taskId);
    Q_INVOKABLE void toggleExpanded();

signals:
    void changed();
    // The celebration started: the window's confetti plays once.
    void confettiRequested();

private:
    void onStoreChanged();
    void endCelebration(std::uint64_t celebration);

    Services s_;
    ChecklistSummary summary_;
    ChecklistLinesModel done_;
    ChecklistLinesModel open_;
    bool onScreen_ = false;
    bool expanded_ = false;
    bool celebrating_ = false;
    std::uint64_t celebration_ = 0; // counts celebrations, so a late end of an earlier one changes nothing
    state::StoreSubscription subscription_;
};

} // namespace qorvid::palette
