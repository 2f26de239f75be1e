#pragma once

#include "data/bigram_mask.h"
#include "data/record_view.h"

#include <string>
#include <string_view>

namespace qorvid::state {

// A query prepared for reading descriptions: its lower-cased, trimmed text and the byte pairs it needs.
struct DescriptionQuery {
    std::string_view text;
    data::BigramMask pairs;
    explicit DescriptionQuery(std::string_view lowerTrimmed)
        : text(lowerTrimmed), pairs(data::BigramMask::of(lowerTrimmed)) {}
};

// Whether the query is a whole word of the view's description ("augment" inside a markup name such as
// "TFT_Augment_DeadlierCaps" is no hit). A description lacking a byte pair of the query is rejected
// without being read.
bool descriptionHoldsWord(const data::RecordView& view, const DescriptionQuery& query);

} // namespace qorvid::state
