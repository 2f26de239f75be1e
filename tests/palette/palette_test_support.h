#pragma once

// What the palette's tests share: the compiled-in set data, a host that records the commands it is
// given, a clock that shows the time it is told, and the URLs the system would have opened.

#include "data/compiled_in_set_data.h"
#include "data/set_data.h"

#include "tests/support/recording_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

namespace palette_test {

using qorvid::data::Json;

// The compiled-in dataset, normalized with the built-in comps, built once for the executable.
inline const qorvid::data::SetDataPtr& compiledInData()
{
    static const qorvid::data::SetDataPtr data = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    return data;
}

using RecordingHost = qorvid::test_support::RecordingHost;

// Every http and https address the program hands to the system, caught by Qt's own URL handler hook
// before any browser would see it.
class OpenedUrls final : public QObject {
    Q_OBJECT
public:
    OpenedUrls()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~OpenedUrls() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    std::vector<std::string> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

// Runs the event loop until nothing is pending (host replies, queued signals).
inline void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

} // namespace palette_test
