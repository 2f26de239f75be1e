/*
 * Exposes the properties a gadget type declares itself as the roles of a flat list, through Qt's
 * meta-object. Reading, naming and comparing share one numbering, roleOf(), so a role reported as
 * changed is the one that data() answers. The derived model supplies the rows through size() and
 * gadgetAt().
 */
#include "palette/planner/gadget_list_model.h"

#include <QMetaProperty>

namespace qorvid::palette {

namespace {

// The role of the gadget's property `property` (counted from its first own property).
int roleOf(int property) { return Qt::UserRole + 1 + property; }

} // namespace

GadgetListModel::GadgetListModel(const QMetaObject& gadget, QObject* parent) : QAbstractListModel(parent), gadget_(gadget) {}

int GadgetListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant GadgetListModel::data(const QModelIndex& index, int role) const
{
    // Inverts roleOf(): with a property offset of 2, Qt::UserRole + 1 gives property 2. Built-in
    // roles such as Qt::DisplayRole fall below the offset and return an empty value.
    const int property = role - roleOf(0) + gadget_.propertyOffset();
    if (!index.isValid() || index.row() >= size() || property < gadget_.propertyOffset() || property >= gadget_.propertyCount())
        return {};
    return gadget_.property(property).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> GadgetListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int property = gadget_.propertyOffset(); property < gadget_.propertyCount(); ++property)
        names.insert(roleOf(property - gadget_.propertyOffset()), gadget_.property(property).name());
    return names;
}

QStringList GadgetListModel::uniqueKeys(const QStringList& keys)
{
    QStringList unique;
    unique.reserve(keys.size());
    QHash<QString, int> seen;
    for (const QString& key : keys) {
        // A new key starts at 0, so the first occurrence counts as 1 and keeps its plain form.
        const int repeat = ++seen[key];
        unique.push_back(repeat == 1 ? key : key + QLatin1Char('#') + QString::number(repeat));
    }
    return unique;
}

QList<int> GadgetListModel::changedRoles(const void* before, const void* after) const
{
    QList<int> roles;
    for (int property = gadget_.propertyOffset(); property < gadget_.propertyCount(); ++property) {
        const QMetaProperty meta = gadget_.property(property);
        // Both pointers must point to gadgets of this type, as readOnGadget() cannot check a void
        // pointer.
        if (meta.readOnGadget(before) != meta.readOnGadget(after)) roles.push_back(roleOf(property - gadget_.propertyOffset()));
    }
    return roles;
}

} // namespace qorvid::palette
