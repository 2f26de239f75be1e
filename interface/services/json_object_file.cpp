#include "services/json_object_file.h"

#include "data/json_text.h"
#include "services/regular_file.h"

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

// The object the bytes hold, or why they hold none.
data::Result<data::Json> objectOf(const QByteArray& bytes, qint64 maxBytes)
{
    using Parsed = data::Result<data::Json>;
    if (bytes.size() > maxBytes) return Parsed::failure("it is larger than " + std::to_string(maxBytes) + " bytes");
    Parsed parsed = data::parseJsonText(std::string_view(bytes.constData(), bytes.size()));
    if (!parsed) return Parsed::failure("it is " + parsed.error());
    if (!parsed.value().is_object())
        return Parsed::failure(std::string("it holds a JSON ") + parsed.value().type_name() + ", not an object");
    return parsed;
}

} // namespace

data::Result<JsonObjectFile> readJsonObjectFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists()) return Read::success({});
    JsonObjectFile read;
    std::string problem;
    if (isSpecialFile(path)) {
        problem = "it is not a regular file"; // a FIFO or a device: reading it could block or never end
    } else {
        // One byte more than the bound tells a file that is too large.
        const data::Result<QByteArray> bytes = readRegularFile(path, maxBytes + 1);
        if (!bytes) return Read::failure(bytes.error());
        if (bytes.value().trimmed().isEmpty()) return Read::success(std::move(read)); // holds nothing to keep
        data::Result<data::Json> object = objectOf(bytes.value(), maxBytes);
        if (object) {
            read.object = std::move(object).value();
            return Read::success(std::move(read));
        }
        problem = object.error();
    }

    const QString aside = path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!file.rename(aside))
        return Read::failure(displayPath(path) + " cannot be used (" + problem + ") and cannot be moved aside to "
                             + displayPath(aside) + ": " + file.errorString().toStdString());
    qWarning().noquote() << QString::fromStdString("[Storage] Moved the unusable file " + displayPath(path) + " aside to "
                                                   + displayPath(aside) + ": " + problem);
    read.movedAsideTo = aside;
    read.problem = problem;
    return Read::success(std::move(read));
}

} // namespace qorvid::services
