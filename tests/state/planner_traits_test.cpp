#include "state/planner/trait_tally.h"

#include "data/record.h"
#include "data/text_case.h"
#include "tests/state/planner_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace p = qorvid::state::planner;

namespace {

struct Shown {
    std::string name;
    int count, current, next;
    p::TraitStyle style;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << s.name << ' ' << s.count << " (" << s.current << " -> " << s.next << ", " << p::traitStyleName(s.style) << ')';
}

std::optional<Shown> find(const std::vector<p::TraitCount>& counts, std::string_view name)
{
    for (const p::TraitCount& c : counts)
        if (c.trait->name == name) return Shown{c.trait->name, c.count, c.current, c.next, c.style};
    return std::nullopt;
}

using S = p::TraitStyle;

struct TallyCase {
    const char* what;
    p::PlannerBoard board;
    Shown expected;
};

TEST(TraitTally, CountsBreakpointsAndStylesAsTheGameShowsThem)
{
    p::PlannerBoard emblem = boardOfIds({"tft16_illaoi", "tft16_sion", "tft16_shen", "tft16_ahri"});
    emblem.select(3);
    emblem.addItem("tft16_item_brawleremblemitem");
    p::PlannerBoard emblemOnACarrier = boardOfIds({"tft16_illaoi", "tft16_sion"});
    emblemOnACarrier.addItem("tft16_item_brawleremblemitem");

    const std::vector<TallyCase> cases{
        {"Shurima three of four", boardOfIds({"tft16_azir", "tft16_renekton", "tft16_xerath"}), {"Shurima", 3, 3, 4, S::Gold}},
        {"Shurima at its last breakpoint", boardOfIds({"tft16_azir", "tft16_renekton", "tft16_xerath", "tft16_nasus"}), {"Shurima", 4, 4, 0, S::Prismatic}},
        {"copies of one champion count once", boardOfIds({"tft16_illaoi", "tft16_illaoi", "tft16_sion"}), {"Bruiser", 2, 2, 4, S::Bronze}},
        {"an emblem makes its holder count", emblem, {"Bruiser", 4, 4, 6, S::Silver}},
        {"an emblem on a carrier adds nothing", emblemOnACarrier, {"Bruiser", 2, 2, 4, S::Bronze}},
        {"a unique trait is active with its one champion", boardOfIds({"tft16_xerath"}), {"Ascendant", 1, 1, 0, S::Unique}},
        {"a team-up with both champions", boardOfIds({"tft16_singed", "tft16_teemo"}), {"Poison Pals", 2, 2, 0, S::Unique}},
        {"a team-up active with one champion", boardOfIds({"tft16_ekko"}), {"Timewinders", 1, 1, 2, S::Unique}},
    };
    for (const TallyCase& c : cases) {
        const p::TraitTally tally = p::tallyTraits(c.board, compiledInCatalog());
        std::optional<Shown> shown = find(tally.active, c.expected.name);
        if (!shown) shown = find(tally.oneMore, c.expected.name);
        EXPECT_EQ(shown, c.expected) << c.what;
    }
}

TEST(TraitTally, ListsTraitsOneChampionShortApartFromActiveOnes)
{
    const p::TraitTally tally = p::tallyTraits(boardOfIds({"tft16_singed", "tft16_azir", "tft16_illaoi"}), compiledInCatalog());
    EXPECT_TRUE(find(tally.oneMore, "Poison Pals")) << "Teemo would complete the team-up";
    EXPECT_TRUE(find(tally.oneMore, "Shurima"));
    EXPECT_TRUE(find(tally.oneMore, "Bruiser"));
    EXPECT_FALSE(find(tally.oneMore, "Zaun")) << "Zaun needs three: two short";
    EXPECT_FALSE(find(tally.active, "Zaun"));
    for (const p::TraitCount& count : tally.oneMore) EXPECT_EQ(count.current, 0) << count.trait->name;
    EXPECT_TRUE(find(tally.active, "Emperor"));
    EXPECT_TRUE(p::tallyTraits(p::PlannerBoard(), compiledInCatalog()).active.empty());
}

TEST(TraitTally, ListsTheBestStyleFirst)
{
    const p::TraitTally tally = p::tallyTraits(
        boardOfIds({"tft16_azir", "tft16_renekton", "tft16_xerath", "tft16_nasus", "tft16_illaoi", "tft16_sion"}), compiledInCatalog());
    ASSERT_GE(tally.active.size(), 3u);
    EXPECT_EQ(tally.active.front().trait->name, "Shurima");
    for (std::size_t i = 1; i < tally.active.size(); ++i)
        EXPECT_GE(p::traitStyleRank(tally.active[i - 1].style), p::traitStyleRank(tally.active[i].style));
}

TEST(TraitStyles, EveryStyleOfTheSetHasANameAndOneChampionTraitsShowUnique)
{
    for (const p::PlannerTrait& trait : compiledInCatalog().traits()) {
        ASSERT_FALSE(trait.breakpoints.empty()) << trait.id;
        const bool ofOne = trait.type == "unique" || trait.type == "teamup";
        for (const p::Breakpoint& breakpoint : trait.breakpoints) {
            EXPECT_NE(breakpoint.style, S::None) << trait.id << " at " << breakpoint.minUnits;
            EXPECT_EQ(breakpoint.style == S::Unique, ofOne) << trait.id << " at " << breakpoint.minUnits;
        }
    }
}

TEST(EmblemsAndTeamUps, EveryEmblemGrantsTheTraitItNamesAndEveryTeamUpFindsItsPair)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    int emblems = 0;
    for (const qorvid::data::RecordView* item : catalog.itemViews()) {
        const std::string name(qorvid::data::trimmed(item->name));
        if (!name.ends_with(" Emblem")) continue;
        ++emblems;
        const auto trait = catalog.emblemTrait(qorvid::data::recordId(*item->record));
        ASSERT_TRUE(trait) << name;
        EXPECT_EQ(catalog.traits()[*trait].name + " Emblem", name);
    }
    EXPECT_GT(emblems, 0);
    EXPECT_FALSE(catalog.emblemTrait("tft_item_infinityedge"));
    ASSERT_FALSE(catalog.teamUps().empty());
    for (const std::size_t index : catalog.teamUps())
        EXPECT_EQ(catalog.traits()[index].teamUpMembers.size(), 2u) << catalog.traits()[index].id;
    EXPECT_EQ(p::teamUpWords("TFT16_Teamup_JarvanShyvana"), (std::vector<std::string>{"jarvan", "shyvana"}));
    EXPECT_EQ(p::emblemTraitKey("TFT16_Item_BrawlerEmblemItem"), "brawler");
    EXPECT_EQ(p::emblemTraitKey("TFT_Item_EmblemItem"), "");
}

} // namespace
