#include "palette/home/checklist_lines_model.h"

#include <algorithm>

namespace qorvid::palette {

namespace {
bool holds(const std::vector<ChecklistLine>& lines, const std::string& id)
{
    return std::any_of(lines.begin(), lines.end(), [&](const ChecklistLine& line) { return line.id == id; });
}
} // namespace

void ChecklistLinesModel::update(const std::vector<ChecklistLine>& next)
{
    for (int row = static_cast<int>(lines_.size()) - 1; row >= 0; --row) {
        if (holds(next, lines_[static_cast<std::size_t>(row)].id)) continue;
        beginRemoveRows({}, row, row);
        lines_.erase(lines_.begin() + row);
        endRemoveRows();
    }
    // The lines that stay keep their order; a line that came goes where the new list has it.
    for (std::size_t row = 0; row < next.size(); ++row) {
        if (row < lines_.size() && lines_[row].id == next[row].id) {
            if (!(lines_[row] == next[row])) {
                lines_[row] = next[row];
                emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
            }
            continue;
        }
        if (holds(lines_, next[row].id)) { // reordered: rebuild the rest
            beginResetModel();
            lines_ = next;
            endResetModel();
            return;
        }
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), next[row]);
        endInsertRows();
    }
}

int ChecklistLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ChecklistLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ChecklistLine& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TaskIdRole: return QString::fromStdString(line.id);
    case LabelRole: return QString::fromStdString(line.label);
    case IconRole: return QString::fromStdString(line.icon);
    default: return {};
    }
}

QHash<int, QByteArray> ChecklistLinesModel::roleNames() const
{
    return {{TaskIdRole, "taskId"}, {LabelRole, "label"}, {IconRole, "icon"}};
}

} // namespace qorvid::palette
