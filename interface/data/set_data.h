#pragma once

#include "data/json.h"
#include "data/record_view.h"

#include <memory>
#include <string_view>

namespace qorvid::data {

// One game set's document in use, immutable once built. It owns the document (in normalized form:
// item stats as ItemStats, ability variables as maps) and the typed views of its record lists.
// Absent lists read as empty; records keep every key, known or not.
class SetData {
public:
    explicit SetData(Json document);

    SetData(const SetData&) = delete;
    SetData& operator=(const SetData&) = delete;

    const Json& document() const { return document_; }

    const RecordViews& champions() const { return champions_; }
    const RecordViews& items() const { return items_; }
    const RecordViews& augments() const { return augments_; }
    const RecordViews& traits() const { return traits_; }
    const RecordViews& comps() const { return comps_; }
    const RecordViews& gameInfo() const { return gameInfo_; }

    long long setNumber() const;
    std::string_view setName() const;
    std::string_view version() const;

    // The trait of a champion's trait key: the first trait whose id equals, ignoring case,
    // "TFT16_" + the key with its first letter raised, or the key itself.
    const Json* traitOfKey(std::string_view key) const;
    // The name shown for a trait key: its trait's name, else the key with its first letter raised.
    std::string traitDisplayName(std::string_view key) const;
    // The champion a comp position names, by exact id.
    const Json* championById(std::string_view id) const;
    // The item a recipe or position entry names, by exact id.
    const Json* itemById(std::string_view id) const;

private:
    Json document_;
    RecordViews champions_, items_, augments_, traits_, comps_, gameInfo_;
};

using SetDataPtr = std::shared_ptr<const SetData>;

// Builds the shared, immutable SetData of a normalized document.
SetDataPtr makeSetData(Json document);

} // namespace qorvid::data
