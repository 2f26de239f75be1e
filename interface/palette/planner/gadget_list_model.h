#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

namespace qorvid::palette {

// A list of typed values for a view, one role for each property of the values' gadget type (a delegate
// takes them as required properties of the same names). Its update is the smallest change it finds by
// the rows' keys, so a view keeps the delegate of every row that stays and re-evaluates only what changed.
class GadgetListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int count() const { return size(); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    GadgetListModel(const QMetaObject& gadget, QObject* parent);

    // The rows' keys as given, made unique by counting repeats ("a", "a" → "a", "a#2"): the second
    // of two equal units stays the second.
    static QStringList uniqueKeys(const QStringList& keys);
    // The roles whose values differ between two gadgets of the model's type.
    QList<int> changedRoles(const void* before, const void* after) const;

private:
    virtual int size() const = 0;
    virtual const void* gadgetAt(int row) const = 0;

    const QMetaObject& gadget_;
};

// The model over values of one gadget type `Value`, keyed by `keyOf` (a row whose key stays is the same
// row). An update removes the rows whose key is gone, moves and inserts the rest into place, and reports
// for each row that stays only the roles that changed.
template <class Value>
class ValueListModel final : public GadgetListModel {
public:
    using KeyOf = QString (*)(const Value&);

    explicit ValueListModel(KeyOf keyOf, QObject* parent = nullptr)
        : GadgetListModel(Value::staticMetaObject, parent), keyOf_(keyOf)
    {
    }

    const QList<Value>& values() const { return values_; }

    void update(const QList<Value>& next)
    {
        const int before = static_cast<int>(values_.size());
        QStringList keys = uniqueKeys(keysOf(values_));
        const QStringList nextKeys = uniqueKeys(keysOf(next));
        for (int row = static_cast<int>(values_.size()) - 1; row >= 0; --row) {
            if (nextKeys.contains(keys[row])) continue;
            beginRemoveRows({}, row, row);
            values_.removeAt(row);
            keys.removeAt(row);
            endRemoveRows();
        }
        // Every key left is in `next`; those before `row` are in place, so a key found is found after it.
        for (int row = 0; row < static_cast<int>(next.size()); ++row) {
            const int found = static_cast<int>(keys.indexOf(nextKeys[row], row));
            if (found < 0) {
                beginInsertRows({}, row, row);
                values_.insert(row, next[row]);
                keys.insert(row, nextKeys[row]);
                endInsertRows();
                continue;
            }
            if (found != row) {
                beginMoveRows({}, found, found, {}, row);
                values_.move(found, row);
                keys.move(found, row);
                endMoveRows();
            }
            const QList<int> roles = changedRoles(&values_[row], &next[row]);
            if (roles.isEmpty()) continue;
            values_[row] = next[row];
            emit dataChanged(index(row), index(row), roles);
        }
        if (values_.size() != before) emit countChanged();
    }

private:
    int size() const override { return static_cast<int>(values_.size()); }
    const void* gadgetAt(int row) const override { return &values_[row]; }

    QStringList keysOf(const QList<Value>& values) const
    {
        QStringList keys;
        keys.reserve(values.size());
        for (const Value& value : values) keys.push_back(keyOf_(value));
        return keys;
    }

    QList<Value> values_;
    KeyOf keyOf_;
};

} // namespace qorvid::palette
