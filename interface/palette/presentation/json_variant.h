#pragma once

#include "data/json.h"

#include <QVariant>

namespace qorvid::palette {

// A JSON value as QML reads it: objects as maps, arrays as lists, numbers, strings, booleans; null as
// an invalid QVariant.
QVariant toVariant(const data::Json& value);

} // namespace qorvid::palette
