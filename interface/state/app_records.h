#pragma once

#include "data/json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::state {

// The records the AppStore holds (the selected record, favorites, recent searches, saved comps,
// first-use tasks) are JSON documents shared as immutable values: a snapshot copies pointers, never
// records, and a record keeps every key it was given.
using RecordPtr = std::shared_ptr<const data::Json>;
using Records = std::vector<RecordPtr>;
using RecordsPtr = std::shared_ptr<const Records>;

RecordPtr shareRecord(data::Json record);
RecordsPtr shareRecords(Records records);

// A favorite or recent search: {id, type, name, timestamp}. `type` is the record kind: "champion",
// "item", "augment", "trait", "comp" or "gameinfo".
RecordPtr recentSearch(std::string id, std::string type, std::string name, long long timestamp);

// A comp saved by the player from a pasted team code: {id, name, teamCode, timestamp}, its id
// customCompIdPrefix followed by the creation time.
RecordPtr customComp(std::string id, std::string name, std::string teamCode, long long timestamp);
inline constexpr std::string_view customCompIdPrefix = "custom-";

// The longest name a stored record may carry: far above any name the game or the player gives, short
// enough for a row to draw at once.
inline constexpr std::size_t maxRecordNameLength = 200;

// Whether a stored record (outside input) is within what the views draw at once: a "name" of at most
// maxRecordNameLength bytes and a "teamCode" no longer than the game's codes, when it has them.
bool isWithinStoredBounds(const data::Json& record);

// A first-use task: {id, label, icon, completed, dismissed}.
RecordPtr onboardingTask(std::string id, std::string label, std::string icon, bool completed, bool dismissed);

} // namespace qorvid::state
