#pragma once

#include "state/interface_startup.h"

#include <QObject>

namespace qorvid::palette {

// Runs a task once after a delay on the event loop of `context`'s thread; dropped with `context`.
class TimerScheduler final : public state::Scheduler {
public:
    explicit TimerScheduler(QObject& context) : context_(context) {}
    void after(int milliseconds, std::function<void()> task) override;

private:
    QObject& context_;
};

// The interface's start-up as the views see it: the loading screen shows from start() until the set
// data is in place, then the palette enters.
class StartupScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    struct Services {
        state::AppStore& store;
        state::SettingsStore& settings;
        state::SetDataPipeline& pipeline;
        state::HostBridge& host;
        state::Notifier& notifier;
        const state::Clock& clock;
    };

    explicit StartupScreen(Services services, QObject* parent = nullptr);

    bool loading() const { return loading_; }

    // Runs the start-up sequence once.
    void start();

signals:
    void loadingChanged();

private:
    TimerScheduler scheduler_{*this};
    state::InterfaceStartup startup_;
    bool started_ = false;
    bool loading_ = false;
};

} // namespace qorvid::palette
