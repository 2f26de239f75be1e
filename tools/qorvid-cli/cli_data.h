#pragma once

#include "set_data.h"

#include <optional>
#include <string>

namespace qorvid::cli {

// The set data a command works on, normalised and with the built-in comps merged: the document of
// `dataFile` when given (file form, or the normalised form `data` prints: both give the same results),
// else the compiled-in dataset. Unreadable files and documents that cannot be normalised raise a CliError.
data::SetDataPtr loadSetData(const std::optional<std::string>& dataFile);

// Reads a whole JSON document from a file, or raises a CliError.
data::Json readJsonFile(const std::string& path);

} // namespace qorvid::cli
