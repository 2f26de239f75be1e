#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <variant>

namespace qorvid::state {

// The palette's narrowing of one kind: champions of one cost (1 to 5), augments of one tier ("silver",
// "gold", "prismatic") or traits of one type ("origin", "class", "unique", "teamup"). It leaves the
// other kinds alone.
class Subfilter {
public:
    enum class Kind { Cost, Tier, TraitType };
    using Value = std::variant<int, std::string>;

    static Subfilter cost(int cost) { return Subfilter(Kind::Cost, cost); }
    static Subfilter tier(std::string tier) { return Subfilter(Kind::Tier, std::move(tier)); }
    static Subfilter traitType(std::string type) { return Subfilter(Kind::TraitType, std::move(type)); }

    Kind kind() const { return kind_; }
    std::string_view type() const; // "cost", "tier" or "traitType"
    const Value& value() const { return value_; }
    bool isCost() const { return kind_ == Kind::Cost; }

    // Whether a record of the filtered kind stays: its `cost`, `tier` or `type` equals the value.
    bool keeps(const data::Json& record) const;

    // {"type": …, "value": …}, the value a number for a cost and a string otherwise.
    data::Json toJson() const;

    bool operator==(const Subfilter&) const = default;

private:
    Subfilter(Kind kind, Value value) : kind_(kind), value_(std::move(value)) {}
    Kind kind_;
    Value value_;
};

} // namespace qorvid::state
