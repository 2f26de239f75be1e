// The arithmetic evaluator and the formula placeholders on any text. Beyond memory and undefined-
// behaviour checks (deep nesting, huge numbers, division by zero): a value is always finite, and what
// evaluates also evaluates with blanks around it.
#include "data/arithmetic.h"
#include "data/formula_placeholders.h"
#include "tests/fuzz/fuzz_input.h"

#include <cmath>
#include <string>

namespace d = qorvid::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    const d::ArithmeticResult result = d::evaluateArithmetic(text);
    if (result.status == d::ArithmeticResult::Status::Value) {
        require(std::isfinite(result.value));
        const d::ArithmeticResult padded = d::evaluateArithmetic(" " + std::string(text) + " ");
        require(padded.status == result.status && (padded.value == result.value || std::isnan(padded.value)));
    }
    static const d::Json variables = d::Json::parse(R"({"A": 0.1, "B": 0, "C": [1, 2, 3], "D": null, "E": 1e308, "F": -7})");
    d::evaluateFormulaPlaceholders(text, &variables, 3);
    d::evaluateFormulaPlaceholders(text, &variables);
    d::evaluateFormulaPlaceholders(text, nullptr);
    return 0;
}
