#pragma once

#include "data/result.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qorvid::data {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    bool bypassCaches = false; // never answer from a local cache; always go to the network
    // Called, on the caller's thread, as the body arrives: bytes so far and the whole size (-1 unknown).
    std::function<void(long long received, long long total)> progress;
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

// One GET of a resource. A response with any status is a success; failing to get one (no network, a
// refused connection, a download that runs too long or grows too large) is a failure with its reason.
class HttpClient {
public:
    using Handler = std::function<void(Result<HttpResponse>)>;
    virtual ~HttpClient() = default;
    // `done` runs exactly once, later, on the caller's thread.
    virtual void get(HttpRequest request, Handler done) = 0;
};

} // namespace qorvid::data
