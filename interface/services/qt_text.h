#pragma once

#include <QString>

#include <string_view>

namespace qorvid::services {

// Text of the data layer (UTF-8) as a QString: the one conversion for the views and the host.
inline QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace qorvid::services
