#pragma once

#include "data/json.h"
#include "data/result.h"

#include <string>
#include <string_view>

namespace qorvid::data {

// The address of the mirror's PNG of a game asset path: the base, "/game/", then the path lower-cased
// with its ".tex" or ".dds" extension turned into ".png". An empty path has no address.
// ("ASSETS/UX/TraitIcons/Trait_Icon_16_Bruiser.TFT_Set16.tex" -> "<base>/game/assets/ux/traiticons/…png")
std::string mirrorArtUrl(std::string_view baseUrl, std::string_view assetPath);

// What a conversion needs besides the game file.
struct MirrorConversionInput {
    const Json* plannerFile = nullptr; // the team-planner code file, keyed by set mutator; null when none
    std::string patch;                 // the patch the mirror holds, written as `version`; empty: none
    std::string artBaseUrl;            // the mirror's base address the image paths point under
    std::string locale;                // the game language of the game file ("ko_kr"), written as `locale`; empty: English
    const Json* englishGameFile = nullptr; // the English game file (parseMirrorGameFile) beside another language's; null when none
};

// Builds our set document (file form) from the mirror's game file as parseMirrorGameFile reads it:
// - the set: the highest `number` of `setData`; of its entries the standard mode, whose mutator is
//   "TFTSet" + number, else the entry with the most augments;
// - champions: cost 1 to 5 with at least one trait, and trait-carrying summons of cost 11; game order;
//   id = apiName lower-cased, name trimmed, the game's role, trait keys from display names, stats under our names, the ability's
//   variables as they come, the team-planner code of the set's mutator by apiName, image paths to the
//   mirror; unlock fields copied from the compiled-in champion of the same id, else not unlockable;
// - items: named core items (no consumables, no support items), artifacts, radiant items named
//   "Radiant …", the set's emblems; recipe = the composition's ids lower-cased in the game's order;
// - augments: the set's augment pool, named and with art of their own (no "Missing-…" placeholder);
//   tier from the numeral ending the art's name (augmentTierOfArt); placeholders in names filled;
// - traits: every trait of the set, breakpoints from the effects' minUnits, kind (`type`) "teamup",
//   "origin" (a region as the compiled-in set knows it), "unique" (one champion) or "class";
// - set name: the compiled-in name for the compiled-in set's number in English, else the mirror's;
//   game-info entries and mechanics are the compiled-in ones; no comps of its own;
// - another language: with the English game file beside it, every champion, item, trait and augment
//   whose English name (by apiName) differs keeps it as `englishName`, and an item's family is told by
//   its English name.
// Fails, with a reason, when the file holds no set or the chosen set has no playable champion.
Result<Json> convertMirrorGameData(const Json& gameFile, const MirrorConversionInput& input);

} // namespace qorvid::data
