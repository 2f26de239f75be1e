#include "palette/presentation/qml_json.h"

#include "data/json_text.h"

#include <QJSValueIterator>

namespace qorvid::palette {

namespace {
constexpr int maxDepth = 32;

data::Json convert(const QJSValue& value, int depth)
{
    if (depth > maxDepth || value.isUndefined() || value.isNull()) return nullptr;
    if (value.isBool()) return value.toBool();
    if (value.isNumber()) return value.toNumber();
    if (value.isString()) return value.toString().toStdString();
    if (value.isArray()) {
        data::Json list = data::Json::array();
        const quint32 length = value.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length; ++i) list.push_back(convert(value.property(i), depth + 1));
        return list;
    }
    if (value.isObject()) {
        data::Json object = data::Json::object();
        for (QJSValueIterator it(value); it.hasNext();) {
            it.next();
            object[it.name().toStdString()] = convert(it.value(), depth + 1);
        }
        return object;
    }
    return nullptr;
}
} // namespace

data::Json jsonFromQml(const QJSValue& value)
{
    if (value.isString()) {
        data::Result<data::Json> parsed = data::parseJsonText(value.toString().toStdString());
        return parsed ? std::move(parsed).value() : data::Json();
    }
    return convert(value, 0);
}

} // namespace qorvid::palette
