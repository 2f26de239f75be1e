#pragma once

#include "data/record.h"

namespace qorvid::data {

// A record's English name: its `englishName` in a set of another language, else its name. Paths built
// from names (a champion's splash art) use it, so they are the same in every language.
inline std::string_view englishNameOf(const Json& record)
{
    const std::string_view english = stringField(record, "englishName");
    return english.empty() ? recordName(record) : english;
}

// The English name shown small beside a record's name: empty where the two are the same.
inline std::string_view secondNameOf(const Json& record)
{
    const std::string_view english = stringField(record, "englishName");
    return english == recordName(record) ? std::string_view() : english;
}

} // namespace qorvid::data
