#include "commands/set_data_commands.h"

#include "commands/command_errors.h"
#include "commands/json_store.h"
#include "commands/stored_set_data.h"
#include "lib/host_log.h"
#include "state/host_names.h"

#include <QDir>

namespace qorvid::host {

CommandReply saveData(JsonStore& store, const data::Json& arguments)
{
    if (!arguments.is_object() || !arguments.contains("data"))
        return rejected(errors::invalidArguments, "save_data needs \"data\"");
    auto opened = store.open();
    if (!opened.ok()) return rejected(errors::accessStore, opened.error());
    JsonStore::Session session = std::move(opened).value();

    session.set(setDataMember, arguments.at("data"));
    const auto timestamp = millisecondsSinceEpoch(std::chrono::system_clock::now());
    if (!timestamp.ok()) return rejected(errors::getTimestamp, timestamp.error());
    session.set(lastUpdateMember, timestamp.value());
    if (const auto saved = session.save(); !saved) return rejected(errors::saveStore, saved.error());

    logLine("✓ Saved data to disk (timestamp: " + std::to_string(timestamp.value()) + ")");
    return resolved();
}

CommandReply loadData(JsonStore& store)
{
    auto opened = store.open();
    if (!opened.ok()) return rejected(errors::accessStore, opened.error());
    const JsonStore::Session session = std::move(opened).value();
    data::Json answer = storedSetData(session.value(setDataMember), session.value(lastUpdateMember));
    if (const QString aside = store.takeMovedAsideTo(); !aside.isEmpty())
        answer[state::movedAsideToMember] = QDir::toNativeSeparators(aside).toStdString();
    return resolved(std::move(answer));
}

CommandReply clearData(JsonStore& store)
{
    auto opened = store.open();
    if (!opened.ok()) return rejected(errors::accessStore, opened.error());
    JsonStore::Session session = std::move(opened).value();

    session.remove(setDataMember);
    session.remove(lastUpdateMember);
    if (const auto saved = session.save(); !saved) return rejected(errors::saveStore, saved.error());

    logLine("✓ Cleared stored data");
    return resolved();
}

} // namespace qorvid::host
