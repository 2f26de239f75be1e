#pragma once

#include "data/set_data.h"
#include "qorvid-cli/cli_args.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qorvid::cli {

// The options of every command that reads set data: "--data FILE" and the flag "--builtin".
inline const std::vector<std::string> setDataOptions{"data"};
inline const std::vector<std::string> setDataFlags{"builtin"};

// The set data a command works on, normalized and with the built-in comps merged: the document of
// --data FILE when given (file form, or the normalized form `data` prints: both give the same results);
// the compiled-in dataset with --builtin; otherwise the set the program uses: its stored refreshed set
// (storedSetDataFile) when there is one, else the compiled-in dataset. A stored set the program could not
// use either (unreadable, not a set) is named on standard error and the compiled-in dataset taken.
// Unreadable --data files, documents that cannot be normalized and --data with --builtin raise a CliError.
data::SetDataPtr loadSetData(const CliArgs& args);

// The largest data file read: far above any set document, and a bound for endless devices.
inline constexpr std::size_t maxDataFileBytes = 64 * 1024 * 1024;

// Reads a whole file as text, or raises a CliError (a directory, an unreadable or too large file).
std::string readTextFile(const std::string& path);

// Reads a whole JSON document from a file, or raises a CliError (a directory, an unreadable or too large
// file, invalid or too deeply nested JSON).
data::Json readJsonFile(const std::string& path);

} // namespace qorvid::cli
