#include "state/set_data_pipeline.h"

#include "data/build_settings.h"
#include "data/built_in_comps.h"
#include "data/json_text.h"
#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"
#include "data/normalize_set_data.h"
#include "data/record.h"
#include "data/set_data_validation.h"
#include "state/console_log.h"
#include "state/host_names.h"

#include <cstdlib>
#include <memory>
#include <optional>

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

std::string mirrorGameFilePathOf(std::string_view locale)
{
    return "/cdragon/tft/" + std::string(locale) + ".json";
}

std::string mirrorBaseUrl()
{
    const char* override = std::getenv("QORVID_MIRROR_URL");
    std::string base = override && *override ? std::string(override) : std::string(data::build::mirrorBaseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

SetDataPipeline::SetDataPipeline(AppStore& store, HostBridge& host, data::HttpClient& http, const Clock& clock,
                                 std::string remoteUrl, std::string mirrorUrl, BackgroundWork* work)
    : store_(store), host_(host), http_(http), clock_(clock), remoteUrl_(std::move(remoteUrl)),
      mirrorUrl_(std::move(mirrorUrl)), work_(work ? *work : inlineWork_)
{
}

void SetDataPipeline::fetchSetData(std::function<void(data::Result<data::Json>)> done, DownloadProgress progress)
{
    const auto fail = [done](const std::string& reason) {
        logToConsole("[API] Network fetch failed: " + reason);
        done(data::Result<data::Json>::failure(reason));
    };
    if (remoteUrl_.empty() && !mirrorUrl_.empty()) return fetchFromMirror(std::move(done), std::move(progress));
    if (remoteUrl_.empty()) return fail(noRemoteAddressMessage);
    data::HttpRequest request{
        .url = remoteUrl_ + "?t=" + std::to_string(clock_.nowMs()),
        .headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"}},
        .bypassCaches = true,
        .progress = std::move(progress),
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

void SetDataPipeline::fetchFromMirror(std::function<void(data::Result<data::Json>)> done, DownloadProgress progress)
{
    // The files in turn: the patch, the team-planner codes, the English game file when the game language
    // is another, then the game language's game file. Each must come whole with a 2xx status; the first
    // that does not fails the fetch with its reason.
    struct Fetch {
        std::function<void(data::Result<data::Json>)> done;
        std::string patch;
        std::string plannerText;
        std::string englishText;
        std::string locale;
    };
    auto fetch = std::make_shared<Fetch>(Fetch{std::move(done), {}, {}, {}, locale_});
    const bool english = fetch->locale == data::englishLocale;
    const auto fail = [fetch](const std::string& file, const std::string& reason) {
        logToConsole("[API] Network fetch failed: " + file + ": " + reason);
        fetch->done(data::Result<data::Json>::failure(file + ": " + reason));
    };
    const auto request = [this](const std::string& path, DownloadProgress onProgress = {}) {
        return data::HttpRequest{
            .url = mirrorUrl_ + path,
            .headers = {{"User-Agent", "Qorvid/" + std::string(data::build::productVersion)}},
            .bypassCaches = true,
            .progress = std::move(onProgress),
        };
    };
    // The body of a 2xx answer, or the reason there is none.
    const auto bodyOf = [](data::Result<data::HttpResponse>& response) -> data::Result<std::string> {
        if (!response) return data::Result<std::string>::failure(response.error());
        const int status = response.value().status;
        if (status < 200 || status > 299) return data::Result<std::string>::failure("HTTP " + std::to_string(status));
        return data::Result<std::string>::success(std::move(std::move(response).value().body));
    };

    // The game language's game file, then the parsing and conversion away from this thread.
    const auto fetchGame = [=, this] {
        http_.get(request(mirrorGameFilePathOf(fetch->locale), progress), [=, this](data::Result<data::HttpResponse> response) {
            auto gameText = std::make_shared<data::Result<std::string>>(bodyOf(response));
            if (!*gameText) return fail("game data", gameText->error());
            const std::string artBase = mirrorUrl_;
            work_.run([fetch, gameText, artBase, fail]() -> BackgroundWork::Continuation {
                auto result = std::make_shared<data::Result<data::Json>>(data::Result<data::Json>::failure({}));
                std::string failedFile = "game data";
                [&] {
                    data::Result<data::Json> planner = data::parseJsonText(fetch->plannerText);
                    fetch->plannerText.clear();
                    if (!planner) {
                        failedFile = "team-planner codes";
                        *result = data::Result<data::Json>::failure("the response is " + planner.error());
                        return;
                    }
                    std::optional<data::Json> englishFile;
                    if (!fetch->englishText.empty()) {
                        data::Result<data::Json> parsed = data::parseMirrorGameFile(fetch->englishText);
                        fetch->englishText = {};
                        if (!parsed) {
                            failedFile = "English game data";
                            *result = data::Result<data::Json>::failure("the response is " + parsed.error());
                            return;
                        }
                        englishFile = std::move(parsed).value();
                    }
                    data::Result<data::Json> gameFile = data::parseMirrorGameFile(gameText->value());
                    *gameText = data::Result<std::string>::failure({}); // frees the text before converting
                    if (!gameFile) {
                        *result = data::Result<data::Json>::failure("the response is " + gameFile.error());
                        return;
                    }
                    const data::MirrorConversionInput input{.plannerFile = &planner.value(),
                                                            .patch = fetch->patch,
                                                            .artBaseUrl = artBase,
                                                            .locale = fetch->locale,
                                                            .englishGameFile = englishFile ? &*englishFile : nullptr};
                    data::Result<data::Json> converted = data::convertMirrorGameData(gameFile.value(), input);
                    *result = converted ? data::normalizeSetData(std::move(converted).value()) : std::move(converted);
                }();
                return [fetch, result, failedFile, fail] {
                    if (!*result) return fail(failedFile, result->error());
                    fetch->done(std::move(*result));
                };
            });
        });
    };

    http_.get(request(mirrorMetadataPath), [=, this](data::Result<data::HttpResponse> response) {
        data::Result<std::string> metadataBody = bodyOf(response);
        if (!metadataBody) return fail("content metadata", metadataBody.error());
        const data::Result<data::Json> metadata = data::parseJsonText(metadataBody.value());
        if (!metadata) return fail("content metadata", "the response is " + metadata.error());
        if (metadata.value().is_object()) fetch->patch = std::string(data::stringField(metadata.value(), "version"));

        http_.get(request(mirrorPlannerFilePath), [=, this](data::Result<data::HttpResponse> response) {
            data::Result<std::string> plannerBody = bodyOf(response);
            if (!plannerBody) return fail("team-planner codes", plannerBody.error());
            fetch->plannerText = std::move(plannerBody).value();
            if (english) return fetchGame();
            http_.get(request(mirrorGameFilePath, progress), [=](data::Result<data::HttpResponse> response) {
                data::Result<std::string> englishBody = bodyOf(response);
                if (!englishBody) return fail("English game data", englishBody.error());
                fetch->englishText = std::move(englishBody).value();
                fetchGame();
            });
        });
    });
}

void SetDataPipeline::updateSetData(std::function<void(UpdateResult)> done, DownloadProgress progress)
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
    }, std::move(progress));
}

void SetDataPipeline::loadStoredSetData(std::function<void(data::SetDataPtr, std::string)> done)
{
    host_.invoke(hostCommand::loadData, data::Json::object(), [this, done](HostBridge::Reply reply) {
        if (!reply) {
            logToConsole("[DataUpdater] Load failed: " + reply.error());
            return done(nullptr, {});
        }
        const data::Json& stored = reply.value();
        const auto aside = stored.find(movedAsideToMember);
        std::string movedAsideTo = aside != stored.end() && aside->is_string() ? aside->get<std::string>() : std::string();
        const auto document = stored.find("data");
        if (document == stored.end() || document->is_null() || !validateSetData(*document))
            return done(nullptr, std::move(movedAsideTo));
        const auto timestamp = stored.find("timestamp");
        const long long storedTime =
            timestamp != stored.end() && timestamp->is_number_integer() ? timestamp->get<long long>() : 0;
        data::SetDataPtr setData = data::makeSetData(data::mergeBuiltInComps(*document));
        store_.setData(setData, storedTime);
        done(std::move(setData), std::move(movedAsideTo));
    });
}

} // namespace qorvid::state
