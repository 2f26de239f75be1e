#include "services/atomic_file_write.h"

#include <QSaveFile>

namespace qorvid::services {

data::Result<void> writeFileAtomically(const QString& path, const QByteArray& content)
{
    using Written = data::Result<void>;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Written::failure(file.errorString().toStdString());
    // A full disk first shows as a short write with no error; the next write then fails with the reason.
    for (qint64 done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0) {
            const std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            return Written::failure(reason);
        }
        done += written;
    }
    if (!file.commit()) return Written::failure(file.errorString().toStdString());
    return Written::success();
}

} // namespace qorvid::services
