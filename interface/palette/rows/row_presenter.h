#pragma once

#include "data/set_data.h"
#include "palette/links/outside_links.h"
#include "palette/rows/row_kind.h"
#include "palette/rows/row_styles.h"
#include "state/app_records.h"

#include <optional>
#include <string>
#include <vector>

// What a result row shows and does, decided from its record, the loaded set data and the favorites.
// The views only lay this out; the palette runs the choices.
namespace qorvid::palette {

// One unit of a team as a ChampionPortrait shows it.
struct PortraitUnit {
    std::string championId;
    std::string championName;
    double cost = 1;
    int stars = 1;
    std::vector<std::string> items; // item ids as given; the portrait shows the known ones of the first three

    bool operator==(const PortraitUnit&) const = default;
};

struct RowPresentation {
    RowKind kind = RowKind::Champion;
    std::string id;                          // the list entry's value
    std::string name;                        // the record's name, as the store keeps it
    std::string title;
    std::string englishName;                 // the record's English name where it differs (a set in another language)
    std::string imagePath;                   // leading picture (asset path), empty for none
    bool unlockable = false;                 // champion: the unlock marker over the picture
    bool isRadiant = false;                  // item: for its border treatment
    std::string costColor;                   // champion: the picture's border, costColor of its cost
    std::vector<std::string> traitNames;     // champion: display names of its trait keys, in order
    std::string typeLabel;                   // trait: its type with a raised first letter
    std::string subtitle;                    // augment description (plain text), trait breakpoints,
                                             // game-info and resource description
    std::string pillText;                    // kind pill, or the resource's category
    styles::PillStyle pillStyle;
    std::optional<styles::PillStyle> tierStyle;   // augment tier pill
    std::string tierText;
    std::optional<styles::PillStyle> ratingStyle; // augment RatingBadge
    std::string ratingText;
    std::optional<styles::Gradient> compTier;     // comp CompTierBadge
    std::string compTierText;
    std::string iconKey;                     // resource: icon key of its glyph
    styles::Color iconColor = styles::unknownCategoryIcon; // resource: category icon color
    std::vector<PortraitUnit> units;         // comp: the team
    std::vector<std::string> unlockConditions; // champion: tooltip lines, as stored
    bool hasFavoriteButton = false;
    bool favorite = false;
    std::optional<links::OutsideLink> link;  // the external-link button
    bool slidesOnHover = false;
    std::string accessibleLabel;
};

// The presentation of `record` as a row of `kind`. `data` may be null (no set data loaded);
// `favorites` may be null.
RowPresentation presentRow(RowKind kind, const data::Json& record, const data::SetData* data,
    const state::Records* favorites);

// The units of a comp row: its team code decoded against the set data; failing that, the first nine of
// its carries and core names that name a champion exactly; none without set data.
std::vector<PortraitUnit> compUnits(const data::Json& comp, const data::SetData* data);

// Whether `favorites` holds an entry with this id.
bool isFavorite(const state::Records* favorites, std::string_view id);

// The entry a row hands to the store as a favorite or recent search, {id, type, name, timestamp};
// none for a resource row, which is never stored.
state::RecordPtr rowEntry(RowKind kind, const data::Json& record, long long timestamp);

// What choosing a row does.
struct RowChoice {
    bool selectsRecord = false;                // setSelectedItem with the record
    state::RecordPtr recentEntry;              // addRecentSearch with it, when set
    std::optional<std::string> completesTask;  // completeOnboardingTask with it
    std::optional<links::OutsideLink> opens;   // hide the window, then open (resource rows)
};
RowChoice rowChoice(RowKind kind, const data::Json& record, long long timestamp);

} // namespace qorvid::palette
