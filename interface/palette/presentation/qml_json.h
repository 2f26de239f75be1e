#pragma once

#include "data/json.h"

#include <QJSValue>

namespace qorvid::palette {

// A value handed over from QML as a document of the data layer, keeping the key order of JavaScript
// objects (lookups and stat chips depend on it). A string is read as JSON text, so C++ view models can
// pass a record's member as its dump; undefined and null give a JSON null. Nesting stops at 32 levels.
data::Json jsonFromQml(const QJSValue& value);

} // namespace qorvid::palette
