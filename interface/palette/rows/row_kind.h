#pragma once

#include "data/record_kind.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string_view>

namespace qorvid::palette {

// The kind of a result row: which group of the search results it is listed in.
using RowKind = data::RecordKind;

// "champion", "item", "augment", "trait", "comp", "gameinfo", "resource": the names the store keeps.
std::string_view rowKindName(RowKind kind);

// The row kinds as QML reads them (RowKind.Champion, …), in the order of data::RecordKind.
namespace RowKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(RowKind)
enum Kind { Champion, Item, Augment, Trait, Comp, GameInfo, Resource };
Q_ENUM_NS(Kind)
} // namespace RowKinds

RowKinds::Kind qmlRowKind(RowKind kind);
std::optional<RowKind> rowKindOf(RowKinds::Kind kind); // none for a value out of range

} // namespace qorvid::palette
