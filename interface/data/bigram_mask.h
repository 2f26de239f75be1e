#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qorvid::data {

// A 1024-bit summary of the adjacent byte pairs of a text (each pair sets one hashed bit). A text can
// only contain a query of two or more bytes when it has every bit the query has, so a search rejects
// most long texts by comparing sixteen words instead of scanning them. A query of one byte has no
// pairs and is never rejected.
class BigramMask {
public:
    static BigramMask of(std::string_view text);
    // Every bit set: rejects nothing.
    static BigramMask full();

    // Whether a text with this mask may contain a query with the mask `query`.
    bool mayContain(const BigramMask& query) const
    {
        for (std::size_t i = 0; i < words_.size(); ++i)
            if ((query.words_[i] & ~words_[i]) != 0) return false;
        return true;
    }

private:
    std::array<std::uint64_t, 16> words_{};
};

} // namespace qorvid::data
