#pragma once

#include "palette/keys/palette_keys.h"

#include <optional>

namespace qorvid::palette {

// The keys of the detail view, listening on the whole window while it shows a record.
enum class DetailEffect {
    GoBack,           // Escape: clear the selected record; never reaches another handler
    OpenOutsideLink,  // Ctrl/Cmd+Enter, when the record has an outside link target
    CopyTeamCode,     // Ctrl/Cmd+Shift+C, when the record has a team code
};

struct DetailKeyContext {
    bool hasLinkTarget = false;
    bool hasTeamCode = false;
};

// The effect of a key, or none when the key is left to the view (and to its default handling).
std::optional<DetailEffect> handleDetailKey(const DetailKeyContext& context, const KeyPress& press);

} // namespace qorvid::palette
