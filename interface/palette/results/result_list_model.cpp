#include "palette/results/result_list_model.h"

#include "data/named_colors.h"
#include "data/record.h"
#include "palette/assets/asset_url.h"
#include "palette/presentation/interface_text.h"
#include "palette/results/scope_glyphs.h"
#include "palette/rows/row_styles.h"
#include "services/qt_text.h"

#include <QCoreApplication>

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

// Whether the view may keep an entry's delegate: the same kind of entry showing the same thing.
bool sameEntry(const ListEntry& a, const ListEntry& b)
{
    return a.type == b.type && a.value == b.value && a.heading == b.heading && a.kind == b.kind;
}

// Whether a kept entry's roles changed.
bool sameContent(const ListEntry& a, const ListEntry& b)
{
    return a.record == b.record && a.disabled == b.disabled && a.group == b.group && a.title == b.title
        && a.detail == b.detail && a.command == b.command
        && a.browserType == b.browserType && a.category == b.category
        && a.scopeSuggestion == b.scopeSuggestion && a.subfilterSuggestion == b.subfilterSuggestion
        && a.answer == b.answer;
}

} // namespace

ResultListModel::ResultListModel(const RowServices& rows, QObject* parent) : QAbstractListModel(parent), rows_(rows) {}

void ResultListModel::update(ListEntries next, const QString& systemDetail)
{
    const bool detailChanged = systemDetail != systemDetail_;
    systemDetail_ = systemDetail;

    const std::size_t oldSize = entries_.size();
    const std::size_t newSize = next.size();
    std::size_t head = 0;
    while (head < oldSize && head < newSize && sameEntry(entries_[head], next[head])) ++head;
    std::size_t tail = 0;
    while (tail < oldSize - head && tail < newSize - head
           && sameEntry(entries_[oldSize - 1 - tail], next[newSize - 1 - tail]))
        ++tail;

    // The kept entries take their new content first, so that both ends stay valid while the middle moves.
    std::vector<int> changedRows;
    for (std::size_t i = 0; i < head; ++i) {
        if (!sameContent(entries_[i], next[i]) || (detailChanged && next[i].type == EntryType::SystemUpdate))
            changedRows.push_back(static_cast<int>(i));
        entries_[i] = next[i];
    }
    for (std::size_t i = 0; i < tail; ++i) {
        ListEntry& kept = entries_[oldSize - 1 - i];
        const ListEntry& fresh = next[newSize - 1 - i];
        if (!sameContent(kept, fresh) || (detailChanged && fresh.type == EntryType::SystemUpdate))
            changedRows.push_back(static_cast<int>(oldSize - 1 - i));
        kept = fresh;
    }

    const int first = static_cast<int>(head);
    if (oldSize - head - tail > 0) {
        beginRemoveRows({}, first, static_cast<int>(oldSize - tail) - 1);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(head),
                       entries_.begin() + static_cast<std::ptrdiff_t>(oldSize - tail));
        endRemoveRows();
        for (int& row : changedRows)
            if (row >= static_cast<int>(oldSize - tail)) row -= static_cast<int>(oldSize - head - tail);
    }
    if (newSize - head - tail > 0) {
        beginInsertRows({}, first, static_cast<int>(newSize - tail) - 1);
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(head),
                        next.begin() + static_cast<std::ptrdiff_t>(head),
                        next.begin() + static_cast<std::ptrdiff_t>(newSize - tail));
        endInsertRows();
        for (int& row : changedRows)
            if (row >= first) row += static_cast<int>(newSize - head - tail);
    }
    for (const int row : changedRows) emit dataChanged(index(row), index(row));
}

void ResultListModel::retranslate()
{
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
    const ListEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case EntryTypeRole: return static_cast<int>(entry.type);
    case KindRole: return entry.type == EntryType::Record && entry.kind ? QVariant(static_cast<int>(qmlRowKind(*entry.kind))) : QVariant();
    case ValueRole: return QString::fromStdString(entry.value);
    case HeadingRole: return QString::fromStdString(entry.heading);
    case DisabledRole: return entry.disabled;
    case RowRole:
        return entry.type == EntryType::Record && entry.record && entry.kind
            ? QVariant::fromValue(rows_.row(*entry.kind, *entry.record)) : QVariant();
    case ImageUrlRole:
        return entry.type == EntryType::BrowserRecord ? resolveAssetUrl(qText(data::stringField(*entry.record, "imageUrl"))) : QUrl();
    case AnswerRole: return entry.answer ? QVariant::fromValue(answerView(*entry.answer)) : QVariant();
    default: break;
    }
    switch (entry.type) {
    case EntryType::ScopeSuggestion: {
        const state::ScopeSuggestionRow& row = *entry.scopeSuggestion;
        const ScopeGlyph glyph = scopeGlyph(row.scope);
        switch (role) {
        case TitleRole: return QString::fromStdString(scopeSuggestionTitle(row));
        case SubtitleRole: return QString::fromStdString(scopeSuggestionSubtitle(row));
        case IconRole: return qText(glyph.icon);
        case IconColorRole: return qText(glyph.color);
        case KeycapRole: return QStringLiteral("Tab");
        }
        break;
    }
    case EntryType::SubfilterSuggestion: {
        const state::SubfilterSuggestionRow& row = *entry.subfilterSuggestion;
        switch (role) {
        case TitleRole: return QString::fromStdString(subfilterSuggestionTitle(row));
        case SubtitleRole: return QString::fromStdString(subfilterSuggestionSubtitle(row));
        case IconRole: return QStringLiteral("Filter");
        case IconColorRole: return QString::fromStdString(styles::qmlColor(styles::subfilterColor(row.subfilter), 1.0));
        case KeycapRole: return QStringLiteral("Tab");
        }
        break;
    }
    case EntryType::SystemUpdate:
        switch (role) {
        case TitleRole: return QCoreApplication::translate("Qorvid", "Update Data");
        case SubtitleRole: return systemDetail_;
        case IconRole: return QStringLiteral("RefreshCw");
        }
        break;
    case EntryType::Welcome:
        if (role == TitleRole) return interfaceText(welcomeLine);
        break;
    case EntryType::BrowserRecord:
        switch (role) {
        case TitleRole: return qText(data::recordName(*entry.record));
        case SubtitleRole: return QString::fromStdString(browserTypePill(entry.browserType));
        case IconRole:
            return entry.value.starts_with(favoriteValuePrefix) ? QStringLiteral("Star") : QStringLiteral("History");
        }
        break;
    case EntryType::Category:
        switch (role) {
        case TitleRole: return interfaceText(entry.category->label);
        case SubtitleRole: return QString::fromStdString(browseSubtitle(*entry.category));
        case IconRole: return qText(entry.category->icon);
        case IconColorRole: return qText(entry.category->color);
        }
        break;
    case EntryType::Command:
        switch (role) {
        case TitleRole: return qText(entry.command->label);
        case SubtitleRole: return QString::fromStdString(commandSubtitle(*entry.command));
        case IconRole: return qText(commandIcon(entry.command->id));
        case IconColorRole: return qText(colors::slate400);
        }
        break;
    case EntryType::EmptyNotice:
        if (role == TitleRole) return QString::fromStdString(entry.title);
        if (role == SubtitleRole) return QString::fromStdString(entry.detail);
        break;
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
