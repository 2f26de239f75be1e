#include "palette/presentation/json_variant.h"

#include <QVariantList>
#include <QVariantMap>

namespace qorvid::palette {

QVariant toVariant(const data::Json& value)
{
    switch (value.type()) {
    case data::Json::value_t::object: {
        QVariantMap map;
        for (const auto& [key, member] : value.items()) map.insert(QString::fromStdString(key), toVariant(member));
        return map;
    }
    case data::Json::value_t::array: {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(value.size()));
        for (const data::Json& element : value) list.append(toVariant(element));
        return list;
    }
    case data::Json::value_t::string: return QString::fromStdString(value.get_ref<const std::string&>());
    case data::Json::value_t::boolean: return value.get<bool>();
    case data::Json::value_t::number_integer: return QVariant::fromValue(value.get<qint64>());
    case data::Json::value_t::number_unsigned: return QVariant::fromValue(value.get<quint64>());
    case data::Json::value_t::number_float: return value.get<double>();
    default: return {};
    }
}

} // namespace qorvid::palette
