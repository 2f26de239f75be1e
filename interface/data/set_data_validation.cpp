#include "data/set_data_validation.h"

#include "data/record.h"
#include "data/text_case.h"

namespace qorvid::data {

namespace {
bool hasNonEmptyList(const Json& document, const char* key)
{
    const Json* list = listField(document, key);
    return list && !list->empty();
}
} // namespace

Result<void> checkSetData(const Json& document)
{
    using Checked = Result<void>;
    const auto setNumber = numberField(document, "setNumber");
    if (!setNumber || !(*setNumber > 0)) return Checked::failure("Invalid set number");
    if (trimmed(stringField(document, "setName")).empty()) return Checked::failure("Invalid set name");
    if (!hasNonEmptyList(document, "champions")) return Checked::failure("No champions found");
    if (!hasNonEmptyList(document, "items")) return Checked::failure("No items found");
    if (!hasNonEmptyList(document, "traits")) return Checked::failure("No traits found");
    return Checked::success();
}

} // namespace qorvid::data
