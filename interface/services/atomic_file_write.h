#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QString>

namespace qorvid::services {

// Replaces the file at `path` with `content` atomically (a temporary file, then a rename): the file
// holds the old or the new content, never a part. Fails with the system's reason ("No space left on
// device"), never with a success for a content written in part.
data::Result<void> writeFileAtomically(const QString& path, const QByteArray& content);

} // namespace qorvid::services
