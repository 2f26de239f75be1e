// The palette's real window for the benchmarks that time its frames: the compiled-in data, the local
// storage in a temporary directory, a host that answers every command at once (the benchmarks measure the
// interface). Run under an X server; bench/palette_bench.sh starts one.
#pragma once

#include "data/compiled_in_set_data.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/clock.h"
#include "state/host_bridge.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// The host's side, answering every command with null at once.
class QuietHost final : public qorvid::state::HostBridge {
public:
    void invoke(const std::string&, qorvid::data::Json, ReplyHandler done) override { done(Reply::success(nullptr)); }
    std::unique_ptr<Subscription> listen(const std::string&, EventHandler) override { return nullptr; }
};

struct PaletteWindow {
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    qorvid::state::SystemClock clock;
    QuietHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    qorvid::palette::PaletteInterface interface{{storage, host, clock, http}};

    PaletteWindow()
    {
        interface.store().setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
        interface.install(*view.engine());
        view.setColor(Qt::transparent);
        view.setFlags(Qt::FramelessWindowHint);
        view.setSource(QUrl(QStringLiteral("qrc:/Qorvid/Palette/Main.qml")));
        view.show();
        view.requestActivate();
        nextFrame();
        settle(500); // the entrance animation ends
    }

    // The one window of the benchmark program, and its application.
    static PaletteWindow& instance()
    {
        static int argc = 1;
        static char name[] = "qorvid_bench";
        static char* argv[] = {name, nullptr};
        static auto* app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
        static auto* window = new PaletteWindow();
        return *window;
    }

    // Runs `change` and waits for the next frame on screen; the time from the change to that frame.
    template <typename Change>
    Clock::duration toFrame(Change change)
    {
        QEventLoop loop;
        const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                                 Qt::QueuedConnection);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        const auto start = Clock::now();
        change();
        view.update();
        loop.exec();
        QObject::disconnect(connection);
        return Clock::now() - start;
    }
    void nextFrame() { toFrame([] {}); }

    void settle(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

inline double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The sample below which `fraction` of the samples lie (0.9: the 90th percentile).
inline double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

} // namespace bench
