#include "commands/host_commands.h"

#include "commands/command_errors.h"
#include "commands/set_data_commands.h"
#include "commands/update_global_hotkey.h"
#include "commands/window_commands.h"
#include "lib/main_thread.h"
#include "state/host_names.h"

#include <QThreadPool>

#include <array>
#include <string_view>

namespace qorvid::host {

namespace {
enum class RunsOn { MainThread, Worker };

struct Command {
    std::string_view name;
    RunsOn runsOn;
    CommandReply (*run)(const CommandServices&, const data::Json& arguments, const std::string& callerWindow);
};

constexpr std::array commandTable{
    Command{state::hostCommand::saveData, RunsOn::Worker,
            [](const CommandServices& s, const data::Json& arguments, const std::string&) {
                return saveData(s.setDataStore, arguments);
            }},
    Command{state::hostCommand::loadData, RunsOn::Worker,
            [](const CommandServices& s, const data::Json&, const std::string&) { return loadData(s.setDataStore); }},
    Command{state::hostCommand::clearData, RunsOn::Worker,
            [](const CommandServices& s, const data::Json&, const std::string&) { return clearData(s.setDataStore); }},
    Command{state::hostCommand::hideWindow, RunsOn::MainThread,
            [](const CommandServices& s, const data::Json&, const std::string& callerWindow) {
                return hideWindow(s.windows, callerWindow);
            }},
    Command{state::hostCommand::openSettings, RunsOn::Worker,
            [](const CommandServices& s, const data::Json&, const std::string&) {
                return openSettings(s.mainThread, s.windows);
            }},
    Command{state::hostCommand::updateGlobalHotkey, RunsOn::Worker,
            [](const CommandServices& s, const data::Json& arguments, const std::string&) {
                return updateGlobalHotkey(s.appState, s.mainThread, s.hotkey, arguments);
            }},
};

const Command* commandNamed(std::string_view name)
{
    for (const Command& command : commandTable)
        if (command.name == name) return &command;
    return nullptr;
}
} // namespace

void HostCommands::invoke(const std::string& command, data::Json arguments, std::string callerWindow, ReplyHandler done)
{
    const Command* found = commandNamed(command);
    if (!found) {
        services_.mainThread.post(
            [done = std::move(done), command] { done(rejected(errors::unknownCommand, command)); });
        return;
    }
    auto run = [services = services_, found, arguments = std::move(arguments), callerWindow = std::move(callerWindow),
                done = std::move(done)] { done(found->run(services, arguments, callerWindow)); };
    if (found->runsOn == RunsOn::MainThread)
        services_.mainThread.post(std::move(run));
    else
        services_.workers.start(std::move(run));
}

} // namespace qorvid::host
