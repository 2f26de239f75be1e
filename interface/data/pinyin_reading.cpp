#include "data/pinyin_reading.h"

#include <cstdint>

namespace qorvid::data {

namespace {
#include "data/pinyin_table.inc"
} // namespace

std::string_view pinyinOf(char32_t character)
{
    if (character < pinyinTableFirst || character > pinyinTableLast) return {};
    return pinyinSyllables[pinyinSyllableIndex[character - pinyinTableFirst]];
}

} // namespace qorvid::data
