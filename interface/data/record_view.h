#pragma once

#include "data/bigram_mask.h"
#include "data/json.h"
#include "data/search_name.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// The typed view of one record that the hot paths read on every keystroke: the searchable texts as
// plain strings beside a pointer to their record. Built once when a document is loaded; the record
// itself stays owned by its document.
// A 64-bit summary of which byte values occur in a text (each byte sets bit byte % 64). A text can only
// contain a query, as a substring or in order, when it has every bit the query has.
using ByteMask = std::uint64_t;
ByteMask byteMaskOf(std::string_view text);

struct LowerText {
    std::string text;
    ByteMask mask = 0;
    LowerText() = default;
    explicit LowerText(std::string lower) : text(std::move(lower)), mask(byteMaskOf(text)) {}
};

// Another form of a record's name that the search matches too: its English name in a set of another
// language, or the name as a player types it on their keyboard (accents and kana folded, pinyin).
struct AlternateName {
    LowerText lower;
    SearchName searchName;
    bool typedForm = false;  // a folded form or reading: matched with the folded query, below the name's own matches
};

struct RecordView {
    const Json* record = nullptr;
    std::string name;                          // as stored, trailing blanks included
    LowerText lowerName;
    SearchName searchName;                     // the forms of lowerName the forgiving matches read
    bool radiant = false;                      // an item whose `isRadiant` is true
    bool hasDescription = false;               // a string `description` is present
    std::string lowerDescription;
    BigramMask descriptionPairs;               // of lowerDescription: rejects most queries unread
    std::vector<LowerText> lowerKeywords;      // string entries of `keywords`
    LowerText lowerCategory;                   // the `category` member
    std::string englishName;                   // the `englishName` member: the name in English where it differs
    std::vector<AlternateName> alternateNames; // none for a name in plain English
    std::u32string hangulName;                 // the name's Korean code points (hangulFormOf), empty when it has none

    static RecordView of(const Json& record);
};

using RecordViews = std::vector<RecordView>;

// Views of every record of a JSON list (non-object entries are skipped: they can never be shown).
RecordViews viewsOf(const Json* list);

} // namespace qorvid::data
