#pragma once

#include "palette/actions/action_entries.h"

#include <QAbstractListModel>
#include <QString>

#include <optional>

namespace qorvid::palette {

// The actions menu as the view shows it: open or closed, the record's name, the filter text and the
// entries it leaves, and the highlighted entry. Opening starts at the first entry with an empty filter;
// moving wraps around at both ends.
class ActionsMenuModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString recordName READ recordName NOTIFY recordNameChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY highlightIndexChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, IconRole, ToneRole, KeycapsRole };

    explicit ActionsMenuModel(QObject* parent = nullptr);

    bool isOpen() const { return open_; }
    QString recordName() const { return recordName_; }
    QString filterText() const { return filterText_; }
    int highlightIndex() const { return highlight_; }

    void setFilterText(const QString& text);
    void setHighlightIndex(int index);

    void open(std::vector<ActionEntry> entries, const std::string& recordName);
    // New entries for the record shown (its favorite state changed), keeping filter and highlight.
    void refresh(std::vector<ActionEntry> entries, const std::string& recordName);
    void close();
    void move(int step);
    // The highlighted entry, if any is shown.
    std::optional<ActionId> highlighted() const;
    std::optional<ActionId> entryAt(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void openChanged();
    void recordNameChanged();
    void filterTextChanged();
    void highlightIndexChanged();

private:
    void refilter();
    void setRecordName(const std::string& name);

    bool open_ = false;
    QString recordName_;
    QString filterText_;
    int highlight_ = 0;
    std::vector<ActionEntry> all_;
    std::vector<ActionEntry> shown_;
};

} // namespace qorvid::palette
