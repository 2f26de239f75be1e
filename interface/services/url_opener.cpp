#include "services/url_opener.h"

#include <QDebug>
#include <QDesktopServices>

namespace qorvid::services {

bool isOpenableScheme(const QUrl& url)
{
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"tel";
}

bool openExternalUrl(const QUrl& url)
{
    if (!isOpenableScheme(url)) {
        qWarning().noquote() << "Refused to open an address with a scheme other than http, https, mailto or tel:"
                             << url.toDisplayString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace qorvid::services
