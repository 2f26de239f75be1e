#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QString>

namespace qorvid::services {

// Whether `path` names something that exists but is neither a regular file nor a folder (a FIFO, a
// device, a socket), following symbolic links: reading one could block or never end.
bool isSpecialFile(const QString& path);

// Reads at most `limit` bytes of the regular file at `path`. The file is opened without waiting, so a
// FIFO or a device put in its place fails at once instead of blocking. Fails, with a reason that names
// the path, when the file is missing, is not a regular file or cannot be read.
data::Result<QByteArray> readRegularFile(const QString& path, qint64 limit);

} // namespace qorvid::services
