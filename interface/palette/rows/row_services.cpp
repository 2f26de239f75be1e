#include "palette/rows/row_services.h"

#include "data/record.h"
#include "palette/rows/portrait_presenter.h"
#include "palette/rows/row_presenter.h"

namespace qorvid::palette {

namespace {
std::string utf8(const QString& text) { return text.toStdString(); }
} // namespace

RowServices::RowServices(Services services, QObject* parent)
    : QObject(parent), s_(services),
      subscription_(s_.store.subscribe([this](const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous) {
          onStoreChanged(next, previous);
      }))
{
}

void RowServices::onStoreChanged(const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous)
{
    if (next->data != previous->data) {
        ++dataRevision_;
        emit dataChanged();
    }
    if (next->favorites != previous->favorites) {
        ++favoritesRevision_;
        emit favoritesChanged();
    }
}

RowValue RowServices::row(RowKind kind, const data::Json& record) const
{
    const state::AppSnapshotPtr& state = s_.store.state();
    return rowValue(presentRow(kind, record, state->data.get(), state->favorites.get()));
}

RowServices::RowInputs RowServices::rowInputs() const
{
    const state::AppSnapshotPtr& state = s_.store.state();
    return {state->data.get(), state->favorites.get()};
}

bool RowServices::isFavorite(const QString& id) const
{
    return palette::isFavorite(s_.store.state()->favorites.get(), utf8(id));
}

void RowServices::toggleFavorite(RowKinds::Kind kind, const QString& id, const QString& name)
{
    const std::optional<RowKind> rowKind = rowKindOf(kind);
    if (!rowKind) return;
    const data::Json record{{"id", utf8(id)}, {"name", utf8(name)}};
    if (state::RecordPtr entry = rowEntry(*rowKind, record, s_.clock.nowMs())) s_.store.toggleFavorite(std::move(entry));
}

void RowServices::openLink(const QString& url, bool hideWindowFirst)
{
    if (s_.openLink) s_.openLink(links::OutsideLink{utf8(url), hideWindowFirst});
}

void RowServices::selectChampion(const QString& championId)
{
    const data::SetDataPtr data = s_.store.state()->data;
    const data::Json* champion = data ? data->championById(utf8(championId)) : nullptr;
    // The record stays owned by its set data, which the pointer keeps alive.
    if (champion) s_.store.setSelectedItem(state::RecordPtr(data, champion));
}

PortraitValue RowServices::portrait(const QString& championId, const QString& championName, double cost, int stars,
                                  const QStringList& items) const
{
    PortraitUnit unit{utf8(championId), utf8(championName), cost, stars, {}};
    for (const QString& item : items) unit.items.push_back(utf8(item));
    return portraitValue(presentPortrait(unit, s_.store.state()->data.get()));
}

ChampionCardValue RowServices::championCard(const QString& championId) const
{
    return championCardValue(palette::championCard(utf8(championId), s_.store.state()->data.get()));
}

ItemCardValue RowServices::itemCard(const QString& itemId) const
{
    return itemCardValue(palette::itemCard(utf8(itemId), s_.store.state()->data.get()));
}

} // namespace qorvid::palette
