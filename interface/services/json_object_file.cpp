#include "json_object_file.h"

#include "json_text.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace qorvid::services {

namespace {

using Read = data::Result<JsonObjectFile>;

std::string displayPath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// Why the bytes make no object, or nothing when they do (then `object` holds it).
std::optional<std::string> problemOf(const QByteArray& bytes, qint64 maxBytes, data::Json& object)
{
    if (bytes.size() > maxBytes) return "it is larger than " + std::to_string(maxBytes) + " bytes";
    data::Result<data::Json> parsed = data::parseJsonText(std::string_view(bytes.constData(), bytes.size()));
    if (!parsed) return "it is " + parsed.error();
    if (!parsed.value().is_object()) return std::string("it holds a JSON ") + parsed.value().type_name() + ", not an object";
    object = std::move(parsed).value();
    return std::nullopt;
}

} // namespace

data::Result<JsonObjectFile> readJsonObjectFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists()) return Read::success({});
    if (!file.open(QIODevice::ReadOnly))
        return Read::failure("cannot read " + displayPath(path) + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.read(maxBytes + 1); // one byte more tells a file that is too large
    if (file.error() != QFileDevice::NoError)
        return Read::failure("cannot read " + displayPath(path) + ": " + file.errorString().toStdString());
    file.close();

    JsonObjectFile read;
    if (bytes.trimmed().isEmpty()) return Read::success(std::move(read)); // holds nothing to keep
    const auto problem = problemOf(bytes, maxBytes, read.object);
    if (!problem) return Read::success(std::move(read));

    const QString aside = path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!file.rename(aside))
        return Read::failure(displayPath(path) + " cannot be used (" + *problem + ") and cannot be moved aside to "
                             + displayPath(aside) + ": " + file.errorString().toStdString());
    qWarning().noquote() << QString::fromStdString("[Storage] Moved the unusable file " + displayPath(path) + " aside to "
                                                   + displayPath(aside) + ": " + *problem);
    read.movedAsideTo = aside;
    read.problem = *problem;
    return Read::success(std::move(read));
}

} // namespace qorvid::services
