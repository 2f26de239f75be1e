#include "palette/results/result_list_model.h"

#include "data/named_colors.h"
#include "data/record.h"
#include "palette/assets/asset_url.h"
#include "palette/presentation/interface_text.h"
#include "palette/results/scope_glyphs.h"
#include "palette/rows/row_styles.h"
#include "services/qt_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace qorvid::palette {

using services::qText;

namespace {

// The icon of a command's row.
std::string_view commandIcon(state::PaletteCommandId id)
{
    switch (id) {
    case state::PaletteCommandId::Settings: return "Settings";
    case state::PaletteCommandId::UpdateData: return "RefreshCw";
    case state::PaletteCommandId::Favorites: return "Star";
    case state::PaletteCommandId::ClearLocalStorage: return "Trash2";
    }
    return {};
}

// What identifies an entry from one update to the next: the same type and kind (so the view's choice of
// delegate holds) showing the same thing. A key that repeats is told apart by its count.
std::vector<std::string> keysOf(const ListEntries& entries)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    std::unordered_map<std::string, int> seen;
    for (const ListEntry& entry : entries) {
        std::string key = std::to_string(static_cast<int>(entry.type)) + '/'
            + (entry.kind ? std::to_string(static_cast<int>(*entry.kind)) : std::string()) + '/' + entry.value + '/'
            + entry.heading;
        if (const int repeats = seen[key]++; repeats > 0) key += '#' + std::to_string(repeats);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Which of `values` (distinct) form a longest increasing run, in order: those need not move.
std::vector<bool> longestIncreasing(const std::vector<int>& values)
{
    std::vector<int> tails;                          // positions: the smallest end of each run length
    std::vector<int> before(values.size(), -1);      // each position's predecessor in its run
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](int position, int value) { return values[static_cast<std::size_t>(position)] < value; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(static_cast<int>(i));
        else *at = static_cast<int>(i);
    }
    std::vector<bool> in(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<std::size_t>(i)])
        in[static_cast<std::size_t>(i)] = true;
    return in;
}

// Moves the element at `from` so that it ends at `to`.
template <typename T>
void moveElement(std::vector<T>& v, std::size_t from, std::size_t to)
{
    const auto at = [&v](std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < to) std::rotate(at(from), at(from + 1), at(to + 1));
    else std::rotate(at(to), at(from), at(from + 1));
}

} // namespace

ResultListModel::ResultListModel(const RowServices& rows, QObject* parent) : QAbstractListModel(parent), rows_(rows) {}

