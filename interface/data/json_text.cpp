#include "data/json_text.h"

#include <string>

namespace qorvid::data {

namespace {

// The deepest nesting of arrays and objects in the text, counted outside strings. For text the parser
// accepts, this is the document's depth; text it rejects fails either way. Stops counting past `limit`.
int nestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

} // namespace

Result<Json> parseJsonText(std::string_view text)
{
    if (nestingDepth(text, maxJsonDepth) > maxJsonDepth)
        return Result<Json>::failure("nested deeper than " + std::to_string(maxJsonDepth) + " levels");
    try {
        return Result<Json>::success(Json::parse(text));
    } catch (const Json::parse_error& error) {
        return Result<Json>::failure("not valid JSON (byte " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) { // a number beyond the range of a double
        return Result<Json>::failure("not valid JSON (a number is out of range)");
    }
}

} // namespace qorvid::data
