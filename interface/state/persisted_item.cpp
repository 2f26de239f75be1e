#include "state/persisted_item.h"

#include "data/json_text.h"
#include "state/console_log.h"

namespace qorvid::state {

PersistedItem::PersistedItem(KeyValueStorage& storage, std::string key, int version)
    : storage_(storage)
    , key_(std::move(key))
    , version_(version)
{
}

std::optional<PersistedItem::Stored> PersistedItem::restore()
{
    const KeyValueStorage::Read read = storage_.get(key_);
    if (!read.ok()) {
        available_ = false;
        return std::nullopt;
    }
    if (!read.value()) return std::nullopt;
    data::Result<data::Json> parsed = data::parseJsonText(*read.value());
    if (!parsed) {
        keepAside("it is " + parsed.error());
        return std::nullopt;
    }
    data::Json document = std::move(parsed).value();
    if (!document.is_object()) {
        keepAside(std::string("it holds a JSON ") + document.type_name() + ", not an object");
        return std::nullopt;
    }
    Stored stored{data::Json::object(), std::nullopt};
    if (const auto state = document.find("state"); state != document.end()) {
        if (!state->is_object()) {
            keepAside(std::string("its state is a JSON ") + state->type_name() + ", not an object");
            return std::nullopt;
        }
        stored.state = std::move(*state);
    }
    if (const auto version = document.find("version"); version != document.end() && version->is_number())
        stored.version = version->get<double>();
    return stored;
}

void PersistedItem::keepAside(const std::string& problem)
{
    const data::Result<std::string> kept = storage_.keepAside(key_, problem);
    if (kept) return;
    available_ = false;
    logToConsole("[Store] The stored item '" + key_ + "' cannot be used (" + problem + ") and cannot be kept aside: "
                 + kept.error());
}

void PersistedItem::write(std::string_view stateText)
{
    if (!available_) {
        logToConsole("[Store] Could not update the stored item '" + key_ + "': the local storage is unavailable");
        return;
    }
    std::string value;
    value.reserve(stateText.size() + 32);
    value.append(R"({"state":)").append(stateText).append(R"(,"version":)").append(std::to_string(version_)).append("}");
    storage_.set(key_, std::move(value));
}

} // namespace qorvid::state