void ResultListModel::update(ListEntries next, const QString& systemDetail)
{
    systemDetail_ = systemDetail;
    const std::vector<std::string> oldKeys = keysOf(entries_);
    const std::vector<std::string> newKeys = keysOf(next);
    std::unordered_map<std::string_view, int> newIndex;
    for (std::size_t j = 0; j < newKeys.size(); ++j) newIndex.emplace(newKeys[j], static_cast<int>(j));

    // Entries that stay take their new content first: what the old ones point to may have gone with the
    // previous search. `target` holds each entry's index in `next`, -1 for one that leaves.
    std::vector<int> target(entries_.size(), -1);
    std::vector<bool> arriving(next.size(), true);
    std::vector<std::pair<int, QList<int>>> changes;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto found = newIndex.find(oldKeys[i]);
        if (found == newIndex.end()) continue;
        const int j = found->second;
        target[i] = j;
        arriving[static_cast<std::size_t>(j)] = false;
        QList<int> roles = renew(i, std::move(next[static_cast<std::size_t>(j)]));
        if (!roles.isEmpty()) changes.emplace_back(j, std::move(roles));
    }

    // Those that leave go, in runs from the end.
    for (int i = static_cast<int>(target.size()) - 1; i >= 0;) {
        if (target[static_cast<std::size_t>(i)] >= 0) {
            --i;
            continue;
        }
        const int last = i;
        while (i >= 0 && target[static_cast<std::size_t>(i)] < 0) --i;
        const auto first = static_cast<std::ptrdiff_t>(i + 1);
        const auto end = static_cast<std::ptrdiff_t>(last + 1);
        beginRemoveRows({}, i + 1, last);
        entries_.erase(entries_.begin() + first, entries_.begin() + end);
        kept_.erase(kept_.begin() + first, kept_.begin() + end);
        target.erase(target.begin() + first, target.begin() + end);
        endRemoveRows();
    }

    // Those that stay keep their order where it still holds (the longest run already in order); each of
    // the others moves, in the new order, to just after the entry that precedes it there.
    const std::vector<bool> inOrder = longestIncreasing(target);
    std::vector<bool> stays(next.size(), false);
    for (std::size_t i = 0; i < target.size(); ++i)
        if (inOrder[i]) stays[static_cast<std::size_t>(target[i])] = true;
    std::vector<int> sorted = target;
    std::sort(sorted.begin(), sorted.end());
    const auto positionOf = [&](int j) {
        return static_cast<int>(std::find(target.begin(), target.end(), j) - target.begin());
    };
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (stays[static_cast<std::size_t>(sorted[k])]) continue;
        const int from = positionOf(sorted[k]);
        const int to = k == 0 ? 0 : positionOf(sorted[k - 1]) + 1;
        if (to == from || to == from + 1) continue;
        beginMoveRows({}, from, from, {}, to);
        const auto f = static_cast<std::size_t>(from);
        const auto t = static_cast<std::size_t>(to > from ? to - 1 : to);
        moveElement(entries_, f, t);
        moveElement(kept_, f, t);
        moveElement(target, f, t);
        endMoveRows();
    }

    // New entries come in, in runs, each at its place.
    for (std::size_t j = 0; j < next.size();) {
        if (!arriving[j]) {
            ++j;
            continue;
        }
        const std::size_t first = j;
        while (j < next.size() && arriving[j]) ++j;
        std::vector<Kept> shown;
        for (std::size_t k = first; k < j; ++k) shown.push_back({shownOf(next[k]), std::nullopt});
        beginInsertRows({}, static_cast<int>(first), static_cast<int>(j) - 1);
        const auto at = static_cast<std::ptrdiff_t>(first);
        entries_.insert(entries_.begin() + at, std::make_move_iterator(next.begin() + at),
                        std::make_move_iterator(next.begin() + static_cast<std::ptrdiff_t>(j)));
        kept_.insert(kept_.begin() + at, std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()));
        endInsertRows();
    }

    for (const auto& [row, roles] : changes) emit dataChanged(index(row), index(row), roles);
}

QList<int> ResultListModel::renew(std::size_t at, ListEntry next)
{
    ListEntry& entry = entries_[at];
    Kept& kept = kept_[at];
    Shown shown = shownOf(next);
    QList<int> roles;
    if (entry.disabled != next.disabled) roles.append(DisabledRole);
    if (shown.title != kept.shown.title) roles.append(TitleRole);
    if (shown.subtitle != kept.shown.subtitle) roles.append(SubtitleRole);
    if (shown.icon != kept.shown.icon) roles.append(IconRole);
    if (shown.iconColor != kept.shown.iconColor) roles.append(IconColorRole);
    if (shown.keycap != kept.shown.keycap) roles.append(KeycapRole);
    if (shown.imageUrl != kept.shown.imageUrl) roles.append(ImageUrlRole);
    if (entry.answer != next.answer) roles.append(AnswerRole);
    // A row value the view never asked for is built when it does; one it holds is built again only
    // when what it depends on changed, and the view hears of it only when it differs.
    if (kept.row) {
        const RowServices::RowInputs inputs = rows_.rowInputs();
        if (kept.row->record != next.record || !(kept.row->inputs == inputs)) {
            RowValue value = rows_.row(*next.kind, *next.record);
            if (!(value == kept.row->value)) roles.append(RowRole);
            kept.row = CachedRow{std::move(value), next.record, inputs};
        }
    }
    entry = std::move(next);
    kept.shown = std::move(shown);
    return roles;
}

const RowValue& ResultListModel::rowAt(std::size_t at) const
{
    const ListEntry& entry = entries_[at];
    std::optional<CachedRow>& cached = kept_[at].row;
    const RowServices::RowInputs inputs = rows_.rowInputs();
    if (!cached || cached->record != entry.record || !(cached->inputs == inputs))
        cached = CachedRow{rows_.row(*entry.kind, *entry.record), entry.record, inputs};
    return cached->value;
}

