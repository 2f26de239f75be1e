#pragma once

#include "state/search_scope.h"

#include <string>
#include <string_view>
#include <vector>

// The search field's animated placeholder as steps: each phrase is typed a character every 80 ms, held
// for 2 s, deleted a character every 50 ms, and after a 500 ms pause the next phrase begins; after the
// last phrase the first comes again. After a few rounds the first phrase is typed once more and stays:
// a palette left open is not woken a dozen times a second for a hint already read.
namespace qorvid::palette {

struct PlaceholderState {
    std::size_t phrase = 0;
    std::size_t shown = 0;  // characters of the phrase shown
    bool deleting = false;
    bool operator==(const PlaceholderState&) const = default;
};

struct PlaceholderStep {
    int delayMs;            // how long after the state the next one comes
    PlaceholderState next;
    bool operator==(const PlaceholderStep&) const = default;
};

inline constexpr int placeholderTypeMs = 80;
inline constexpr int placeholderHoldMs = 2000;
inline constexpr int placeholderDeleteMs = 50;
inline constexpr int placeholderPauseMs = 500;
inline constexpr int placeholderRounds = 2;  // rounds through the phrases each time the field is shown

// The phrases in order; the last names the navigation keys with "opt" on Apple platforms (a platform
// name matching Mac, iPhone, iPad or iPod) and "alt" elsewhere. In scope "all" the field searches every
// kind: "Search Champions...", "Search Items...", "Search Augments...", "Search Traits...",
// "Search Comps...", then the keys; in another scope it names only that scope ("Search Game Info...").
std::vector<std::string> placeholderPhrases(std::string_view platformName, std::string_view scope = state::scope::all);

PlaceholderStep placeholderStep(const PlaceholderState& state, std::size_t phraseLength, std::size_t phraseCount);

} // namespace qorvid::palette
