// qorvid-test-host: the real host (same start-up, windows, hotkey and commands as `qorvid`) with a
// line channel for end-to-end tests, standing where the interface layer will stand:
//   stdin:  {"command": "update_global_hotkey", "args": {"shortcut": "Ctrl+Alt+K"}}
//   stdout: "ready" once started; "reply <json>" or "error <text>" for each command, in order of
//           answer; "event window-toggled" each time the host emits that event.
#include "lib/event_hub.h"
#include "lib/host.h"
#include "lib/host_application.h"
#include "lib/window_labels.h"
#include "state/host_names.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace {
using qorvid::data::Json;

void say(const std::string& line)
{
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

class CommandChannel : public QObject {
public:
    explicit CommandChannel(qorvid::state::HostBridge& bridge)
        : QObject(QCoreApplication::instance()), bridge_(bridge), input_(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        toggled_ = bridge_.listen(qorvid::state::hostEvent::windowToggled,
                                  [](const Json&) { say(std::string("event ") + qorvid::state::hostEvent::windowToggled); });
        connect(&input_, &QSocketNotifier::activated, this, &CommandChannel::readInput);
    }

private:
    void readInput()
    {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input_.setEnabled(false); // the test closed its end; the host runs on
            return;
        }
        pending_.append(chunk, static_cast<std::size_t>(count));
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            run(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
    }

    void run(const std::string& line)
    {
        const Json request = Json::parse(line, nullptr, false);
        if (!request.is_object() || !request.contains("command") || !request["command"].is_string()) {
            say("error not a command: " + line);
            return;
        }
        bridge_.invoke(request["command"].get<std::string>(), request.value("args", Json::object()),
                       [](const qorvid::state::HostBridge::Reply& reply) {
                           say(reply.ok() ? "reply " + reply.value().dump() : "error " + reply.error());
                       });
    }

    qorvid::state::HostBridge& bridge_;
    QSocketNotifier input_;
    std::unique_ptr<qorvid::state::HostBridge::Subscription> toggled_;
    std::string pending_;
};
} // namespace

int main(int argc, char** argv)
{
    return qorvid::host::runHost(argc, argv, [](qorvid::host::Host& host) {
        new CommandChannel(host.bridge(qorvid::host::mainWindowLabel)); // owned by the application
        say("ready");
    });
}
