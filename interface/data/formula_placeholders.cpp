#include "data/formula_placeholders.h"

#include "data/arithmetic.h"
#include "data/markup.h"
#include "data/number_format.h"
#include "data/text_case.h"
#include "data/variable_lookup.h"

#include <algorithm>
#include <vector>

namespace qorvid::data {

namespace {

bool isOperatorChar(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == '(' || c == ')'; }

// The content split at operators and parentheses, which are kept as tokens; tokens trimmed, empty ones
// skipped.
std::vector<std::string_view> tokensOf(std::string_view content)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    const auto flush = [&](std::size_t end) {
        const std::string_view token = trimmed(content.substr(start, end - start));
        if (!token.empty()) tokens.push_back(token);
    };
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (!isOperatorChar(content[i])) continue;
        flush(i);
        tokens.push_back(content.substr(i, 1));
        start = i + 1;
    }
    flush(content.size());
    return tokens;
}

// A token names a variable when it is made of letters, digits, underscores and braces (the game's hashed
// names are "{1543aa48}") and is not a plain number: "CritDamageToGive", "1StarAoEDamage".
bool isVariableName(std::string_view token)
{
    bool hasNonDigit = false;
    for (const char c : token) {
        if (!(markup::isWordChar(c) || c == '{' || c == '}')) return false;
        if (!markup::isDigit(c)) hasNonDigit = true;
    }
    return hasNonDigit;
}

// The text a variable contributes to the expression, or nothing when the variable is missing (absent,
// null, or not a number or list).
std::optional<std::string> variableText(const Json& value, std::optional<int> starLevel)
{
    if (value.is_number()) return shortestDecimal(value.get<double>());
    if (!value.is_array()) return std::nullopt;
    if (starLevel) {
        if (value.empty()) return std::string();
        const long long last = static_cast<long long>(value.size()) - 1;
        const long long index = std::clamp<long long>(static_cast<long long>(*starLevel) - 1, 0, last);
        const Json& element = value[static_cast<std::size_t>(index)];
        if (!element.is_number() || element.get<double>() == 0) return std::string();
        return shortestDecimal(element.get<double>());
    }
    std::string joined;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) joined += ',';
        if (value[i].is_number()) joined += shortestDecimal(value[i].get<double>());
    }
    return joined;
}

std::string replacement(std::string_view content, const Json* variables, std::optional<int> starLevel)
{
    if (!variables || variables->is_null()) return {};
    if (content.find("TFTUnitProperty") != std::string_view::npos || content.find("TFT_Augment") != std::string_view::npos)
        return {};
    std::string expression;
    for (const std::string_view token : tokensOf(content)) {
        if (!isVariableName(token)) {
            expression += token;
            continue;
        }
        const Json* found = findVariable(*variables, token);
        if (!found) return {};
        const auto text = variableText(*found, starLevel);
        if (!text) return {};
        expression += *text;
    }
    // A lone number is arithmetic too: it is written rounded like any result, so the game's
    // single-precision noise (0.15000000596046448) never shows.
    const ArithmeticResult result = evaluateArithmetic(expression);
    switch (result.status) {
    case ArithmeticResult::Status::Value: return twoDecimalText(result.value);
    case ArithmeticResult::Status::NotArithmetic: return expression;
    case ArithmeticResult::Status::Undefined: return {};
    }
    return {};
}

} // namespace

std::string evaluateFormulaPlaceholders(std::string_view text, const Json* variables, std::optional<int> starLevel)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '@') {
            // A placeholder has at least one character between its at-signs: "@@" is two at-signs.
            const std::size_t close = text.find('@', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                out += replacement(text.substr(i + 1, close - i - 1), variables, starLevel);
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace qorvid::data
