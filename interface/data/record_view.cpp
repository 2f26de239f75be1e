#include "data/record_view.h"

#include "data/record.h"
#include "data/short_names.h"
#include "data/text_case.h"

namespace qorvid::data {

ByteMask byteMaskOf(std::string_view text)
{
    ByteMask mask = 0;
    for (const char c : text) mask |= ByteMask{1} << (static_cast<unsigned char>(c) % 64);
    return mask;
}

RecordView RecordView::of(const Json& record)
{
    RecordView view;
    view.record = &record;
    view.name = std::string(recordName(record));
    view.lowerName = LowerText(toLower(view.name));
    view.searchName = searchNameOf(view.lowerName.text);
    const std::span<const std::string> shortNames = shortNamesOf(view.name);
    view.searchName.shortNames.assign(shortNames.begin(), shortNames.end());
    const auto radiant = record.find("isRadiant");
    view.radiant = radiant != record.end() && radiant->is_boolean() && radiant->get<bool>();
    const auto description = record.find("description");
    view.hasDescription = description != record.end() && description->is_string();
    if (view.hasDescription) {
        view.lowerDescription = toLower(description->get_ref<const std::string&>());
        view.descriptionPairs = BigramMask::of(view.lowerDescription);
    }
    if (const Json* keywords = listField(record, "keywords")) {
        for (const Json& keyword : *keywords)
            if (keyword.is_string()) view.lowerKeywords.emplace_back(toLower(keyword.get_ref<const std::string&>()));
    }
    view.lowerCategory = LowerText(toLower(stringField(record, "category")));
    return view;
}

RecordViews viewsOf(const Json* list)
{
    RecordViews views;
    if (!list || !list->is_array()) return views;
    views.reserve(list->size());
    for (const Json& record : *list)
        if (record.is_object()) views.push_back(RecordView::of(record));
    return views;
}

} // namespace qorvid::data
