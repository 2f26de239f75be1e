// The JSON entry points on any bytes: outside text parsed with the nesting bound (files, downloads, the
// command line), then the path a downloaded or --data document takes (normalisation, validation).
// Beyond memory and undefined-behaviour checks: a document that parses is within the bound and comes
// back unchanged from its own dump.
#include "data/json_text.h"
#include "data/normalize_set_data.h"
#include "data/set_data_validation.h"
#include "tests/fuzz/fuzz_input.h"

#include <algorithm>

namespace d = qorvid::data;

namespace {

int depthOf(const d::Json& value)
{
    int deepest = 0;
    if (value.is_structured())
        for (const d::Json& member : value) deepest = std::max(deepest, depthOf(member));
    return value.is_structured() ? deepest + 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    d::Result<d::Json> parsed = d::parseJsonText(fuzzText(data, size));
    if (!parsed) {
        require(!parsed.error().empty());
        return 0;
    }
    const d::Json& document = parsed.value();
    require(depthOf(document) <= d::maxJsonDepth);
    const d::Result<d::Json> again = d::parseJsonText(document.dump());
    require(again.ok() && again.value() == document);

    const d::Result<d::Json> normalized = d::normalizeSetData(document);
    if (normalized) (void)d::checkSetData(normalized.value());
    return 0;
}
