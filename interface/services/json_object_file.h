#pragma once

#include "data/json.h"
#include "data/result.h"

#include <QString>

#include <string>

namespace qorvid::services {

// What a JSON object file held.
struct JsonObjectFile {
    data::Json object = data::Json::object(); // the file's object; empty when there was none to use
    QString movedAsideTo;                     // where an unusable file was moved; empty when none was
    std::string problem;                      // why it was unusable
};

// Reads a file that holds one JSON object (the local storage, the stored set data). A missing or blank
// file is an empty object. A file that cannot be used (larger than `maxBytes`, not JSON, nested too
// deeply, not an object) is never overwritten and never lost: it is renamed aside (its name +
// ".unreadable-" + milliseconds since 1970), the move is logged, and the object reads as empty. Fails
// only when the file exists but cannot be read, or cannot be moved aside.
data::Result<JsonObjectFile> readJsonObjectFile(const QString& path, qint64 maxBytes);

} // namespace qorvid::services
