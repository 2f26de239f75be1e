#include "palette/links/outside_links.h"

#include "data/build_settings.h"
#include "palette/rows/row_kind.h"

#include <gtest/gtest.h>

namespace links = qorvid::palette::links;
using qorvid::data::Json;
using qorvid::palette::RowKind;

namespace {

std::string stats(const std::string& path) { return std::string(qorvid::data::build::statsSiteUrl) + path; }
std::string compSite(const std::string& path) { return std::string(qorvid::data::build::compSiteUrl) + path; }

const Json missFortune = {{"id", "tft16_missfortune"}, {"name", "Miss Fortune"}, {"cost", 3}};
const Json kaisa = {{"id", "tft16_kaisa"}, {"name", "Kai'Sa "}, {"cost", 4}};
const Json championWithOwnLink = {
    {"id", "tft16_ahri"}, {"name", "Ahri"}, {"cost", 3}, {"urls", {{"metatft", "https://example.org/ahri"}}}};
const Json rabadon = {{"id", "tft_item_rabadonsdeathcap"}, {"name", "Rabadon's Deathcap"}, {"recipe", Json::array()}};
const Json radiantClaw = {{"id", "TFT5_Item_DragonsClawRadiant"}, {"recipe", Json::array()}};
const Json itemWithApiName = {
    {"id", "tft_item_guardbreaker"}, {"apiName", "TFT_Item_Guardbreaker"}, {"recipe", Json::array()}};
const Json augment = {{"id", "TFT16_Augment_CyberneticImplants"}, {"name", "Cybernetic Implants"}, {"tier", "silver"}};
const Json shadowIsles = {{"id", "TFT16_ShadowIsles"}, {"name", "Shadow Isles"}, {"breakpoints", {2, 4, 6}}};
const Json savedComp = {
    {"id", "custom-1702580700000"}, {"name", "Comp Dec 14, 7:05 PM"}, {"teamCode", "02359TFTSet16"}, {"timestamp", 1}};
const Json builtInComp = {
    {"id", "shurima-azir"}, {"name", "Shurima Azir"}, {"teamCode", "02359TFTSet16"}, {"link", "https://guide.example/azir"}};
const Json compWithEmptyLink = {{"id", "c"}, {"name", "Big  Tanks\t Go"}, {"carries", {"Sion"}}, {"link", ""}};
const Json tieredCompWithoutCarries = {{"id", "c2"}, {"name", "Tiered"}, {"tier", "S"}, {"teamCode", "02TFTSet16"}};
const Json gameInfo = {{"id", "shop-odds"}, {"name", "Shop Odds"}, {"category", "odds"}, {"keywords", {"odds"}},
    {"description", "Shop odds"}, {"data", Json::array()}};
const Json gameInfoWithUrl = {{"id", "g"}, {"name", "G"}, {"category", "economy"}, {"keywords", {"gold"}},
    {"url", "https://example.org/g"}, {"data", Json::object()}};
const Json gameInfoWithDataUrl = {{"id", "g2"}, {"name", "G2"}, {"category", "economy"}, {"keywords", {"gold"}},
    {"data", {{"url", "https://example.org/g2"}}}};
const Json resource = {{"id", "metatft"}, {"name", "MetaTFT"}, {"description", "Stats"},
    {"url", "https://resource.example/"}, {"icon", "BarChart2"}, {"category", "Stats"}, {"keywords", {"meta"}}};

struct RowLinkCase {
    const char* what;
    RowKind kind;
    Json record;
    std::optional<std::string> url;
    bool hidesWindowFirst = true;
};
void PrintTo(const RowLinkCase& c, std::ostream* out) { *out << c.what; }

class RowButtonLinks : public testing::TestWithParam<RowLinkCase> {};

TEST_P(RowButtonLinks, PointAtTheRecordsPage)
{
    const RowLinkCase& c = GetParam();
    const auto link = links::rowButtonLink(c.kind, c.record);
    ASSERT_EQ(link.has_value(), c.url.has_value());
    if (!link) return;
    EXPECT_EQ(link->url, *c.url);
    EXPECT_EQ(link->hidesWindowFirst, c.hidesWindowFirst);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowButtonLinks, testing::Values(
    RowLinkCase{"champion: units page of the name without blanks", RowKind::Champion, missFortune, stats("/units/MissFortune")},
    RowLinkCase{"champion: trailing blank and apostrophe", RowKind::Champion, kaisa, stats("/units/Kai'Sa")},
    RowLinkCase{"champion: its own stats-site link first", RowKind::Champion, championWithOwnLink, "https://example.org/ahri"},
    RowLinkCase{"item: id parts capitalized", RowKind::Item, rabadon, stats("/items/Tft_Item_Rabadonsdeathcap")},
    RowLinkCase{"item: capitals kept", RowKind::Item, radiantClaw, stats("/items/TFT5_Item_DragonsClawRadiant")},
    RowLinkCase{"augment: the list page whatever the augment", RowKind::Augment, augment, stats("/augments")},
    RowLinkCase{"trait: lower case without blanks", RowKind::Trait, shadowIsles, stats("/traits/shadowisles")},
    RowLinkCase{"comp: its link, window left visible", RowKind::Comp, builtInComp, "https://guide.example/azir", false},
    RowLinkCase{"comp: saved comp on the comp site", RowKind::Comp, savedComp, compSite("/team-comps/comp-dec-14,-7:05-pm"), false},
    RowLinkCase{"comp: empty link falls back, blank runs dashed", RowKind::Comp, compWithEmptyLink, compSite("/team-comps/big-tanks-go"), false},
    RowLinkCase{"game info: no button", RowKind::GameInfo, gameInfoWithUrl, std::nullopt},
    RowLinkCase{"resource: no button", RowKind::Resource, resource, std::nullopt}));

struct AddressCase {
    const char* what;
    Json record;
    std::optional<std::string> url;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.what; }

class WebAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, FollowTheFirstKindTheRecordPasses)
{
    EXPECT_EQ(links::webAddressOf(GetParam().record), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(OpenOnTheWeb, WebAddresses, testing::Values(
    AddressCase{"resource: its url", resource, "https://resource.example/"},
    AddressCase{"champion: Miss Fortune", missFortune, stats("/units/MissFortune")},
    AddressCase{"champion: the derived page even with an own link", championWithOwnLink, stats("/units/Ahri")},
    AddressCase{"item without apiName: its id as it is", rabadon, stats("/items/tft_item_rabadonsdeathcap")},
    AddressCase{"item with apiName", itemWithApiName, stats("/items/TFT_Item_Guardbreaker")},
    AddressCase{"augment: the list page", augment, stats("/augments")},
    AddressCase{"trait: Shadow Isles", shadowIsles, stats("/traits/shadowisles")},
    AddressCase{"saved comp: dashed lower-case name", savedComp, compSite("/team-comps/comp-dec-14,-7:05-pm")},
    AddressCase{"comp with link", builtInComp, "https://guide.example/azir"},
    AddressCase{"tier without carries reads as an augment", tieredCompWithoutCarries, stats("/augments")},
    AddressCase{"game info: its url", gameInfoWithUrl, "https://example.org/g"},
    AddressCase{"game info: the url of its data", gameInfoWithDataUrl, "https://example.org/g2"},
    AddressCase{"game info without an address: nothing", gameInfo, std::nullopt},
    AddressCase{"record of no kind: nothing", Json{{"id", "x"}, {"name", "X"}}, std::nullopt}));

struct DetailCase {
    const char* what;
    Json record;
    std::string label;
    std::optional<std::string> target;
};
void PrintTo(const DetailCase& c, std::ostream* out) { *out << c.what; }

class DetailLinks : public testing::TestWithParam<DetailCase> {};

TEST_P(DetailLinks, LabelAndTarget)
{
    EXPECT_EQ(links::detailLinkLabel(GetParam().record), GetParam().label);
    EXPECT_EQ(links::detailLinkTarget(GetParam().record), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Footer, DetailLinks, testing::Values(
    DetailCase{"saved comp: comp site by name", savedComp, "View Comp", compSite("/team-comps/comp-dec-14,-7:05-pm")},
    DetailCase{"built-in comp: its link", builtInComp, "View Comp", "https://guide.example/azir"},
    DetailCase{"augment: its named page", augment, "Open on MetaTFT", stats("/augments/CyberneticImplants")},
    DetailCase{"champion: own link first", championWithOwnLink, "Open on MetaTFT", "https://example.org/ahri"},
    DetailCase{"champion: units page", missFortune, "Open on MetaTFT", stats("/units/MissFortune")},
    DetailCase{"item: capitalized id parts", rabadon, "Open on MetaTFT", stats("/items/Tft_Item_Rabadonsdeathcap")},
    DetailCase{"trait: lower case without blanks", shadowIsles, "Open on MetaTFT", stats("/traits/shadowisles")},
    DetailCase{"game info: no link button, no target", gameInfoWithUrl, "", std::nullopt},
    DetailCase{"comp of a bare empty link: no target", Json{{"id", "c"}, {"name", "C"}, {"link", ""}}, "Open on MetaTFT", std::nullopt}));

TEST(LinkPathPieces, WhitespaceAndCase)
{
    EXPECT_EQ(links::withoutWhitespace("Lucian & Senna"), "Lucian&Senna");
    EXPECT_EQ(links::withoutWhitespace("a\tb\nc\u00a0d"), "abcd");
    EXPECT_EQ(links::lowerDashed("  Two  Words "), "-two-words-");
    EXPECT_EQ(links::lowerDashed("A\u00a0\tB"), "a-b");
    EXPECT_EQ(links::capitalizedParts("tft_item__x"), "Tft_Item__X");
    EXPECT_EQ(links::capitalizedParts(""), "");
}

} // namespace
