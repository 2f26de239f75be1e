#pragma once

#include "data/json.h"
#include "data/result.h"

#include <chrono>
#include <cstdint>

namespace qorvid::host {

// The store that keeps the set data between runs, and its two members.
inline constexpr char setDataStoreFile[] = "tft-data.json";
inline constexpr char setDataMember[] = "setData";
inline constexpr char lastUpdateMember[] = "lastUpdate";

// The stored "lastUpdate" as load_data answers it: a JSON integer that fits a signed 64-bit value,
// else 0 (absent, not a number, a fraction, too large).
std::int64_t storedTimestamp(const data::Json& lastUpdate);

// `StoredSetData`: {"data": the stored document or null, "timestamp": …}, in that order.
data::Json storedSetData(data::Json setData, const data::Json& lastUpdate);

// Whole milliseconds since 1970-01-01 00:00 UTC; a failure for a time before then.
data::Result<std::int64_t> millisecondsSinceEpoch(std::chrono::system_clock::time_point time);

} // namespace qorvid::host
