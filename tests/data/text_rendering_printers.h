#pragma once

#include "data/ability_text.h"
#include "data/tagged_text.h"

#include <ostream>

// Readable failure messages for rendered segments and pieces.
namespace qorvid::data {

inline void PrintTo(const TextSegment& segment, std::ostream* out)
{
    *out << segmentTypeName(segment.type) << "{\"" << segment.text << "\"";
    if (!segment.damageType.empty()) *out << " damageType=" << segment.damageType;
    if (!segment.scaleStat.empty()) *out << " scaleStat=" << segment.scaleStat;
    if (!segment.stat.empty()) *out << " stat=" << segment.stat;
    *out << "}";
}

inline void PrintTo(const DisplayPiece& piece, std::ostream* out)
{
    *out << pieceTypeName(piece.type) << "{\"" << piece.text << "\"";
    if (!piece.color.empty()) *out << " " << piece.color;
    if (!piece.icon.empty()) *out << " icon=" << piece.icon;
    *out << "}";
}

inline TextSegment text(std::string value) { return {SegmentType::Text, std::move(value), {}, {}, {}}; }
inline TextSegment damage(std::string amount, std::string type) { return {SegmentType::Damage, std::move(amount), std::move(type), {}, {}}; }
inline TextSegment heal(std::string amount, std::string stat = {}) { return {SegmentType::Heal, std::move(amount), {}, std::move(stat), {}}; }
inline TextSegment bonus(std::string amount, std::string stat = {}) { return {SegmentType::Bonus, std::move(amount), {}, std::move(stat), {}}; }
inline TextSegment indicator(std::string stat) { return {SegmentType::ScalingIndicator, {}, {}, {}, std::move(stat)}; }

inline DisplayPiece plain(std::string value) { return {PieceType::Text, std::move(value), {}, {}}; }
inline DisplayPiece lineBreak() { return {PieceType::LineBreak, {}, {}, {}}; }
inline DisplayPiece styled(std::string value, std::string color, std::string icon = {})
{
    return {PieceType::Styled, std::move(value), std::move(color), std::move(icon)};
}

} // namespace qorvid::data
