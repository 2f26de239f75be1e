#pragma once

#include "app_store.h"
#include "clock.h"
#include "host_bridge.h"
#include "http_client.h"
#include "json.h"
#include "set_data.h"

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

// The outcome of a refresh: the document now in use and its time, or the failure's message.
struct UpdateResult {
    bool success = false;
    data::SetDataPtr data;
    long long timestamp = 0;
    std::string error;
};

// Obtains the set data and keeps it fresh. Every document that reaches the store has been normalised,
// validated and merged with the built-in comps, in that order. All answers arrive on the interface's
// thread; nothing throws.
class SetDataPipeline {
public:
    SetDataPipeline(AppStore& store, HostBridge& host, data::HttpClient& http, const Clock& clock,
                    std::string remoteUrl = remoteSetDataUrl());

    // Downloads the remote set file (cache-busting query, no caches) and normalises it. Fails with the
    // reason: no response, a status other than 2xx, a body that is not JSON, a failed normalisation.
    void fetchSetData(std::function<void(data::Result<data::Json>)> done);

    // Fetch, validate, merge, save_data, then into the store with the time; a failure changes nothing.
    void updateSetData(std::function<void(UpdateResult)> done);

    // The host's stored copy (load_data), validated and merged, put into the store with its stored
    // time; null when none is stored, the copy fails validation, or the host fails.
    void loadStoredSetData(std::function<void(data::SetDataPtr)> done);

private:
    AppStore& store_;
    HostBridge& host_;
    data::HttpClient& http_;
    const Clock& clock_;
    std::string remoteUrl_;
};

} // namespace qorvid::state
