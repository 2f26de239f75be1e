#pragma once

#include "palette/links/outside_links.h"
#include "palette/presentation/row_values.h"
#include "palette/rows/row_kind.h"
#include "state/app_store.h"
#include "state/clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace qorvid::palette {

// What result rows, champion portraits and item icons need beyond their own inputs: the loaded set
// data (portrait lookups and hover cards), the favorites (the row's star), and the three things a row
// does without being chosen: toggle its favorite, open its outside link, open a portrait's champion.
// QML reads it as the singleton RowServices.
class RowServices final : public QObject {
    Q_OBJECT
    // Bumped whenever the store's set data or favorites are replaced; bindings read them to re-evaluate.
    Q_PROPERTY(int dataRevision READ dataRevision NOTIFY dataChanged)
    Q_PROPERTY(int favoritesRevision READ favoritesRevision NOTIFY favoritesChanged)
public:
    struct Services {
        state::AppStore& store;
        const state::Clock& clock;
        // Opens an outside page, hiding the window through the host first when the link says so.
        std::function<void(const links::OutsideLink&)> openLink;
    };

    explicit RowServices(Services services, QObject* parent = nullptr);

    int dataRevision() const { return dataRevision_; }
    int favoritesRevision() const { return favoritesRevision_; }

    // What the row of the record listed in the group of `kind` shows, against the current set data and
    // favorites.
    RowValue row(RowKind kind, const data::Json& record) const;
    // What a row depends on besides its kind and record: a row built under equal inputs is equal.
    struct RowInputs {
        const void* data = nullptr;
        const void* favorites = nullptr;
        bool operator==(const RowInputs&) const = default;
    };
    RowInputs rowInputs() const;

    Q_INVOKABLE bool isFavorite(const QString& id) const;
    // toggleFavorite of the store with the entry {id, kind, name, now}; no notice. Nothing for a kind
    // that is never stored (Resource) or unknown.
    Q_INVOKABLE void toggleFavorite(qorvid::palette::RowKinds::Kind kind, const QString& id, const QString& name);
    // Opens a row's outside link through Services::openLink.
    Q_INVOKABLE void openLink(const QString& url, bool hideWindowFirst);
    // Opens the champion's detail view (setSelectedItem); nothing when the set data lacks it.
    Q_INVOKABLE void selectChampion(const QString& championId);

    // What a ChampionPortrait shows and its hover cards (not `found` when the set data lacks the record).
    Q_INVOKABLE qorvid::palette::PortraitValue portrait(const QString& championId, const QString& championName, double cost,
                                                        int stars, const QStringList& items) const;
    Q_INVOKABLE qorvid::palette::ChampionCardValue championCard(const QString& championId) const;
    Q_INVOKABLE qorvid::palette::ItemCardValue itemCard(const QString& itemId) const;

signals:
    void dataChanged();
    void favoritesChanged();

private:
    void onStoreChanged(const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous);

    Services s_;
    int dataRevision_ = 0;
    int favoritesRevision_ = 0;
    state::StoreSubscription subscription_;
};

} // namespace qorvid::palette
