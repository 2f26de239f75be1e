#include "palette/assets/remote_stat_icons.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qorvid::palette {

namespace {
constexpr int transferTimeoutMs = 4000;
constexpr qint64 maxIconBytes = 512 * 1024;

bool isImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.canRead();
}
} // namespace

RemoteStatIcons::RemoteStatIcons(QString baseUrl, QObject* parent) : QObject(parent), baseUrl_(std::move(baseUrl))
{
    network_.setTransferTimeout(transferTimeoutMs);
}

void RemoteStatIcons::fetch(const QString& path, Callback callback)
{
    QMetaObject::invokeMethod(this, [this, path, callback = std::move(callback)]() mutable { fetchHere(path, std::move(callback)); },
                              Qt::QueuedConnection);
}

void RemoteStatIcons::fetchHere(const QString& path, Callback callback)
{
    const auto known = icons_.find(path);
    if (known != icons_.end()) {
        switch (known->state) {
        case Icon::State::Loaded: callback(known->bytes); return;
        case Icon::State::Failed: callback(std::nullopt); return;
        case Icon::State::Fetching: known->waiting.push_back(std::move(callback)); return;
        }
    }
    Icon& icon = icons_[path];
    icon.waiting.push_back(std::move(callback));

    QNetworkRequest request(QUrl(baseUrl_ + path));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxIconBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, path] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->error() == QNetworkReply::NoError && status == 200 ? reply->readAll() : QByteArray();
        settle(path, !bytes.isEmpty() && isImage(bytes) ? std::optional<QByteArray>(bytes) : std::nullopt);
    });
}

void RemoteStatIcons::settle(const QString& path, std::optional<QByteArray> bytes)
{
    Icon& icon = icons_[path];
    icon.state = bytes ? Icon::State::Loaded : Icon::State::Failed;
    if (bytes) icon.bytes = *bytes;
    const std::vector<Callback> waiting = std::exchange(icon.waiting, {});
    for (const Callback& callback : waiting) callback(bytes);
}

} // namespace qorvid::palette
