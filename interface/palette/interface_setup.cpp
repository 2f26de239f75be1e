#include "interface_setup.h"

#include "clock.h"
#include "compiled_in_set_data.h"
#include "data_directory.h"
#include "file_key_value_storage.h"
#include "palette_interface.h"

#include <QQmlEngine>

namespace qorvid::palette {

namespace {

// The interface's parts for the program, with the storage and clock they run on.
class InstalledInterface final : public QObject {
public:
    InstalledInterface(state::HostBridge& host, QObject* parent)
        : QObject(parent), storage_(services::perUserDataDirectory()), interface_({storage_, host, clock_})
    {
    }

    PaletteInterface& interface() { return interface_; }

private:
    services::FileKeyValueStorage storage_;
    state::SystemClock clock_;
    PaletteInterface interface_;
};

} // namespace

void installInterface(QQmlEngine& engine, state::HostBridge& host)
{
    auto* installed = new InstalledInterface(host, &engine);
    // The compiled-in dataset, until the start-up sequence puts the stored copy in place.
    installed->interface().store().setData(data::makeSetData(data::loadCompiledInSetData()));
    installed->interface().install(engine);
}

} // namespace qorvid::palette
