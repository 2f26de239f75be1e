#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <variant>

namespace qorvid::state {

// The palette's narrowing of one kind: champions of one cost (1 to 5), or augments of one tier
// ("silver", "gold", "prismatic"). It leaves the other kinds alone.
class Subfilter {
public:
    using Value = std::variant<int, std::string>;

    static Subfilter cost(int cost) { return Subfilter(cost); }
    static Subfilter tier(std::string tier) { return Subfilter(std::move(tier)); }

    std::string_view type() const; // "cost" or "tier"
    const Value& value() const { return value_; }
    bool isCost() const { return std::holds_alternative<int>(value_); }

    // Whether a record of the filtered kind stays: its `cost` or `tier` equals the value.
    bool keeps(const data::Json& record) const;

    // {"type": …, "value": …}, the value a number for a cost and a string for a tier.
    data::Json toJson() const;

    bool operator==(const Subfilter&) const = default;

private:
    explicit Subfilter(Value value) : value_(std::move(value)) {}
    Value value_;
};

} // namespace qorvid::state
