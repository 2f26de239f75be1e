#include "data/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qorvid::data {

double roundHalfUp(double value)
{
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    // Exact, unlike floor(value + 0.5), which rounds 0.49999999999999994 up.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string shortestDecimal(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // Fixed notation of a double needs at most 309 integer digits plus the shortest fraction.
    char buffer[std::numeric_limits<double>::max_exponent10 + std::numeric_limits<double>::max_digits10 + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string twoDecimalText(double value) { return shortestDecimal(roundHalfUp(value * 100) / 100); }

std::string formatStatNumber(double value)
{
    if (std::fabs(value) >= 10) return shortestDecimal(roundHalfUp(value));
    return twoDecimalText(value);
}

std::string formatPerStarValues(const std::vector<double>& values, bool percent)
{
    if (values.size() < 4) return {};
    const std::string suffix = percent ? "%" : "";
    const std::string one = formatStatNumber(values[1]) + suffix;
    const std::string two = formatStatNumber(values[2]) + suffix;
    const std::string three = formatStatNumber(values[3]) + suffix;
    if (one == two && two == three) return one;
    return one + "/" + two + "/" + three;
}

} // namespace qorvid::data
