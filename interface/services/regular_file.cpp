#include "services/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qorvid::services {

namespace {

std::string displayPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

std::string notRegular(const QString& path) { return "cannot read " + displayPath(path) + ": it is not a regular file"; }

// Opens `file` for reading when it is a regular file, without blocking on anything else.
data::Result<void> openRegular(QFile& file)
{
    using Opened = data::Result<void>;
    const QString path = file.fileName();
#ifdef Q_OS_WIN
    if (!QFileInfo(path).isFile()) return Opened::failure(notRegular(path));
    if (!file.open(QIODevice::ReadOnly))
        return Opened::failure("cannot read " + displayPath(path) + ": " + file.errorString().toStdString());
#else
    // O_NONBLOCK: opening a FIFO with no writer returns at once; it is refused below by its type.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Opened::failure("cannot read " + displayPath(path) + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Opened::failure(notRegular(path));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::failure("cannot read " + displayPath(path) + ": " + file.errorString().toStdString());
    }
#endif
    return Opened::success();
}

} // namespace

bool isSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

data::Result<QByteArray> readRegularFile(const QString& path, qint64 limit)
{
    using Read = data::Result<QByteArray>;
    QFile file(path);
    if (const data::Result<void> opened = openRegular(file); !opened) return Read::failure(opened.error());
    // Never more than the file holds (and one byte to tell a file that grew), however high the limit.
    QByteArray bytes = file.read(std::min(limit, file.size() + 1));
    if (file.error() != QFileDevice::NoError)
        return Read::failure("cannot read " + displayPath(path) + ": " + file.errorString().toStdString());
    return Read::success(std::move(bytes));
}

} // namespace qorvid::services
