#include "palette/interface_setup.h"

#include "palette/notifications/storage_notices.h"
#include "palette/palette_interface.h"
#include "services/data_directory.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "services/thread_pool_work.h"
#include "state/clock.h"

#include <QQmlEngine>

namespace qorvid::palette {

namespace {

// The interface's parts for the program, with the storage and clock they run on.
class InstalledInterface final : public QObject {
public:
    InstalledInterface(state::HostBridge& host, QObject* parent)
        : QObject(parent), storage_(services::perUserDataDirectory()), interface_({.storage = storage_, .host = host, .clock = clock_, .http = http_, .work = &work_})
    {
        // Problems may be found on the storage's writer thread: the notice is shown on this one.
        storage_.onProblem([this](const services::FileKeyValueStorage::Problem& problem) {
            QMetaObject::invokeMethod(this, [this, problem] { interface_.notifications().notify(storageProblemNotice(problem)); },
                                      Qt::QueuedConnection);
        });
    }

    ~InstalledInterface() override { storage_.onProblem({}); }

    PaletteInterface& interface() { return interface_; }

private:
    services::FileKeyValueStorage storage_;
    state::SystemClock clock_;
    // The mirror's game file is tens of MB: two minutes and 96 MiB at most.
    services::NetworkHttpClient http_{services::NetworkHttpClient::Limits{std::chrono::minutes(2), 96 * 1024 * 1024}};
    services::ThreadPoolWork work_;
    PaletteInterface interface_;
};

} // namespace

PaletteInterface& installInterface(QQmlEngine& engine, state::HostBridge& host)
{
    auto* installed = new InstalledInterface(host, &engine);
    installed->interface().install(engine);
    // The loading screen shows from here until the set data is in place.
    installed->interface().startup().start();
    return installed->interface();
}

} // namespace qorvid::palette
