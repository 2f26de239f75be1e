#include "data/set_data.h"

#include "data/record.h"
#include "data/text_case.h"

namespace qorvid::data {

namespace {
const Json* listMember(const Json& document, const char* key) { return listField(document, key); }

const Json* findById(const RecordViews& views, std::string_view id)
{
    for (const RecordView& view : views)
        if (recordId(*view.record) == id) return view.record;
    return nullptr;
}
} // namespace

SetData::SetData(Json document)
    : document_(std::move(document))
    , champions_(viewsOf(listMember(document_, "champions")))
    , items_(viewsOf(listMember(document_, "items")))
    , augments_(viewsOf(listMember(document_, "augments")))
    , traits_(viewsOf(listMember(document_, "traits")))
    , comps_(viewsOf(listMember(document_, "comps")))
    , gameInfo_(viewsOf(listMember(document_, "gameInfo")))
{
}

long long SetData::setNumber() const
{
    const auto number = numberField(document_, "setNumber");
    return number ? static_cast<long long>(*number) : 0;
}

std::string_view SetData::setName() const { return stringField(document_, "setName"); }

std::string_view SetData::version() const { return stringField(document_, "version"); }

const Json* SetData::traitOfKey(std::string_view key) const
{
    const std::string prefixed = toLower("TFT16_" + capitalized(key));
    const std::string plain = toLower(key);
    for (const RecordView& trait : traits_) {
        const std::string id = toLower(recordId(*trait.record));
        if (id == prefixed || id == plain) return trait.record;
    }
    return nullptr;
}

std::string SetData::traitDisplayName(std::string_view key) const
{
    if (const Json* trait = traitOfKey(key)) return std::string(recordName(*trait));
    return capitalized(key);
}

const Json* SetData::championById(std::string_view id) const { return findById(champions_, id); }

const Json* SetData::itemById(std::string_view id) const { return findById(items_, id); }

SetDataPtr makeSetData(Json document) { return std::make_shared<const SetData>(std::move(document)); }

} // namespace qorvid::data
