#pragma once

#include "data/ability_text.h"
#include "data/json.h"
#include "data/tagged_text.h"

#include <vector>

// Rendered text as the JSON the CLI prints.
namespace qorvid::cli {

// [{"type": "text"|"damage"|"heal"|"bonus"|"scalingIndicator", "text", "damageType", "scaleStat", "stat"}],
// each segment with the members its type carries.
data::Json segmentsJson(const std::vector<data::TextSegment>& segments);

// [{"type": "text"|"lineBreak"|"styled", "text", "color", "icon"}], each piece with the members it carries.
data::Json piecesJson(const data::DisplayPieces& pieces);

} // namespace qorvid::cli
