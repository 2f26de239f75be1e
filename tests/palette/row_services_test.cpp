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
    rows.toggleFavorite(p::RowKinds::Augment, "TFT16_Augment_X", "X");
    EXPECT_TRUE(rows.isFavorite("TFT16_Augment_X"));
    EXPECT_EQ(*store.state()->favorites->front(), (Json{{"id", "TFT16_Augment_X"}, {"type", "augment"}, {"name", "X"}, {"timestamp", 42}}));
    EXPECT_EQ(rows.favoritesRevision(), 1);

    rows.toggleFavorite(p::RowKinds::Augment, "TFT16_Augment_X", "another name");
    EXPECT_FALSE(rows.isFavorite("TFT16_Augment_X"));
    EXPECT_EQ(rows.favoritesRevision(), 2);

    rows.toggleFavorite(p::RowKinds::Resource, "metatft", "MetaTFT");
    rows.toggleFavorite(static_cast<p::RowKinds::Kind>(99), "x", "X"); // no kind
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

TEST_F(RowServicesTest, RowValuesAndPortraitsFollowTheStore)
{
    loadCompiledIn();
    const Json& sion = *store.state()->data->championById("tft16_sion");
    const p::RowValue row = rows.row(p::RowKind::Champion, sion);
    EXPECT_EQ(row.kind, p::RowKinds::Champion);
    EXPECT_EQ(row.title, "Sion");
    EXPECT_EQ(row.imageUrl.toString(), "image://assets/images/champions/tft16_sion.png");
    EXPECT_EQ(row.pill.label, "Champion");
    EXPECT_FALSE(row.favorite);
    EXPECT_TRUE(row.link.hideWindowFirst);

    rows.toggleFavorite(p::RowKinds::Champion, "tft16_sion", "Sion");
    const p::RowValue starred = rows.row(p::RowKind::Champion, sion);
    EXPECT_TRUE(starred.favorite);
    EXPECT_NE(starred, row) << "values that differ compare unequal";
    EXPECT_EQ(starred, rows.row(p::RowKind::Champion, sion)) << "the same row again compares equal";

    const p::PortraitValue portrait = rows.portrait("tft16_sion", "Sion", 2, 2, {"tft_item_infinityedge", "nope"});
    EXPECT_TRUE(portrait.found);
    EXPECT_EQ(portrait.starBadge, QStringLiteral("2★"));
    EXPECT_EQ(portrait.strips.size(), 1);
    EXPECT_EQ(portrait.border, QColor("#05df72"));

    const p::ItemCardValue edge = rows.itemCard("tft_item_infinityedge");
    EXPECT_TRUE(edge.found);
    EXPECT_EQ(edge.name, "Infinity Edge");
    EXPECT_FALSE(edge.stats.chips.isEmpty());
    EXPECT_FALSE(rows.itemCard("nope").found);
    EXPECT_TRUE(rows.championCard("tft16_sion").found);
    EXPECT_FALSE(rows.championCard("tft16_sion").abilityRichText.isEmpty());
    EXPECT_FALSE(rows.championCard("tft16_nobody").found);
}

} // namespace
