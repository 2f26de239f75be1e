#include "data/arithmetic.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace qorvid::data {

namespace {

constexpr int maxDepth = 64;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A recursive-descent evaluator. Any syntax error makes the whole text "not arithmetic"; a division by
// zero or an overflow makes it "undefined".
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : text_(text) {}

    ArithmeticResult run()
    {
        const std::optional<double> value = expression(0);
        skipBlanks();
        if (!value || pos_ != text_.size()) return {ArithmeticResult::Status::NotArithmetic, 0};
        if (undefined_ || !std::isfinite(*value)) return {ArithmeticResult::Status::Undefined, 0};
        return {ArithmeticResult::Status::Value, *value};
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    bool accept(char c)
    {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<double> expression(int depth)
    {
        std::optional<double> value = term(depth);
        while (value) {
            if (accept('+')) {
                const auto right = term(depth);
                if (!right) return std::nullopt;
                *value += *right;
            } else if (accept('-')) {
                const auto right = term(depth);
                if (!right) return std::nullopt;
                *value -= *right;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> term(int depth)
    {
        std::optional<double> value = factor(depth);
        while (value) {
            if (accept('*')) {
                const auto right = factor(depth);
                if (!right) return std::nullopt;
                *value *= *right;
            } else if (accept('/')) {
                const auto right = factor(depth);
                if (!right) return std::nullopt;
                if (*right == 0) undefined_ = true;
                else *value /= *right;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor(int depth)
    {
        if (depth >= maxDepth) return std::nullopt;
        if (accept('-')) {
            const auto operand = factor(depth + 1);
            if (!operand) return std::nullopt;
            return -*operand;
        }
        if (accept('(')) {
            const auto inner = expression(depth + 1);
            if (!inner || !accept(')')) return std::nullopt;
            return inner;
        }
        skipBlanks();
        return number();
    }

    std::optional<double> number()
    {
        const std::size_t start = pos_;
        std::size_t i = pos_;
        while (i < text_.size() && isDigit(text_[i])) ++i;
        const bool integerDigits = i > start;
        if (i < text_.size() && text_[i] == '.') {
            const std::size_t fraction = ++i;
            while (i < text_.size() && isDigit(text_[i])) ++i;
            if (i == fraction) return std::nullopt;
        } else if (!integerDigits) {
            return std::nullopt;
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + i, value);
        // Out of range reads as undefined rather than as a silently clamped number.
        if (result.ec == std::errc::result_out_of_range) undefined_ = true;
        else if (result.ec != std::errc() || result.ptr != text_.data() + i) return std::nullopt;
        pos_ = i;
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool undefined_ = false;
};

} // namespace

ArithmeticResult evaluateArithmetic(std::string_view text) { return Evaluator(text).run(); }

} // namespace qorvid::data