ResultListModel::Shown ResultListModel::shownOf(const ListEntry& entry) const
{
    switch (entry.type) {
    case EntryType::ScopeSuggestion: {
        const state::ScopeSuggestionRow& row = *entry.scopeSuggestion;
        const ScopeGlyph glyph = scopeGlyph(row.scope);
        return {QString::fromStdString(scopeSuggestionTitle(row)), QString::fromStdString(scopeSuggestionSubtitle(row)),
                qText(glyph.icon), qText(glyph.color), QStringLiteral("Tab"), {}};
    }
    case EntryType::SubfilterSuggestion: {
        const state::SubfilterSuggestionRow& row = *entry.subfilterSuggestion;
        return {QString::fromStdString(subfilterSuggestionTitle(row)),
                QString::fromStdString(subfilterSuggestionSubtitle(row)), QStringLiteral("Filter"),
                QString::fromStdString(styles::qmlColor(styles::subfilterColor(row.subfilter), 1.0)),
                QStringLiteral("Tab"), {}};
    }
    case EntryType::SystemUpdate: return {QCoreApplication::translate("Qorvid", "Update Data"), systemDetail_, QStringLiteral("RefreshCw"), {}, {}, {}};
    case EntryType::Welcome: return {interfaceText(welcomeLine), {}, {}, {}, {}, {}};
    case EntryType::BrowserRecord:
        return {qText(data::recordName(*entry.record)), QString::fromStdString(browserTypePill(entry.browserType)),
                entry.value.starts_with(favoriteValuePrefix) ? QStringLiteral("Star") : QStringLiteral("History"), {}, {},
                resolveAssetUrl(qText(data::stringField(*entry.record, "imageUrl")))};
    case EntryType::Category:
        return {interfaceText(entry.category->label), QString::fromStdString(browseSubtitle(*entry.category)),
                qText(entry.category->icon), qText(entry.category->color), {}, {}};
    case EntryType::Command:
        return {qText(entry.command->label), QString::fromStdString(commandSubtitle(*entry.command)),
                qText(commandIcon(entry.command->id)), qText(colors::slate400), {}, {}};
    case EntryType::EmptyNotice:
        return {QString::fromStdString(entry.title), QString::fromStdString(entry.detail), {}, {}, {}, {}};
    default: break;
    }
    return {};
}

void ResultListModel::retranslate()
{
    for (std::size_t i = 0; i < entries_.size(); ++i) kept_[i].shown = shownOf(entries_[i]);
    if (!entries_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

void ResultListModel::setHighlightIndex(int index)
{
    if (index == highlight_) return;
    highlight_ = index;
    emit highlightIndexChanged();
}

bool ResultListModel::isFirstRow(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
    for (int i = 0; i < index; ++i)
        if (entries_[static_cast<std::size_t>(i)].selectable()) return false;
    return true;
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto at = static_cast<std::size_t>(index.row());
    const ListEntry& entry = entries_[at];
    const Shown& shown = kept_[at].shown;
    switch (role) {
    case EntryTypeRole: return static_cast<int>(entry.type);
    case KindRole: return entry.type == EntryType::Record && entry.kind ? QVariant(static_cast<int>(qmlRowKind(*entry.kind))) : QVariant();
    case ValueRole: return QString::fromStdString(entry.value);
    case HeadingRole: return QString::fromStdString(entry.heading);
    case DisabledRole: return entry.disabled;
    case TitleRole: return shown.title;
    case SubtitleRole: return shown.subtitle;
    case IconRole: return shown.icon;
    case IconColorRole: return shown.iconColor;
    case KeycapRole: return shown.keycap;
    case ImageUrlRole: return shown.imageUrl;
    case RowRole:
        return entry.type == EntryType::Record && entry.record && entry.kind ? QVariant::fromValue(rowAt(at)) : QVariant();
    case AnswerRole: return entry.answer ? QVariant::fromValue(answerView(*entry.answer)) : QVariant();
    default: break;
    }
    return {};
}

QHash<int, QByteArray> ResultListModel::roleNames() const
{
    return {
        {EntryTypeRole, "entryType"}, {KindRole, "kind"},         {ValueRole, "value"},
        {HeadingRole, "heading"},     {DisabledRole, "disabled"}, {TitleRole, "title"},
        {SubtitleRole, "subtitle"},   {IconRole, "icon"},         {IconColorRole, "iconColor"},
        {KeycapRole, "keycap"},       {RowRole, "row"},           {ImageUrlRole, "imageUrl"},
        {AnswerRole, "answer"},
    };
}

} // namespace qorvid::palette
