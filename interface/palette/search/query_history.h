#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorvid::palette {

// Alt+Up / Alt+Down in the search field, as in a shell: a walk back through the recent searches (newest
// first) and forward again to what the player had typed. Typing, or anything else that changes the
// field, ends the walk; the next one starts at the newest search again. The same keys jump between the
// list's groups, so a walk starts only with Alt+Up in an empty field.
class QueryHistory {
public:
    // Whether Alt+Up (`older`) or Alt+Down walks the history rather than the list's groups, given the
    // field's text.
    bool takesKey(bool older, const std::string& field) const;

    // The next older search, or nothing past the oldest. A walk's first step remembers `field` and the
    // searches as they are then, leaving out the ones that read as `field` and repeats.
    std::optional<std::string> older(const std::vector<std::string>& recent, const std::string& field);
    // The next newer search, then what the player had typed; nothing outside a walk.
    std::optional<std::string> newer(const std::string& field);
    void forget();

private:
    bool walking(const std::string& field) const;

    std::vector<std::string> entries_;
    std::string typed_;
    int position_ = -1; // -1: the typed text, outside a walk
};

} // namespace qorvid::palette
