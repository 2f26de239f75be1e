#pragma once

#include "data/game_locales.h"
#include "data/http_client.h"
#include "data/json.h"
#include "data/set_data.h"
#include "state/app_store.h"
#include "state/background_work.h"
#include "state/clock.h"
#include "state/host_bridge.h"

#include <functional>
#include <string>

namespace qorvid::state {

// Ten thousand and eighty minutes: a last update older than this offers a refresh.
inline constexpr long long staleAfterMs = 604'800'000;

// True when the last update is 0 (never) or more than seven days before `nowMs`.
bool isSetDataStale(long long lastUpdate, long long nowMs);

// The address of the remote set file: the build's object-storage base address followed by the fixed
// path; empty when the build has no base address (a refresh then fails as one without network).
std::string remoteSetDataUrl();

// The game-data mirror's base address, without a trailing "/": the environment variable
// QORVID_MIRROR_URL when set and not empty (tests, players behind a mirror of their own), else the build's.
std::string mirrorBaseUrl();

// The outcome of a refresh: the document now in use and its time, or the failure's message.
struct UpdateResult {
    bool success = false;
    data::SetDataPtr data;
    long long timestamp = 0;
    std::string error;
};

// Bytes of a download received so far and its whole size (-1 when the server does not say).
using DownloadProgress = std::function<void(long long received, long long total)>;

// The game-data mirror's files a refresh reads, under its base address: the game file of the player's
// game language, and the English one beside another language's.
inline constexpr char mirrorGameFilePath[] = "/cdragon/tft/en_us.json";
std::string mirrorGameFilePathOf(std::string_view locale);
inline constexpr char mirrorPlannerFilePath[] = "/plugins/rcp-be-lol-game-data/global/default/v1/tftchampions-teamplanner.json";
inline constexpr char mirrorMetadataPath[] = "/content-metadata.json";

// Obtains the set data and keeps it fresh. Every document that reaches the store has been normalized,
// validated and merged with the built-in comps, in that order. All answers arrive on the interface's
// thread; nothing throws.
class SetDataPipeline {
public:
    // With a `remoteUrl` the refresh reads that set file; without one it reads the game-data mirror at
    // `mirrorUrl` and converts its files; with neither it fails. `work` parses and converts the mirror's
    // large game file away from the caller's thread (null: on it).
    SetDataPipeline(AppStore& store, HostBridge& host, data::HttpClient& http, const Clock& clock,
                    std::string remoteUrl = remoteSetDataUrl(), std::string mirrorUrl = mirrorBaseUrl(),
                    BackgroundWork* work = nullptr);

    // Downloads the set document and normalizes it: the remote set file (cache-busting query, no
    // caches), or the mirror's metadata, team-planner file and game file of the game language (with the
    // English game file before it for another language's English names), converted. Fails with the
    // reason: no response, a status other than 2xx, a body that is not JSON, a failed conversion or
    // normalization. `progress` follows the largest download.
    void fetchSetData(std::function<void(data::Result<data::Json>)> done, DownloadProgress progress = {});

    // The game language later refreshes from the mirror bring ("ko_kr"); English until set.
    void setLocale(std::string locale) { locale_ = std::move(locale); }
    const std::string& locale() const { return locale_; }

    // Fetch, validate, merge, save_data, then into the store with the time; a failure changes nothing.
    void updateSetData(std::function<void(UpdateResult)> done, DownloadProgress progress = {});

    // The host's stored copy (load_data), validated and merged, put into the store with its stored
    // time; null when none is stored, the copy fails validation, or the host fails. `movedAsideTo` is
    // where the host moved an unreadable stored file, empty when it moved none.
    void loadStoredSetData(std::function<void(data::SetDataPtr, std::string movedAsideTo)> done);

private:
    void fetchFromMirror(std::function<void(data::Result<data::Json>)> done, DownloadProgress progress);

    AppStore& store_;
    HostBridge& host_;
    data::HttpClient& http_;
    const Clock& clock_;
    std::string remoteUrl_;
    std::string mirrorUrl_;
    std::string locale_{data::englishLocale};
    InlineWork inlineWork_;
    BackgroundWork& work_;
};

} // namespace qorvid::state
