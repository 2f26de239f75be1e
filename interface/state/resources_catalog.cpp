#include "state/resources_catalog.h"

#include "data/build_settings.h"

#include <array>
#include <string>

namespace qorvid::state {

namespace {

using data::build::compSiteUrl;
using data::build::guideSiteUrl;
using data::build::statsSiteUrl;

// An address: a base (a build setting, or a fixed site) and a path under it.
struct Address {
    std::string_view base;
    std::string_view path;
};

struct ResourceEntry {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    Address url;
    std::string_view icon;
    std::string_view category;
    std::vector<std::string_view> keywords;
};

// In catalog order: the order of browsing and of equal search scores. Categories come in blocks.
const std::array<ResourceEntry, 21>& entries()
{
    static const std::array<ResourceEntry, 21> table{{
        {"metatft", "MetaTFT", "Comprehensive stats, tier lists, and meta analysis", {statsSiteUrl, ""}, "BarChart2",
         "Stats", {"meta", "stats", "tier list", "win rate", "pick rate", "comps", "analytics"}},
        {"tactics-tools", "Tactics.tools", "Team builder, match history, and player stats", {compSiteUrl, ""}, "Wrench",
         "Stats", {"team builder", "match history", "player stats", "profile", "lookup"}},
        {"lolchess", "LoLChess", "Player profiles, leaderboards, and match analysis", {"https://lolchess.gg", ""},
         "Trophy", "Stats", {"profile", "leaderboard", "ranking", "match history", "player lookup"}},
        {"tftactics", "TFTactics", "Meta comps, item builds, and champion stats", {"https://tftactics.gg", ""}, "Target",
         "Stats", {"comps", "builds", "items", "champions", "meta"}},
        {"mobalytics", "Mobalytics", "In-depth guides, tier lists, and coaching tools", {"https://mobalytics.gg", "/tft"},
         "BookOpen", "Guides", {"guide", "coaching", "tier list", "learn", "improve", "tips"}},
        {"tft-academy", "TFT Academy", "Educational content and beginner guides", {guideSiteUrl, ""}, "GraduationCap",
         "Guides", {"learn", "beginner", "tutorial", "academy", "education"}},
        {"reddit-competitive-tft", "r/CompetitiveTFT", "Competitive community discussions and meta analysis",
         {"https://www.reddit.com", "/r/CompetitiveTFT/"}, "MessageSquare", "Community",
         {"reddit", "community", "discussion", "competitive", "guides", "tips"}},
        {"reddit-tft", "r/TeamfightTactics", "General TFT community, memes, and casual discussion",
         {"https://www.reddit.com", "/r/TeamfightTactics/"}, "MessageSquare", "Community",
         {"reddit", "community", "discussion", "memes", "casual", "tft"}},
        {"riot-tft", "TFT Official", "Official news, patch notes, and announcements",
         {"https://teamfighttactics.leagueoflegends.com", "/en-us/"}, "Gamepad2", "Official",
         {"official", "riot", "news", "patch notes", "announcements"}},
        {"tft-patch-notes", "TFT Patch Notes", "Official patch notes and game updates",
         {"https://www.leagueoflegends.com", "/en-us/news/tags/teamfight-tactics-patch-notes/"}, "FileText", "Official",
         {"patch", "notes", "updates", "changes", "balance", "official"}},
        {"tft-twitter", "TFT Twitter/X", "Official TFT social media updates", {"https://x.com", "/TFT"}, "Twitter",
         "Official", {"twitter", "x", "social", "updates", "news"}},
        {"mortdog-twitter", "Mortdog Twitter/X", "TFT Lead Game Designer - balance insights and dev updates",
         {"https://x.com", "/Mortdog"}, "Twitter", "Official",
         {"mortdog", "twitter", "x", "dev", "balance", "designer", "riot"}},
        {"k3soju", "k3soju", "Popular TFT streamer and content creator", {"https://www.youtube.com", "/@k3soju"},
         "Youtube", "Streamers", {"k3soju", "streamer", "youtube", "content", "gameplay"}},
        {"kurumx", "Kurumx", "High-level TFT gameplay and educational content", {"https://www.youtube.com", "/@Kurumx"},
         "Youtube", "Streamers", {"kurumx", "streamer", "youtube", "educational", "gameplay"}},
        {"frodan", "Frodan", "TFT caster and content creator", {"https://www.youtube.com", "/@Frodan/videos"}, "Youtube",
         "Streamers", {"frodan", "streamer", "youtube", "caster", "content"}},
        {"dishsoap", "Dishsoap", "Pro TFT player and streamer", {"https://www.youtube.com", "/@dishsoaptft"}, "Youtube",
         "Streamers", {"dishsoap", "dish", "streamer", "youtube", "pro", "gameplay"}},
        {"robinsongz", "Robinsongz", "TFT streamer and competitive player", {"https://www.youtube.com", "/@robinsongz"},
         "Youtube", "Streamers", {"robinsongz", "streamer", "youtube", "competitive", "gameplay"}},
        {"bunnymuffins", "Bunny Muffins", "TFT streamer and content creator", {"https://www.youtube.com", "/@BunnyMuffins"},
         "Youtube", "Streamers", {"bunny", "muffins", "streamer", "youtube", "content", "gameplay"}},
        {"tft-builder", "TFT Team Builder", "Plan and share team compositions", {compSiteUrl, "/team-builder"},
         "LayoutGrid", "Tools", {"builder", "planner", "team", "composition", "share"}},
        {"item-helper", "Item Cheat Sheet", "Quick reference for item combinations", {statsSiteUrl, "/items"}, "Grid3x3",
         "Tools", {"items", "cheat sheet", "combinations", "recipes", "reference"}},
        {"augment-tier", "Augment Tier List", "Current augment rankings and stats", {statsSiteUrl, "/augments"},
         "Sparkles", "Tools", {"augments", "tier list", "ranking", "best", "worst"}},
    }};
    return table;
}

data::Json recordOf(const ResourceEntry& entry)
{
    data::Json keywords = data::Json::array();
    for (const std::string_view keyword : entry.keywords) keywords.push_back(keyword);
    return {
        {"id", entry.id},
        {"name", entry.name},
        {"description", entry.description},
        {"url", std::string(entry.url.base) + std::string(entry.url.path)},
        {"icon", entry.icon},
        {"category", entry.category},
        {"keywords", std::move(keywords)},
    };
}

} // namespace

const data::Json& resourceCatalog()
{
    static const data::Json catalog = [] {
        data::Json records = data::Json::array();
        for (const ResourceEntry& entry : entries()) records.push_back(recordOf(entry));
        return records;
    }();
    return catalog;
}

const data::RecordViews& resourceViews()
{
    static const data::RecordViews views = data::viewsOf(&resourceCatalog());
    return views;
}

} // namespace qorvid::state
