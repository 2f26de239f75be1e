/*
 * Maps a key press to at most one detail view effect: Escape counts under any modifiers, while the
 * other two keys also need their target in the context.
 */
#include "palette/keys/detail_keys.h"

namespace qorvid::palette {

std::optional<DetailEffect> handleDetailKey(const DetailKeyContext& context, const KeyPress& press)
{
    if (press.key == Key::Escape) return DetailEffect::GoBack;
    if (press.key == Key::Enter && press.ctrlOrCmd() && context.hasLinkTarget) return DetailEffect::OpenOutsideLink;
    if (press.key == Key::C && press.ctrlOrCmd() && press.shift && context.hasTeamCode) return DetailEffect::CopyTeamCode;
    return std::nullopt;
}

} // namespace qorvid::palette
