#pragma once

#include "palette/results/list_entries.h"
#include "palette/rows/row_services.h"

#include <QAbstractListModel>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace qorvid::palette {

// The palette's result list for the view: one entry per row of the list (headings, suggestions,
// notices, the "System" row and result rows) and the index of the highlighted row. An update is applied
// as the smallest change: entries are matched by what they show (their type, kind, value and heading),
// those that left are removed, those that stay are moved where they now belong, new ones are inserted,
// and an entry that stays is told only of the roles whose values changed. The view thus keeps the
// delegate of every entry that stays, and its bindings see no new value.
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
    // The texts and picture an entry other than a result row shows, taken when the entry arrives: the
    // objects an entry points to may go with the next update, its shown values stay comparable.
    struct Shown {
        QString title;
        QString subtitle;
        QString icon;
        QString iconColor;
        QString keycap;
        QUrl imageUrl;
        bool operator==(const Shown&) const = default;
    };
    // A result row's value, built when the view first asks for it and kept while its inputs stay.
    struct CachedRow {
        RowValue value;
        const data::Json* record = nullptr;
        RowServices::RowInputs inputs;
    };
    // What the model keeps beside each entry, in the same order.
    struct Kept {
        Shown shown;
        std::optional<CachedRow> row;
    };

    Shown shownOf(const ListEntry& entry) const;
    const RowValue& rowAt(std::size_t at) const;
    // Gives the entry at `at` its new content and returns the roles whose values changed.
    QList<int> renew(std::size_t at, ListEntry next);

    const RowServices& rows_;
    ListEntries entries_;
    mutable std::vector<Kept> kept_;
    QString systemDetail_;
    int highlight_ = -1;
};

} // namespace qorvid::palette
