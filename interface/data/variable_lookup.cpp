#include "data/variable_lookup.h"

#include "data/markup.h"

namespace qorvid::data {

const Json* findVariable(const Json& variables, std::string_view name)
{
    if (!variables.is_object()) return nullptr;
    if (const auto exact = variables.find(name); exact != variables.end()) return &*exact;
    for (const auto& [key, value] : variables.items())
        if (markup::equalsIgnoringCase(key, name)) return &value;
    return nullptr;
}

} // namespace qorvid::data
