#include "palette/home/category_browser.h"

#include "data/record.h"
#include "palette/presentation/interface_text.h"

#include <QCoreApplication>

namespace qorvid::palette {

namespace {

const data::RecordViews* listOfType(std::string_view type, const data::SetData& data)
{
    if (type == "champion") return &data.champions();
    if (type == "item") return &data.items();
    if (type == "augment") return &data.augments();
    if (type == "trait") return &data.traits();
    if (type == "comp") return &data.comps();
    if (type == "gameinfo") return &data.gameInfo();
    return nullptr;
}

std::optional<BrowserEntry> resolved(std::string_view prefix, const data::Json& entry, const data::SetData* data)
{
    const data::Json* record = resolveBrowserEntry(entry, data);
    if (!record) return std::nullopt;
    return BrowserEntry{std::string(prefix) + std::string(data::recordId(entry)),
                        std::string(data::stringField(entry, "type")), record};
}

} // namespace

std::string browseSubtitle(const BrowseCategory& category)
{
    if (category.id == plannerCategoryId)
        return QCoreApplication::translate("Qorvid", "Build a board by keyboard, see its traits, copy its code").toStdString();
    return QCoreApplication::translate("Qorvid", "Browse all %1").arg(interfaceText(category.label).toLower()).toStdString();
}

const BrowseCategory* browseCategory(std::string_view id)
{
    for (const BrowseCategory& category : browseCategories)
        if (category.id == id) return &category;
    return nullptr;
}

const data::Json* resolveBrowserEntry(const data::Json& entry, const data::SetData* data)
{
    if (!data) return nullptr;
    const data::RecordViews* list = listOfType(data::stringField(entry, "type"), *data);
    if (!list) return nullptr;
    const std::string_view id = data::recordId(entry);
    if (id.empty()) return nullptr;
    for (const data::RecordView& view : *list)
        if (data::recordId(*view.record) == id) return view.record;
    return nullptr;
}

std::string browserTypePill(std::string_view type) { return data::capitalized(type); }

CategoryBrowserContent categoryBrowserContent(const state::AppSnapshot& state)
{
    CategoryBrowserContent content;
    const data::SetData* data = state.data.get();
    if (state.recentSearches && !state.recentSearches->empty())
        content.recent = resolved(recentValuePrefix, *state.recentSearches->front(), data);
    if (state.favorites) {
        const std::size_t count = std::min(state.favorites->size(), browserFavoriteCount);
        for (std::size_t i = 0; i < count; ++i)
            if (auto entry = resolved(favoriteValuePrefix, *(*state.favorites)[i], data))
                content.favorites.push_back(std::move(*entry));
    }
    return content;
}

} // namespace qorvid::palette
