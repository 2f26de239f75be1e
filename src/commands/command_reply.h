#pragma once

#include "data/json.h"
#include "data/result.h"

#include <string>

namespace qorvid::host {

// A command's answer: its JSON result, or its error text.
using CommandReply = data::Result<data::Json>;

inline CommandReply resolved(data::Json result = nullptr)
{
    return CommandReply::success(std::move(result));
}

inline CommandReply rejected(std::string prefix, const std::string& reason)
{
    return CommandReply::failure(std::move(prefix) + reason);
}

} // namespace qorvid::host
