#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <string>

namespace qorvid::services {

// The local storage's values, as kept in memory and in the file: string keys to string values.
using StorageValues = std::map<std::string, std::string, std::less<>>;
using StorageValuesPtr = std::shared_ptr<const StorageValues>;

// The largest storage file read: far above what a player's favorites, comps and settings take.
inline constexpr qint64 maxStorageFileBytes = 8 * 1024 * 1024;

struct StorageFileRead {
    StorageValues values;
    QString movedAsideTo; // where an unusable file was moved; empty when none was
    std::string problem;  // why it was unusable
};

// Reads the storage file: a JSON object of string members (members that are not strings are skipped).
// A missing or empty file is empty storage; an unusable one (not a JSON object, too deep, too large) is
// moved aside and read as empty (readJsonObjectFile). Fails when the file exists but cannot be read or
// moved.
data::Result<StorageFileRead> readStorageFile(const QString& path);

// The file's content for a set of values.
QByteArray storageFileContent(const StorageValues& values);

} // namespace qorvid::services
