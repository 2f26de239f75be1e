#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

// A real HTTP server on 127.0.0.1 for view tests: answers the paths it was given, 404 for the rest, and
// remembers every path asked for. Runs on the test's event loop.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer()
    {
        if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot listen on 127.0.0.1");
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) answer(socket);
        });
    }

    void serve(const QString& path, const QByteArray& body, const QByteArray& contentType = "image/svg+xml")
    {
        bodies_[path] = {body, contentType};
    }

    // While held, requests are taken and remembered but answered only once released (a slow network).
    void holdAnswers() { holding_ = true; }
    void releaseAnswers()
    {
        holding_ = false;
        for (const auto& [socket, path] : held_) reply(socket, path);
        held_.clear();
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    const QStringList& requests() const { return requests_; }

private:
    struct Body {
        QByteArray bytes;
        QByteArray contentType;
    };

    void answer(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& request = pending_[socket];
            request += socket->readAll();
            if (!request.contains("\r\n\r\n")) return;
            const QString path = QString::fromUtf8(request.split(' ').value(1));
            pending_.remove(socket);
            requests_ << path;
            if (holding_) {
                held_.append({socket, path});
                return;
            }
            reply(socket, path);
        });
    }

    void reply(QTcpSocket* socket, const QString& path)
    {
        if (!socket) return;
        const auto found = bodies_.constFind(path);
        QByteArray bytes = found == bodies_.constEnd() ? QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n")
                                                       : "HTTP/1.1 200 OK\r\nContent-Type: " + found->contentType +
                                                             "\r\nContent-Length: " + QByteArray::number(found->bytes.size()) + "\r\n";
        bytes += "Connection: close\r\n\r\n";
        if (found != bodies_.constEnd()) bytes += found->bytes;
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, Body> bodies_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QStringList requests_;
    bool holding_ = false;
    QList<QPair<QPointer<QTcpSocket>, QString>> held_;
};
