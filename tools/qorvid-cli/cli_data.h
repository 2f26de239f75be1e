#pragma once

#include "data/set_data.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qorvid::cli {

// The set data a command works on, normalised and with the built-in comps merged: the document of
// `dataFile` when given (file form, or the normalised form `data` prints: both give the same results),
// else the compiled-in dataset. Unreadable files and documents that cannot be normalised raise a CliError.
data::SetDataPtr loadSetData(const std::optional<std::string>& dataFile);

// The largest data file read: far above any set document, and a bound for endless devices.
inline constexpr std::size_t maxDataFileBytes = 64 * 1024 * 1024;

// Reads a whole file as text, or raises a CliError (a directory, an unreadable or too large file).
std::string readTextFile(const std::string& path);

// Reads a whole JSON document from a file, or raises a CliError (a directory, an unreadable or too large
// file, invalid or too deeply nested JSON).
data::Json readJsonFile(const std::string& path);

} // namespace qorvid::cli
