#pragma once

#include "data/record_view.h"

#include <string_view>

namespace qorvid::data {

// The first champion, in list order, whose name matches `name` loosely, or nullptr. Names are compared
// trimmed and lower-cased; a champion matches when its name equals the target, equals it once blanks
// and "&" are removed from both ("Lucian & Senna" and "Lucian"+"Senna"), begins with the target's first
// word, or is the first word the target begins with. So a short name ("Vi") resolves to whichever of
// "Vi" and "Viego" comes first.
const RecordView* findChampionByName(const RecordViews& champions, std::string_view name);

} // namespace qorvid::data
