#include "data/record_view.h"

#include "data/record.h"
#include "data/script_folding.h"
#include "data/short_names.h"
#include "data/text_case.h"

#include <algorithm>

namespace qorvid::data {

ByteMask byteMaskOf(std::string_view text)
{
    ByteMask mask = 0;
    for (const char c : text) mask |= ByteMask{1} << (static_cast<unsigned char>(c) % 64);
    return mask;
}

namespace {

void addAlternateNames(RecordView& view)
{
    if (!view.englishName.empty() && view.englishName != view.name) {
        AlternateName english{.lower = LowerText(toLower(view.englishName)), .searchName = {}, .typedForm = false};
        english.searchName = searchNameOf(english.lower.text);
        const std::span<const std::string> shortNames = shortNamesOf(view.englishName);
        english.searchName.shortNames.assign(shortNames.begin(), shortNames.end());
        view.alternateNames.push_back(std::move(english));
    }
    const std::string& lower = view.lowerName.text;
    if (std::all_of(lower.begin(), lower.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    const auto addTypedForm = [&view](std::string form) {
        if (form.empty() || form == view.lowerName.text) return;
        SearchName searchName = searchNameOf(form);
        view.alternateNames.push_back({.lower = LowerText(std::move(form)), .searchName = std::move(searchName), .typedForm = true});
    };
    addTypedForm(foldForSearch(lower));
    addTypedForm(pinyinReadingOf(lower));
    view.hangulName = hangulFormOf(lower);
}

} // namespace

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
    view.englishName = std::string(stringField(record, "englishName"));
    addAlternateNames(view);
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
