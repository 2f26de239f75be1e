#include "set_data_pipeline.h"

#include "build_settings.h"
#include "built_in_comps.h"
#include "console_log.h"
#include "host_names.h"
#include "json_text.h"
#include "normalize_set_data.h"
#include "set_data_validation.h"

#include <memory>

namespace qorvid::state {

namespace {

constexpr char remoteSetDataPath[] = "/storage/v1/object/public/tft-data/set16.json";
constexpr char invalidDataMessage[] = "Invalid data received from API";
constexpr char noRemoteAddressMessage[] = "this build has no download address";

// Logs the first failing check of a document; true when it passes.
bool validateSetData(const data::Json& document)
{
    if (const auto checked = data::checkSetData(document); !checked) {
        logToConsole(checked.error());
        return false;
    }
    return true;
}

UpdateResult updateFailure(std::string message)
{
    logToConsole("[DataUpdater] Update failed: " + message);
    return UpdateResult{.success = false, .data = {}, .timestamp = 0, .error = std::move(message)};
}

} // namespace

bool isSetDataStale(long long lastUpdate, long long nowMs)
{
    return lastUpdate == 0 || nowMs - lastUpdate > staleAfterMs;
}

std::string remoteSetDataUrl()
{
    if (data::build::remoteDataBaseUrl.empty()) return {};
    return std::string(data::build::remoteDataBaseUrl) + remoteSetDataPath;
}

SetDataPipeline::SetDataPipeline(AppStore& store, HostBridge& host, data::HttpClient& http, const Clock& clock,
                                 std::string remoteUrl)
    : store_(store), host_(host), http_(http), clock_(clock), remoteUrl_(std::move(remoteUrl))
{
}

void SetDataPipeline::fetchSetData(std::function<void(data::Result<data::Json>)> done)
{
    const auto fail = [done](const std::string& reason) {
        logToConsole("[API] Network fetch failed: " + reason);
        done(data::Result<data::Json>::failure(reason));
    };
    if (remoteUrl_.empty()) return fail(noRemoteAddressMessage);
    data::HttpRequest request{
        .url = remoteUrl_ + "?t=" + std::to_string(clock_.nowMs()),
        .headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"}},
        .bypassCaches = true,
    };
    http_.get(std::move(request), [done, fail](data::Result<data::HttpResponse> response) {
        if (!response) return fail(response.error());
        if (response.value().status < 200 || response.value().status > 299)
            return fail("HTTP " + std::to_string(response.value().status));
        data::Result<data::Json> document = data::parseJsonText(response.value().body);
        if (!document) return fail("the response is " + document.error());
        done(data::normalizeSetData(std::move(document).value()));
    });
}

void SetDataPipeline::updateSetData(std::function<void(UpdateResult)> done)
{
    fetchSetData([this, done](data::Result<data::Json> fetched) {
        if (!fetched) return done(updateFailure(fetched.error()));
        if (!validateSetData(fetched.value())) return done(updateFailure(invalidDataMessage));
        auto document = std::make_shared<data::Json>(data::mergeBuiltInComps(std::move(fetched).value()));
        host_.invoke(hostCommand::saveData, data::Json{{"data", *document}}, [this, done, document](HostBridge::Reply reply) {
            if (!reply) return done(updateFailure(reply.error()));
            const long long timestamp = clock_.nowMs();
            data::SetDataPtr setData = data::makeSetData(std::move(*document));
            store_.setData(setData, timestamp);
            done(UpdateResult{.success = true, .data = std::move(setData), .timestamp = timestamp, .error = {}});
        });
    });
}

void SetDataPipeline::loadStoredSetData(std::function<void(data::SetDataPtr)> done)
{
    host_.invoke(hostCommand::loadData, data::Json::object(), [this, done](HostBridge::Reply reply) {
        if (!reply) {
            logToConsole("[DataUpdater] Load failed: " + reply.error());
            return done(nullptr);
        }
        const data::Json& stored = reply.value();
        const auto document = stored.find("data");
        if (document == stored.end() || document->is_null() || !validateSetData(*document)) return done(nullptr);
        const auto timestamp = stored.find("timestamp");
        const long long storedTime =
            timestamp != stored.end() && timestamp->is_number_integer() ? timestamp->get<long long>() : 0;
        data::SetDataPtr setData = data::makeSetData(data::mergeBuiltInComps(*document));
        store_.setData(setData, storedTime);
        done(std::move(setData));
    });
}

} // namespace qorvid::state
