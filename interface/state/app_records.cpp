#include "state/app_records.h"

#include "data/team_code.h"

namespace qorvid::state {

RecordPtr shareRecord(data::Json record) { return std::make_shared<const data::Json>(std::move(record)); }

RecordsPtr shareRecords(Records records) { return std::make_shared<const Records>(std::move(records)); }

RecordPtr recentSearch(std::string id, std::string type, std::string name, long long timestamp)
{
    return shareRecord({{"id", std::move(id)}, {"type", std::move(type)}, {"name", std::move(name)}, {"timestamp", timestamp}});
}

RecordPtr customComp(std::string id, std::string name, std::string teamCode, long long timestamp)
{
    return shareRecord(
        {{"id", std::move(id)}, {"name", std::move(name)}, {"teamCode", std::move(teamCode)}, {"timestamp", timestamp}});
}

bool isWithinStoredBounds(const data::Json& record)
{
    const auto within = [&](const char* key, std::size_t maxLength) {
        const auto found = record.find(key);
        return found == record.end() || (found->is_string() && found->get_ref<const std::string&>().size() <= maxLength);
    };
    return within("name", maxRecordNameLength) && within("teamCode", data::maxTeamCodeDigits + data::maxSetSuffixLength);
}

RecordPtr onboardingTask(std::string id, std::string label, std::string icon, bool completed, bool dismissed)
{
    return shareRecord({{"id", std::move(id)},
                        {"label", std::move(label)},
                        {"icon", std::move(icon)},
                        {"completed", completed},
                        {"dismissed", dismissed}});
}

} // namespace qorvid::state
