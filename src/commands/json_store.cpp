#include "commands/json_store.h"

#include "services/atomic_file_write.h"
#include "services/json_object_file.h"

#include <QDir>
#include <QFileInfo>

namespace qorvid::host {

namespace {
std::string displayPath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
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

data::Result<void> JsonStore::Session::save()
{
    using Done = data::Result<void>;
    const QString& path = store_->filePath_;
    const QString directory = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(directory)) return Done::failure("cannot create the directory " + displayPath(directory));

    std::string serialised;
    try {
        serialised = store_->contents_->dump();
    } catch (const data::Json::exception& error) {
        return Done::failure(std::string("the stored values cannot be written as JSON: ") + error.what());
    }
    const QByteArray content(serialised.data(), static_cast<qsizetype>(serialised.size()));
    if (const data::Result<void> written = services::writeFileAtomically(path, content); !written)
        return Done::failure("cannot write " + displayPath(path) + ": " + written.error());
    return Done::success();
}

JsonStore::JsonStore(QString filePath) : filePath_(std::move(filePath)) {}

data::Result<JsonStore::Session> JsonStore::open()
{
    std::unique_lock lock(mutex_);
    if (!contents_)
        if (const auto loaded = load(); !loaded) return data::Result<Session>::failure(loaded.error());
    return data::Result<Session>::success(Session(*this, std::move(lock)));
}

data::Result<void> JsonStore::load()
{
    data::Result<services::JsonObjectFile> read = services::readJsonObjectFile(filePath_, maxFileBytes);
    if (!read) return data::Result<void>::failure(read.error());
    services::JsonObjectFile file = std::move(read).value();
    contents_ = std::move(file.object);
    movedAsideTo_ = std::move(file.movedAsideTo);
    return data::Result<void>::success();
}

} // namespace qorvid::host
