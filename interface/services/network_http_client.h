#pragma once

#include "data/http_client.h"

#include <QObject>

#include <chrono>
#include <cstdint>

class QNetworkAccessManager;

namespace qorvid::services {

// The data layer's HttpClient over Qt's network access: HTTPS (and plain HTTP), redirects followed
// within the asked address's origin, bounded in time and in size (a declared size above the bound is
// refused at the headers). A connection lost or a body that cannot be decoded is a failure with the
// network's reason, even after a status arrived. A download that runs too long or grows too large is a failure, never a
// hang or an exhausted memory. Lives on, and answers on, the thread that created it.
class NetworkHttpClient : public QObject, public data::HttpClient {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{20000};
        std::int64_t maxBodyBytes = 16 * 1024 * 1024;
    };

    explicit NetworkHttpClient(Limits limits, QObject* parent = nullptr);
    explicit NetworkHttpClient(QObject* parent = nullptr) : NetworkHttpClient(Limits{}, parent) {}

    void get(data::HttpRequest request, Handler done) override;

private:
    Limits limits_;
    QNetworkAccessManager* network_;
};

} // namespace qorvid::services
