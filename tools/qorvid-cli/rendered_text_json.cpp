#include "qorvid-cli/rendered_text_json.h"

namespace qorvid::cli {

data::Json segmentsJson(const std::vector<data::TextSegment>& segments)
{
    data::Json list = data::Json::array();
    for (const data::TextSegment& segment : segments) {
        data::Json json{{"type", data::segmentTypeName(segment.type)}};
        switch (segment.type) {
        case data::SegmentType::Text: json["text"] = segment.text; break;
        case data::SegmentType::Damage:
            json["text"] = segment.text;
            json["damageType"] = segment.damageType;
            break;
        case data::SegmentType::Heal:
        case data::SegmentType::Bonus:
            json["text"] = segment.text;
            if (!segment.scaleStat.empty()) json["scaleStat"] = segment.scaleStat;
            break;
        case data::SegmentType::ScalingIndicator: json["stat"] = segment.stat; break;
        }
        list.push_back(std::move(json));
    }
    return list;
}

data::Json piecesJson(const data::DisplayPieces& pieces)
{
    data::Json list = data::Json::array();
    for (const data::DisplayPiece& piece : pieces) {
        data::Json json{{"type", data::pieceTypeName(piece.type)}};
        if (piece.type != data::PieceType::LineBreak) json["text"] = piece.text;
        if (!piece.color.empty()) json["color"] = piece.color;
        if (!piece.icon.empty()) json["icon"] = piece.icon;
        list.push_back(std::move(json));
    }
    return list;
}

} // namespace qorvid::cli
