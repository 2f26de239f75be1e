#pragma once

#include "state/notifications.h"

#include <QAbstractListModel>
#include <QTimer>

#include <memory>
#include <vector>

namespace qorvid::palette {

// The notification host's list: the notices shown at the top center of the window, oldest first, at most
// `maxShown` at a time. A notice goes away after its duration (the kind's default when it names none; a
// loading notice stays until replaced or dismissed). A notice naming the id of one still shown replaces
// it in place and starts its time anew.
class NotificationCenter final : public QAbstractListModel, public state::Notifier {
    Q_OBJECT
public:
    static constexpr int defaultDurationMs = 4000;
    static constexpr int maxShown = 3;

    enum Role { KeyRole = Qt::UserRole + 1, KindRole, TitleRole, DescriptionRole, ActionLabelRole };

    explicit NotificationCenter(QObject* parent = nullptr);
    ~NotificationCenter() override;

    void notify(state::Notification notification) override;

    // Runs a notice's action, then dismisses it.
    Q_INVOKABLE void triggerAction(int key);
    Q_INVOKABLE void dismiss(int key);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // A notice's timer may be the one whose timeout removes it: it is deleted later, never in its signal.
    struct DeleteLater {
        void operator()(QTimer* timer) const
        {
            timer->stop();
            timer->deleteLater();
        }
    };
    struct Shown {
        int key;
        state::Notification notification;
        std::unique_ptr<QTimer, DeleteLater> timer;
    };

    int rowOfKey(int key) const;
    int rowOfId(const std::string& id) const;
    void startTimer(Shown& shown);
    void removeRow(int row);

    std::vector<Shown> shown_;
    int nextKey_ = 1;
};

// "plain", "success", "error" or "loading": the names QML uses.
const char* notificationKindName(state::Notification::Kind kind);

} // namespace qorvid::palette
