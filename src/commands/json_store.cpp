#include "json_store.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qorvid::host {

namespace {
std::string text(const QString& string)
{
    return string.toStdString();
}

std::string displayPath(const QString& path)
{
    return text(QDir::toNativeSeparators(path));
}

// Why the bytes do not make a store object, or nothing when they do (then `object` holds it).
std::optional<std::string> parseObject(const QByteArray& bytes, data::Json& object)
{
    try {
        data::Json parsed = data::Json::parse(bytes.begin(), bytes.end());
        if (!parsed.is_object()) return std::string("it holds a JSON ") + parsed.type_name() + ", not an object";
        object = std::move(parsed);
        return std::nullopt;
    } catch (const data::Json::parse_error& error) {
        return std::string("it is not JSON: ") + error.what();
    }
}
} // namespace

data::Json JsonStore::Session::value(const std::string& key) const
{
    const data::Json& object = *store_->contents_;
    const auto found = object.find(key);
    return found == object.end() ? data::Json() : *found;
}

void JsonStore::Session::set(const std::string& key, data::Json value)
{
    (*store_->contents_)[key] = std::move(value);
}

void JsonStore::Session::remove(const std::string& key)
{
    store_->contents_->erase(key);
}

std::optional<std::string> JsonStore::Session::save()
{
    const QString& path = store_->filePath_;
    const QString directory = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(directory)) return "cannot create the directory " + displayPath(directory);

    std::string serialised;
    try {
        serialised = store_->contents_->dump();
    } catch (const data::Json::exception& error) {
        return std::string("the stored values cannot be written as JSON: ") + error.what();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "cannot write " + displayPath(path) + ": " + text(file.errorString());
    file.write(serialised.data(), static_cast<qint64>(serialised.size()));
    if (!file.commit()) return "cannot write " + displayPath(path) + ": " + text(file.errorString());
    return std::nullopt;
}

JsonStore::JsonStore(QString filePath) : filePath_(std::move(filePath)) {}

data::Result<JsonStore::Session> JsonStore::open()
{
    std::unique_lock lock(mutex_);
    if (!contents_)
        if (const auto failure = load()) return data::Result<Session>::failure(*failure);
    return data::Result<Session>::success(Session(*this, std::move(lock)));
}

std::optional<std::string> JsonStore::load()
{
    QFile file(filePath_);
    if (!file.exists()) {
        contents_ = data::Json::object();
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) return "cannot read " + displayPath(filePath_) + ": " + text(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return "cannot read " + displayPath(filePath_) + ": " + text(file.errorString());
    file.close();

    data::Json object = data::Json::object();
    if (bytes.trimmed().isEmpty()) { // an empty file holds nothing to keep
        contents_ = std::move(object);
        return std::nullopt;
    }
    const auto problem = parseObject(bytes, object);
    if (!problem) {
        contents_ = std::move(object);
        return std::nullopt;
    }

    // Never overwrite what cannot be read: keep it beside the store and start empty.
    const QString aside = filePath_ + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!file.rename(aside))
        return displayPath(filePath_) + " cannot be used (" + *problem + ") and cannot be moved aside to "
            + displayPath(aside) + ": " + text(file.errorString());
    qWarning().noquote() << QString::fromStdString("Moved the unusable store " + displayPath(filePath_) + " aside to "
                                                   + displayPath(aside) + ": " + *problem);
    contents_ = data::Json::object();
    return std::nullopt;
}

} // namespace qorvid::host
