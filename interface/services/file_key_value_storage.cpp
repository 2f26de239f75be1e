#include "services/file_key_value_storage.h"

#include "services/atomic_file_write.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace qorvid::services {

FileKeyValueStorage::FileKeyValueStorage(const QString& directory)
    : filePath_(QDir(directory).filePath(QString::fromLatin1(fileName)))
    , writer_(filePath_, [this](const QString& reason) { report({Problem::Kind::SaveFailed, reason.toStdString()}); })
{
    data::Result<StorageFileRead> read = readStorageFile(filePath_);
    if (read.ok()) {
        StorageFileRead file = std::move(read).value();
        values_ = std::make_shared<const StorageValues>(std::move(file.values));
        if (!file.movedAsideTo.isEmpty())
            unreported_.push_back({Problem::Kind::MovedAside, QDir::toNativeSeparators(file.movedAsideTo).toStdString()});
        return;
    }
    readError_ = read.error();
    unreported_.push_back({Problem::Kind::Unavailable, *readError_});
    values_ = std::make_shared<const StorageValues>();
    qWarning().noquote() << "[Storage] The local storage is unavailable:" << QString::fromStdString(*readError_);
}

void FileKeyValueStorage::onProblem(ProblemHandler handler)
{
    std::vector<Problem> unreported;
    {
        std::lock_guard lock(problemMutex_);
        problemHandler_ = handler;
        unreported = std::exchange(unreported_, {});
    }
    if (handler)
        for (const Problem& problem : unreported) handler(problem);
}

void FileKeyValueStorage::report(const Problem& problem)
{
    ProblemHandler handler;
    {
        std::lock_guard lock(problemMutex_);
        if (problem.kind == Problem::Kind::SaveFailed && std::exchange(saveFailureReported_, true)) return;
        if (!problemHandler_) {
            unreported_.push_back(problem);
            return;
        }
        handler = problemHandler_;
    }
    handler(problem);
}

FileKeyValueStorage::Read FileKeyValueStorage::get(const std::string& key) const
{
    if (readError_) return Read::failure(*readError_);
    const auto found = values_->find(key);
    return Read::success(found == values_->end() ? std::nullopt : std::optional<std::string>(found->second));
}

void FileKeyValueStorage::set(const std::string& key, std::string value)
{
    if (refuseChange("set")) return;
    const auto found = values_->find(key);
    if (found != values_->end() && found->second == value) return;
    StorageValues values = *values_;
    values.insert_or_assign(key, std::move(value));
    replace(std::move(values));
}

void FileKeyValueStorage::remove(const std::string& key)
{
    if (refuseChange("remove") || !values_->contains(key)) return;
    StorageValues values = *values_;
    values.erase(key);
    replace(std::move(values));
}

void FileKeyValueStorage::clear()
{
    if (refuseChange("clear")) return;
    replace({});
}

data::Result<std::string> FileKeyValueStorage::keepAside(const std::string& key, const std::string& problem)
{
    using Kept = data::Result<std::string>;
    const auto found = values_->find(key);
    if (found == values_->end()) return Kept::failure("there is no value under " + key);
    const QString aside = filePath_ + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    const std::string shownPath = QDir::toNativeSeparators(aside).toStdString();
    if (const data::Result<void> written = writeFileAtomically(aside, storageFileContent({{key, found->second}})); !written)
        return Kept::failure("cannot write " + shownPath + ": " + written.error());
    qWarning().noquote() << QString::fromStdString("[Storage] Kept the unusable value of '" + key + "' as " + shownPath + ": "
                                                   + problem);
    report({Problem::Kind::KeptAside, shownPath});
    return Kept::success(shownPath);
}

void FileKeyValueStorage::replace(StorageValues values)
{
    // The writer serialises its own immutable copy, off this thread.
    values_ = std::make_shared<const StorageValues>(std::move(values));
    writer_.schedule([values = values_] { return storageFileContent(*values); });
}

bool FileKeyValueStorage::refuseChange(const char* change) const
{
    if (!readError_) return false;
    qWarning().noquote() << "[Storage] Refused to" << change << "a value: the local storage is unavailable";
    return true;
}

} // namespace qorvid::services
