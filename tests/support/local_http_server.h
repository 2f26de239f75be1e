#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

// A real HTTP/1.1 server on 127.0.0.1 for tests: answers every GET with the configured response (or the
// one configured for its path) and records what it was asked. Runs on the test's event loop.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        std::chrono::milliseconds delay{0}; // before the answer starts
        QList<QPair<QByteArray, QByteArray>> headers{}; // extra response headers (a redirect's Location)
        bool endless = false; // after the body, keep sending spaces until the client goes away
        qint64 declaredLength = -1; // the Content-Length sent in place of the body's size
        bool reset = false;          // after the body, reset the connection instead of closing it
        bool held = false;           // after the body, keep the connection open without sending more
        QByteArray contentType = "application/json";
    };

    struct Request {
        QByteArray target; // path and query, as sent
        QMap<QByteArray, QByteArray> headers; // names lower-cased
    };

    LocalHttpServer();
    explicit LocalHttpServer(Response response); // answers with `response` from the start

    // The server's base address, "http://127.0.0.1:<port>".
    QByteArray baseUrl() const;
    void respondWith(Response response) { response_ = std::move(response); }
    // Answers requests for `path` (the target without its query) with `response`; others as above.
    void respondAt(const QByteArray& path, Response response) { byPath_.insert(path, std::move(response)); }
    const QList<Request>& requests() const { return requests_; }
    // The targets of the requests so far, in order.
    QList<QByteArray> targets() const;
    // While held, requests are taken and recorded but answered only once released (a slow network).
    void holdAnswers() { holding_ = true; }
    void releaseAnswers();
    // How many endless answers ended because the client closed the connection.
    int endlessAnswersCutOff() const { return cutOff_; }

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Response& response);

    QTcpServer server_;
    Response response_;
    QMap<QByteArray, Response> byPath_;
    QList<Request> requests_;
    int cutOff_ = 0;
    bool holding_ = false;
    QList<QPair<QPointer<QTcpSocket>, Response>> held_;
};
