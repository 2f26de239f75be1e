#include "palette/search/placeholder_steps.h"

#include "palette/search/search_chrome.h"
#include "state/search_scope.h"

namespace qorvid::palette {

std::vector<std::string> placeholderPhrases(std::string_view platformName, std::string_view scope)
{
    bool apple = false;
    for (const std::string_view name : {"Mac", "iPhone", "iPad", "iPod"})
        apple = apple || platformName.find(name) != std::string_view::npos;
    const std::string keys = "Navigate results with " + std::string(apple ? "opt" : "alt") + "+h/j/k/l";
    if (scope != state::scope::all) return {"Search " + scopeLabel(scope) + "...", keys};
    return {"Search Champions...", "Search Items...", "Search Augments...", "Search Traits...", "Search Comps...", keys};
}

PlaceholderStep placeholderStep(const PlaceholderState& state, std::size_t phraseLength, std::size_t phraseCount)
{
    PlaceholderState next = state;
    if (!state.deleting) {
        if (state.shown < phraseLength) {
            ++next.shown;
            return {placeholderTypeMs, next};
        }
        next.deleting = true;
        return {placeholderHoldMs, next};
    }
    if (state.shown > 0) {
        --next.shown;
        return {placeholderDeleteMs, next};
    }
    next.deleting = false;
    next.phrase = phraseCount == 0 ? 0 : (state.phrase + 1) % phraseCount;
    return {placeholderPauseMs, next};
}

} // namespace qorvid::palette
