#include "palette/rows/row_services.h"

#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "state/memory_storage.h"

#include "tests/state/fixed_clock.h"

#include <QColor>
#include <QUrl>

#include <gtest/gtest.h>

namespace p = qorvid::palette;
using qorvid::data::Json;

namespace {

struct RowServicesTest : testing::Test {
    FixedClock clock{42};
    qorvid::state::MemoryStorage storage;
    qorvid::state::AppStore store{storage, clock, "Linux"};
    std::vector<qorvid::palette::links::OutsideLink> opened;
    p::RowServices rows{{store, clock, [this](const qorvid::palette::links::OutsideLink& link) { opened.push_back(link); }}};

    void loadCompiledIn() { store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()), 1); }
};

TEST_F(RowServicesTest, StarTogglesTheEntryOfTheRowsKind)
{
    rows.toggleFavorite("augment", "TFT16_Augment_X", "X");
    EXPECT_TRUE(rows.isFavorite("TFT16_Augment_X"));
    EXPECT_EQ(*store.state()->favorites->front(), (Json{{"id", "TFT16_Augment_X"}, {"type", "augment"}, {"name", "X"}, {"timestamp", 42}}));
    EXPECT_EQ(rows.favoritesRevision(), 1);

    rows.toggleFavorite("augment", "TFT16_Augment_X", "another name");
    EXPECT_FALSE(rows.isFavorite("TFT16_Augment_X"));
    EXPECT_EQ(rows.favoritesRevision(), 2);

    rows.toggleFavorite("resource", "metatft", "MetaTFT");
    rows.toggleFavorite("nonsense", "x", "X");
    EXPECT_TRUE(store.state()->favorites->empty());
    EXPECT_EQ(rows.favoritesRevision(), 2);
}

TEST_F(RowServicesTest, PortraitClickSelectsTheChampionOfTheLoadedData)
{
    rows.selectChampion("tft16_sion");
    EXPECT_FALSE(store.state()->selectedItem); // no set data yet

    loadCompiledIn();
    EXPECT_EQ(rows.dataRevision(), 1);
    rows.selectChampion("tft16_nobody");
    EXPECT_FALSE(store.state()->selectedItem);
    rows.selectChampion("tft16_sion");
    ASSERT_TRUE(store.state()->selectedItem);
    EXPECT_EQ(qorvid::data::recordName(*store.state()->selectedItem), "Sion");
}

TEST_F(RowServicesTest, LinksGoToTheOpenerWithTheirHideFlag)
{
    rows.openLink("https://example.org/a", true);
    rows.openLink("https://example.org/b", false);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].url, "https://example.org/a");
    EXPECT_TRUE(opened[0].hidesWindowFirst);
    EXPECT_FALSE(opened[1].hidesWindowFirst);
}

TEST_F(RowServicesTest, RowMapsAndPortraitsFollowTheStore)
{
    loadCompiledIn();
    const Json& sion = *store.state()->data->championById("tft16_sion");
    QVariantMap row = rows.row(p::RowKind::Champion, sion);
    EXPECT_EQ(row.value("kind").toString(), "champion");
    EXPECT_EQ(row.value("title").toString(), "Sion");
    EXPECT_EQ(row.value("imageUrl").toUrl().toString(), "image://assets/images/champions/tft16_sion.png");
    EXPECT_EQ(row.value("pill").toMap().value("label").toString(), "Champion");
    EXPECT_FALSE(row.value("favorite").toBool());
    EXPECT_TRUE(row.value("link").toMap().value("hideWindowFirst").toBool());

    rows.toggleFavorite("champion", "tft16_sion", "Sion");
    EXPECT_TRUE(rows.row(p::RowKind::Champion, sion).value("favorite").toBool());

    const QVariantMap portrait = rows.portrait("tft16_sion", "Sion", 2, 2, {"tft_item_infinityedge", "nope"});
    EXPECT_TRUE(portrait.value("found").toBool());
    EXPECT_EQ(portrait.value("starBadge").toString(), QStringLiteral("2★"));
    EXPECT_EQ(portrait.value("strips").toList().size(), 1);
    EXPECT_EQ(portrait.value("border").value<QColor>(), QColor("#05df72"));

    EXPECT_EQ(rows.itemCard("tft_item_infinityedge").value("name").toString(), "Infinity Edge");
    EXPECT_TRUE(rows.itemCard("nope").isEmpty());
    EXPECT_FALSE(rows.championCard("tft16_sion").value("abilityText").toString().isEmpty());
    EXPECT_TRUE(rows.championCard("tft16_nobody").isEmpty());
}

} // namespace
