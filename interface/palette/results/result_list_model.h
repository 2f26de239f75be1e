#pragma once

#include "palette/results/list_entries.h"
#include "palette/rows/row_services.h"

#include <QAbstractListModel>
#include <QString>
#include <QUrl>

namespace qorvid::palette {

// The palette's result list for the view: one entry per row of the list (headings, suggestions,
// notices, the "System" row and result rows) and the index of the highlighted row. Updates are applied
// as the smallest change (kept entries at both ends, the middle removed and inserted), so the view keeps
// the delegates of rows that stay.
class ResultListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY highlightIndexChanged)
public:
    enum Role {
        EntryTypeRole = Qt::UserRole + 1, // EntryType
        KindRole,                         // a result row's RowKind; none for other entries
        ValueRole,
        HeadingRole,
        DisabledRole,
        TitleRole,
        SubtitleRole,
        IconRole,
        IconColorRole,
        KeycapRole,
        RowRole,                          // a result row's RowValue
        ImageUrlRole,                     // a "Jump Back In" or "Favorites" row's picture
        AnswerRole,                       // the answer row's AnswerView
    };

    // Result rows read their values from `rows`.
    explicit ResultListModel(const RowServices& rows, QObject* parent = nullptr);

    const ListEntries& entries() const { return entries_; }
    int highlightIndex() const { return highlight_; }

    // `systemDetail` is the "System" row's right-hand text ("Last: …").
    void update(ListEntries entries, const QString& systemDetail);
    void setHighlightIndex(int index);
    // The interface's language changed: every row reads its texts again.
    void retranslate();
    // Whether no row comes before the one at `index`: the view then shows the list from its top, with
    // whatever precedes that row (the home view's checklist and welcome line).
    Q_INVOKABLE bool isFirstRow(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void highlightIndexChanged();

private:
    const RowServices& rows_;
    ListEntries entries_;
    QString systemDetail_;
    int highlight_ = -1;
};

} // namespace qorvid::palette
