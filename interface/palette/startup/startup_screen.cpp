#include "palette/startup/startup_screen.h"

#include <QTimer>

namespace qorvid::palette {

void TimerScheduler::after(int milliseconds, std::function<void()> task)
{
    QTimer::singleShot(milliseconds, &context_, std::move(task));
}

StartupScreen::StartupScreen(Services services, QObject* parent)
    : QObject(parent),
      startup_({services.store, services.settings, services.pipeline, services.host, services.notifier, scheduler_,
                services.clock})
{
}

void StartupScreen::start()
{
    if (started_) return;
    started_ = true;
    loading_ = true;
    emit loadingChanged();
    startup_.start([this] {
        loading_ = false;
        emit loadingChanged();
    });
}

} // namespace qorvid::palette
