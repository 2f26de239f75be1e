#include "services/network_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace qorvid::services {

namespace {

std::string tooLargeMessage(std::int64_t limit)
{
    return "the response is larger than " + std::to_string(limit) + " bytes";
}

// Gives up a download: no more of it is read or buffered, and its connection is closed, so a server that
// keeps sending is cut off. Aborting the reply alone can leave the connection open (measured with Qt
// 6.4): dropping the manager's connections closes it.
void abandon(QNetworkReply* reply, QNetworkAccessManager* network)
{
    QObject::disconnect(reply, &QNetworkReply::downloadProgress, nullptr, nullptr);
    QObject::disconnect(reply, &QNetworkReply::metaDataChanged, nullptr, nullptr);
    reply->abort();
    network->clearConnectionCache();
}

// Whether the reply's error only restates its HTTP error status (404, 500…): such a response is an
// answer like any other. Every other error (a reset connection, a body that failed to decompress, a
// refused redirect) means the body is not the server's whole answer.
bool isStatusError(QNetworkReply::NetworkError error, int status)
{
    if (status < 400) return false;
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

std::string failureReason(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return "the server redirected to " + reply->header(QNetworkRequest::LocationHeader).toUrl().toString().toStdString()
            + ", away from the address asked";
    QString reason = reply->errorString(); // some end with ": " and no detail ("Decompression failed: ")
    while (reason.endsWith(u':') || reason.endsWith(u' ')) reason.chop(1);
    return reason.toStdString();
}

} // namespace

NetworkHttpClient::NetworkHttpClient(Limits limits, QObject* parent)
    : QObject(parent), limits_(limits), network_(new QNetworkAccessManager(this))
{
    // Redirects stay on the asked address's scheme, host and port: a mirror never sends us elsewhere.
    network_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

void NetworkHttpClient::get(data::HttpRequest request, Handler done)
{
    QNetworkRequest networkRequest(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (request.bypassCaches) {
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    QNetworkReply* reply = network_->get(networkRequest);

    // Exactly one answer: whichever of finished, the size guard or the timer comes first.
    auto answered = std::make_shared<bool>(false);
    auto finish = [answered, done = std::move(done)](data::Result<data::HttpResponse> result) {
        if (*answered) return;
        *answered = true;
        done(std::move(result));
    };

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, finish, network = network_, timeout = limits_.timeout] {
        finish(data::Result<data::HttpResponse>::failure("no complete response within "
                                                        + std::to_string(timeout.count()) + " ms"));
        abandon(reply, network);
    });
    timer->start(limits_.timeout);

    const std::int64_t maxBytes = limits_.maxBodyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, finish, network = network_, maxBytes, progress = std::move(request.progress)](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            finish(data::Result<data::HttpResponse>::failure(tooLargeMessage(maxBytes)));
            abandon(reply, network);
            return;
        }
        if (progress) progress(received, total);
    });

    // A declared size above the bound is refused at the headers, before any of the body is waited for.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, finish, network = network_, maxBytes] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!declared.isValid() || declared.toLongLong() <= maxBytes) return;
        finish(data::Result<data::HttpResponse>::failure(tooLargeMessage(maxBytes)));
        abandon(reply, network);
    });

    connect(reply, &QNetworkReply::finished, reply, [reply, finish, answered] {
        reply->deleteLater();
        if (*answered) return; // abandoned: nothing left to read
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool failed = reply->error() != QNetworkReply::NoError && !isStatusError(reply->error(), status.toInt());
        if (!status.isValid() || failed) {
            finish(data::Result<data::HttpResponse>::failure(failureReason(reply)));
            return;
        }
        finish(data::Result<data::HttpResponse>::success({status.toInt(), reply->readAll().toStdString()}));
    });
}

} // namespace qorvid::services
