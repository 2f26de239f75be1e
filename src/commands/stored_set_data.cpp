#include "commands/stored_set_data.h"

#include <limits>

namespace qorvid::host {

std::int64_t storedTimestamp(const data::Json& lastUpdate)
{
    if (lastUpdate.is_number_unsigned()) {
        const auto value = lastUpdate.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
            ? static_cast<std::int64_t>(value)
            : 0;
    }
    if (lastUpdate.is_number_integer()) return lastUpdate.get<std::int64_t>();
    return 0;
}

data::Json storedSetData(data::Json setData, const data::Json& lastUpdate)
{
    data::Json answer = data::Json::object();
    answer["data"] = std::move(setData);
    answer["timestamp"] = storedTimestamp(lastUpdate);
    return answer;
}

data::Result<std::int64_t> millisecondsSinceEpoch(std::chrono::system_clock::time_point time)
{
    const auto sinceEpoch = time.time_since_epoch();
    if (sinceEpoch < std::chrono::system_clock::duration::zero())
        return data::Result<std::int64_t>::failure("the system clock is set before 1970-01-01 00:00 UTC");
    return data::Result<std::int64_t>::success(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace qorvid::host
