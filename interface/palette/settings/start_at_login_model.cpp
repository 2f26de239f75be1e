#include "palette/settings/start_at_login_model.h"

namespace qorvid::palette {

StartAtLoginModel::StartAtLoginModel(services::StartAtLogin& startAtLogin, state::Notifier& notifier, QObject* parent)
    : QObject(parent), startAtLogin_(startAtLogin), notifier_(notifier), enabled_(startAtLogin.enabled())
{
}

void StartAtLoginModel::setEnabled(bool enabled)
{
    if (const QString failure = startAtLogin_.setEnabled(enabled); !failure.isEmpty()) {
        state::Notification notice;
        notice.kind = state::Notification::Kind::Error;
        notice.title = QT_TRANSLATE_NOOP("Qorvid", "Start at login could not be changed");
        notice.description = failure.toStdString();
        notifier_.notify(std::move(notice));
    }
    enabled_ = startAtLogin_.enabled();
    emit changed();
}

} // namespace qorvid::palette
