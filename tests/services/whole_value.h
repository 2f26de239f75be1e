#pragma once

#include "data/json.h"

#include <optional>
#include <string>

// A large stored value that tells whether it is whole: {"n": n, "fill": one letter, chosen by n,
// repeated wholeValueFill times}. Written by the crash test's child, checked by the test.
inline constexpr std::size_t wholeValueFill = 400'000;

inline std::string wholeValue(long long n)
{
    return qorvid::data::Json{{"n", n}, {"fill", std::string(wholeValueFill, static_cast<char>('a' + n % 26))}}.dump();
}

// The n of a whole value, or nothing when the text is not one.
inline std::optional<long long> wholeValueNumber(const std::string& text)
{
    const qorvid::data::Json value = qorvid::data::Json::parse(text, nullptr, false);
    if (!value.is_object() || !value.contains("n") || !value["n"].is_number_integer()) return std::nullopt;
    const long long n = value["n"].get<long long>();
    return value.dump() == wholeValue(n) ? std::optional<long long>(n) : std::nullopt;
}
