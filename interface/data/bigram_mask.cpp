#include "data/bigram_mask.h"

namespace qorvid::data {

BigramMask BigramMask::of(std::string_view text)
{
    BigramMask mask;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const std::uint32_t pair = static_cast<unsigned char>(text[i - 1]) << 8 | static_cast<unsigned char>(text[i]);
        const std::uint32_t bit = (pair * 0x9E3779B1u) >> 22; // the top ten bits of a Fibonacci hash
        mask.words_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    return mask;
}

BigramMask BigramMask::full()
{
    BigramMask mask;
    mask.words_.fill(~std::uint64_t{0});
    return mask;
}

} // namespace qorvid::data
