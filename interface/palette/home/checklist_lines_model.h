#pragma once

#include "palette/home/onboarding_checklist.h"

#include <QAbstractListModel>

namespace qorvid::palette {

// Lines of the checklist for a list view: roles "taskId", "label", "icon". An update removes the lines
// that went and inserts the ones that came, so the view animates each line's leaving and entering and
// moves the others into place.
class ChecklistLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TaskIdRole = Qt::UserRole + 1, LabelRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    const std::vector<ChecklistLine>& lines() const { return lines_; }
    void update(const std::vector<ChecklistLine>& next);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<ChecklistLine> lines_;
};

} // namespace qorvid::palette
