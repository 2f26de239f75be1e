#pragma once

#include "commands/command_reply.h"

namespace qorvid::host {

class JsonStore;

// The commands that keep the set data between runs, on the store "tft-data.json". Each runs on a
// worker thread; the store serializes them.

// save_data {data}: stores the document with the host's clock as "lastUpdate" and writes the file.
CommandReply saveData(JsonStore& store, const data::Json& arguments);

// load_data: `StoredSetData` of the copy in memory; writes nothing.
CommandReply loadData(JsonStore& store);

// clear_data: removes both members and writes the file.
CommandReply clearData(JsonStore& store);

} // namespace qorvid::host
