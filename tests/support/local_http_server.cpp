#include "tests/support/local_http_server.h"

#include <QTimer>

#include <sys/socket.h>

#include <utility>

LocalHttpServer::LocalHttpServer(Response response) : LocalHttpServer() { response_ = std::move(response); }

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray LocalHttpServer::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(server_.serverPort());
}

QList<QByteArray> LocalHttpServer::targets() const
{
    QList<QByteArray> targets;
    for (const Request& request : requests_) targets.append(request.target);
    return targets;
}

void LocalHttpServer::releaseAnswers()
{
    holding_ = false;
    for (const auto& [socket, response] : std::exchange(held_, {}))
        if (socket) answer(socket, response);
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Reads until the end of the request head, then answers once.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 || socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);

    const QList<QByteArray> lines = head.left(end).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    requests_.append(request);

    const qsizetype query = request.target.indexOf('?');
    const Response response = byPath_.value(query < 0 ? request.target : request.target.left(query), response_);
    if (holding_) {
        held_.append({socket, response});
        return;
    }
    answer(socket, response);
}

void LocalHttpServer::answer(QTcpSocket* socket, const Response& response)
{
    QTimer::singleShot(response.delay, socket, [this, socket, response] {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Test\r\nContent-Type: " + response.contentType + "\r\n";
        for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
        const qint64 length = response.declaredLength >= 0 ? response.declaredLength : response.body.size();
        if (!response.endless) head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        socket->write(head + "Connection: close\r\n\r\n");
        socket->write(response.body);
        if (response.held) return;
        if (response.reset) {
            socket->flush();
            const linger resetAtClose{1, 0}; // closing with a zero linger sends a reset
            ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &resetAtClose, sizeof resetAtClose);
            socket->abort();
            return;
        }
        if (!response.endless) {
            socket->disconnectFromHost();
            return;
        }
        // Refills the send buffer whenever it drains, until the client closes the connection.
        const QByteArray filler(64 * 1024, ' ');
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, filler] {
            if (socket->bytesToWrite() < filler.size()) socket->write(filler);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++cutOff_; });
        socket->write(filler);
    });
}
