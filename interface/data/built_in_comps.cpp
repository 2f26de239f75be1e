#include "data/built_in_comps.h"

#include "data/build_settings.h"
#include "data/record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace qorvid::data {

namespace {

enum class Site { stats, guide };

struct BuiltInComp {
    std::string_view id;
    std::string_view name;
    Site site;
    std::string_view path; // follows the site's base address
    std::string_view teamCode;
};

constexpr std::array builtInCompTable{
    BuiltInComp{"shurima-azir", "Shurima Azir", Site::stats, "/comps#TFT16_Shurima-TFT16_Azir-TFT16_Renekton",
                "0235901c35d35634c02534334b000000TFTSet16"},
    BuiltInComp{"bilgewater-mf-lucian-senna", "Bilgewater Miss Fortune Lucian & Senna", Site::stats,
                "/comps#TFT16_Bilgewater-TFT16_MissFortune-TFT16_Lucian", "0232d03436032235b35735d336350000TFTSet16"},
    BuiltInComp{"warden-draven", "Warden Draven", Site::stats, "/comps#TFT16_Warden-TFT16_Draven",
                "0233132432233202032332f000000000TFTSet16"},
    BuiltInComp{"arcanist-diana", "Arcanist Diana", Site::stats, "/comps#TFT16_Sorcerer-TFT16_Diana",
                "0202302535903435d34c33634334b000TFTSet16"},
    BuiltInComp{"demacia-vayne-garen", "Demacia Vayne Garen", Site::stats, "/comps#TFT16_Demacia-TFT16_Vayne-TFT16_Garen",
                "0200433c01b33d36f01033833a000000TFTSet16"},
    BuiltInComp{"shadow-isles-kalista", "Shadow Isles Kalista", Site::stats, "/comps#TFT16_ShadowIsles-TFT16_Kalista",
                "0201e02134002435b35835701d00f000TFTSet16"},
    BuiltInComp{"yordle-veigar", "Yordle Veigar", Site::stats, "/comps#TFT16_Yordle-TFT16_Veigar",
                "0236936e37003536f3202e0321000000TFTSet16"},
    BuiltInComp{"piltover-seraphine", "Piltover Seraphine", Site::stats, "/comps#TFT16_Piltover-TFT16_Seraphine",
                "0202334c35902535d01c33634334b000TFTSet16"},
    BuiltInComp{"arcanist-swain", "Arcanist Swain", Site::stats, "/comps#TFT16_Sorcerer-TFT16_Swain",
                "0202501903435d35b33234c34334b000TFTSet16"},
    BuiltInComp{"bruiser-bard-sion", "Bruiser Bard Sion", Site::stats, "/comps#TFT16_Brawler-TFT16_Sion",
                "0232e01833537335003532c351000000TFTSet16"},
    BuiltInComp{"arcanist-annie", "Arcanist Annie", Site::stats, "/comps#TFT16_Sorcerer-TFT16_Annie-TFT16_AnnieTibbers",
                "0235601203436235a350370035000000TFTSet16"},
    BuiltInComp{"freljord-lissandra", "Freljord Lissandra", Site::stats, "/comps#TFT16_Freljord-TFT16_Lissandra",
                "0234134037335a03536133f01133e000TFTSet16"},
    BuiltInComp{"ionia-yunara", "Ionia Yunara", Site::stats, "/comps#TFT16_Ionia-TFT16_Yunara",
                "0202a350362358357370010374351000TFTSet16"},
    BuiltInComp{"bilgewater-max-cap", "Bilgewater Max Cap", Site::guide, "/tierlist/comps/set-16-bilgewater-max-cap",
                "0232233635032d35b35735d034360000TFTSet16"},
    BuiltInComp{"yordle-fast-9", "Yordle Fast 9", Site::guide, "/tierlist/comps/set-16-yordle-fast-9",
                "0237003535035a356034362012000000TFTSet16"},
    BuiltInComp{"arcanist-flex", "Arcanist Flex", Site::guide, "/tierlist/comps/set-16-arcanists",
                "0234333d02533635d35b356012000000TFTSet16"},
    BuiltInComp{"unlock-the-brock", "Unlock the Brock", Site::guide, "/tierlist/comps/set-16-brock",
                "0203534234034101a35737336335a000TFTSet16"},
    BuiltInComp{"arcanist-shurima", "Arcanist Shurima", Site::guide, "/tierlist/comps/set-16-arcanist-shurima",
                "0202535601203434b35b34c35d359000TFTSet16"},
    BuiltInComp{"shurima-diana", "Shurima Diana", Site::guide, "/tierlist/comps/set-16-shurima-diana",
                "0234334b02501c02334c35901f000000TFTSet16"},
};

Json position(const char* championId, int col, std::initializer_list<const char*> items)
{
    Json itemIds = Json::array();
    for (const char* item : items) itemIds.push_back(item);
    return {{"championId", championId}, {"row", 0}, {"col", col}, {"items", std::move(itemIds)}};
}

// The units placed on the board, for the comps that carry them.
Json positionsOf(std::string_view compId)
{
    const auto annieAndTibbers = [] {
        return Json::array({
            position("tft16_annie", 0, {"tft_item_bluebuff", "tft_item_statikkshiv", "tft_item_adaptivehelm"}),
            position("tft16_annietibbers", 1, {"tft_item_warmogsarmor", "tft_item_gargoylestoneplate", "tft_item_bramblevest"}),
        });
    };
    if (compId == "arcanist-flex") return annieAndTibbers();
    if (compId == "arcanist-shurima") {
        Json positions = annieAndTibbers();
        positions.push_back(position("tft16_azir", 2, {"tft_item_guinsoosrageblade", "tft_item_jeweledgauntlet", "tft_item_powergauntlet"}));
        positions.push_back(position("tft16_renekton", 3, {"tft_item_titansresolve", "tft_item_bloodthirster", "tft_item_steraksgage"}));
        return positions;
    }
    return nullptr;
}

std::string linkOf(const BuiltInComp& comp)
{
    const std::string_view base = comp.site == Site::stats ? build::statsSiteUrl : build::guideSiteUrl;
    return std::string(base).append(comp.path);
}

Json buildComps()
{
    Json comps = Json::array();
    for (const BuiltInComp& comp : builtInCompTable) {
        Json record = {{"id", comp.id}, {"name", comp.name}, {"teamCode", comp.teamCode}, {"link", linkOf(comp)}};
        if (Json positions = positionsOf(comp.id); !positions.is_null()) record["positions"] = std::move(positions);
        record["champions"] = Json::array();
        comps.push_back(std::move(record));
    }
    return comps;
}

// Whether a built-in comp belongs in `document`: its team code names the document's set ("…TFTSet16" for
// setNumber 16). A comp of one set means nothing in another; a document without a set number takes them.
bool isOfDocumentSet(const Json& comp, const Json& document)
{
    const std::optional<double> setNumber = numberField(document, "setNumber");
    if (!setNumber) return true;
    const std::string_view code = stringField(comp, "teamCode");
    const std::size_t suffix = code.rfind("TFTSet");
    return suffix != std::string_view::npos && code.substr(suffix + 6) == std::to_string(static_cast<long long>(*setNumber));
}

} // namespace

const Json& builtInComps()
{
    static const Json comps = buildComps();
    return comps;
}

Json mergeBuiltInComps(Json document)
{
    if (!document.is_object()) return document;
    Json comps = Json::array();
    if (listField(document, "comps")) comps = std::move(document["comps"]);
    std::unordered_set<std::string> ownIds;
    for (const Json& comp : comps) ownIds.emplace(recordId(comp));
    for (const Json& comp : builtInComps())
        if (!ownIds.contains(std::string(recordId(comp))) && isOfDocumentSet(comp, document)) comps.push_back(comp);
    document["comps"] = std::move(comps);
    return document;
}

} // namespace qorvid::data
