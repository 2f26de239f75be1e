#pragma once

#include "data/json.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The kind of the record a detail view shows, by data::detailKindOf; QML reads it as DetailKind.Champion, ….
// A record of no kind has no body.
namespace DetailKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(DetailKind)
enum class Kind { None, Champion, Item, Augment, Trait, Comp, GameInfo };
Q_ENUM_NS(Kind)
} // namespace DetailKinds
using DetailKind = DetailKinds::Kind;

DetailKind detailKindOf(const data::Json& record);

} // namespace qorvid::palette
