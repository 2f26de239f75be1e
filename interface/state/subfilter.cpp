#include "state/subfilter.h"

#include "data/record.h"

namespace qorvid::state {

std::string_view Subfilter::type() const
{
    switch (kind_) {
    case Kind::Cost: return "cost";
    case Kind::Tier: return "tier";
    case Kind::TraitType: return "traitType";
    }
    return {};
}

bool Subfilter::keeps(const data::Json& record) const
{
    if (isCost()) {
        const auto cost = data::numberField(record, "cost");
        return cost && *cost == std::get<int>(value_);
    }
    const auto field = record.find(kind_ == Kind::Tier ? "tier" : "type");
    return field != record.end() && field->is_string() && field->get_ref<const std::string&>() == std::get<std::string>(value_);
}

data::Json Subfilter::toJson() const
{
    data::Json json = {{"type", type()}};
    std::visit([&json](const auto& value) { json["value"] = value; }, value_);
    return json;
}

} // namespace qorvid::state
