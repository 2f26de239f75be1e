#include "palette/actions/actions_menu_model.h"

#include "services/qt_text.h"

#include <algorithm>

namespace qorvid::palette {

using services::qText;

ActionsMenuModel::ActionsMenuModel(QObject* parent) : QAbstractListModel(parent) {}

void ActionsMenuModel::open(std::vector<ActionEntry> entries, const std::string& recordName)
{
    filterText_.clear();
    emit filterTextChanged();
    all_ = std::move(entries);
    setRecordName(recordName);
    refilter();
    setHighlightIndex(0);
    if (!open_) {
        open_ = true;
        emit openChanged();
    }
}

void ActionsMenuModel::refresh(std::vector<ActionEntry> entries, const std::string& recordName)
{
    if (!open_ || (entries == all_ && QString::fromStdString(recordName) == recordName_)) return;
    all_ = std::move(entries);
    setRecordName(recordName);
    refilter();
}

void ActionsMenuModel::close()
{
    if (!open_) return;
    open_ = false;
    filterText_.clear();
    emit filterTextChanged();
    emit openChanged();
}

void ActionsMenuModel::setFilterText(const QString& text)
{
    if (text == filterText_) return;
    filterText_ = text;
    emit filterTextChanged();
    refilter();
    setHighlightIndex(0);
}

void ActionsMenuModel::setHighlightIndex(int index)
{
    const int clamped = shown_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(shown_.size()) - 1);
    if (clamped == highlight_) return;
    highlight_ = clamped;
    emit highlightIndexChanged();
}

void ActionsMenuModel::move(int step) { setHighlightIndex(wrappedStep(highlight_, step, static_cast<int>(shown_.size()))); }

std::optional<ActionId> ActionsMenuModel::highlighted() const { return entryAt(highlight_); }

std::optional<ActionId> ActionsMenuModel::entryAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(shown_.size())) return std::nullopt;
    return shown_[static_cast<std::size_t>(index)].id;
}

void ActionsMenuModel::refilter()
{
    beginResetModel();
    shown_ = filteredEntries(all_, filterText_.toStdString());
    endResetModel();
    setHighlightIndex(highlight_);
}

void ActionsMenuModel::setRecordName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    if (text == recordName_) return;
    recordName_ = text;
    emit recordNameChanged();
}

int ActionsMenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ActionsMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ActionEntry& entry = shown_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case LabelRole: return QString::fromStdString(entry.label);
    case IconRole: return qText(entry.icon);
    case ToneRole: return qText(entry.tone);
    case KeycapsRole: {
        QStringList caps;
        for (const std::string& cap : entry.keycaps) caps << QString::fromStdString(cap);
        return caps;
    }
    }
    return {};
}

QHash<int, QByteArray> ActionsMenuModel::roleNames() const
{
    return {{LabelRole, "label"}, {IconRole, "icon"}, {ToneRole, "tone"}, {KeycapsRole, "keycaps"}};
}

} // namespace qorvid::palette
