#include "palette/notifications/notification_center.h"

#include "palette/presentation/interface_text.h"

namespace qorvid::palette {

using Kind = state::Notification::Kind;

const char* notificationKindName(Kind kind)
{
    switch (kind) {
    case Kind::Plain: return "plain";
    case Kind::Success: return "success";
    case Kind::Error: return "error";
    case Kind::Loading: return "loading";
    }
    return "plain";
}

NotificationCenter::NotificationCenter(QObject* parent) : QAbstractListModel(parent) {}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::notify(state::Notification notification)
{
    if (const int row = notification.id.empty() ? -1 : rowOfId(notification.id); row >= 0) {
        Shown& shown = shown_[static_cast<std::size_t>(row)];
        shown.notification = std::move(notification);
        startTimer(shown);
        emit dataChanged(index(row), index(row));
        return;
    }
    while (static_cast<int>(shown_.size()) >= maxShown) removeRow(0);
    const int row = static_cast<int>(shown_.size());
    beginInsertRows({}, row, row);
    shown_.push_back({nextKey_++, std::move(notification), nullptr});
    startTimer(shown_.back());
    endInsertRows();
}

void NotificationCenter::startTimer(Shown& shown)
{
    const state::Notification& n = shown.notification;
    const int duration = n.durationMs > 0 ? n.durationMs : (n.kind == Kind::Loading ? 0 : defaultDurationMs);
    if (duration == 0) {
        shown.timer.reset();
        return;
    }
    if (!shown.timer) {
        shown.timer.reset(new QTimer);
        shown.timer->setSingleShot(true);
        connect(shown.timer.get(), &QTimer::timeout, this, [this, key = shown.key] { dismiss(key); });
    }
    shown.timer->start(duration);
}

void NotificationCenter::triggerAction(int key)
{
    const int row = rowOfKey(key);
    if (row < 0) return;
    const std::function<void()> action = shown_[static_cast<std::size_t>(row)].notification.action;
    dismiss(key);
    if (action) action();
}

void NotificationCenter::dismiss(int key)
{
    if (const int row = rowOfKey(key); row >= 0) removeRow(row);
}

void NotificationCenter::removeRow(int row)
{
    beginRemoveRows({}, row, row);
    shown_.erase(shown_.begin() + row);
    endRemoveRows();
}

int NotificationCenter::rowOfKey(int key) const
{
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i].key == key) return static_cast<int>(i);
    return -1;
}

int NotificationCenter::rowOfId(const std::string& id) const
{
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i].notification.id == id) return static_cast<int>(i);
    return -1;
}

int NotificationCenter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant NotificationCenter::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Shown& shown = shown_[static_cast<std::size_t>(index.row())];
    const state::Notification& n = shown.notification;
    switch (role) {
    case KeyRole: return shown.key;
    case KindRole: return QString::fromLatin1(notificationKindName(n.kind));
    case TitleRole: return interfaceText(n.title);
    case DescriptionRole: return QString::fromStdString(n.description);
    case ActionLabelRole: return interfaceText(n.actionLabel);
    }
    return {};
}

QHash<int, QByteArray> NotificationCenter::roleNames() const
{
    return {{KeyRole, "key"},
            {KindRole, "kind"},
            {TitleRole, "title"},
            {DescriptionRole, "description"},
            {ActionLabelRole, "actionLabel"}};
}

} // namespace qorvid::palette
