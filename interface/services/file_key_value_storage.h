#pragma once

#include "services/background_file_writer.h"
#include "services/storage_file.h"
#include "state/key_value_storage.h"

#include <QString>

#include <functional>
#include <mutex>
#include <vector>
#include <optional>
#include <string>

namespace qorvid::services {

// The interface's local storage, kept in one JSON file in the per-user data directory. The file is read
// once, when the storage is created; from then on every change is made in memory at once and handed to
// a background writer, so callers never wait on the disk. A change that leaves a value as it was
// writes nothing. Destroying the storage writes what is still pending.
//
// A missing or empty file is empty storage; an unusable one (corrupt, too deep, too large) is moved aside
// and the storage starts empty. A file that exists but cannot be read makes the storage unavailable:
// reads fail, and changes are refused (logged) so the unreadable file is not overwritten.
class FileKeyValueStorage final : public state::KeyValueStorage {
public:
    static constexpr const char* fileName = "local-storage.json";

    // What the player should be told about the storage.
    struct Problem {
        enum class Kind {
            MovedAside,  // the file was unusable: `detail` is where it was moved
            KeptAside,   // one value was unusable: `detail` is the file that keeps a copy of it
            Unavailable, // the file cannot be read: `detail` is why
            SaveFailed,  // a change could not be written: `detail` is why
        };
        Kind kind;
        std::string detail;
    };
    using ProblemHandler = std::function<void(const Problem&)>;

    // `directory` is the per-user data directory; it is created on the first write when missing.
    explicit FileKeyValueStorage(const QString& directory);

    // Hands each kind of problem to `handler` once per run: a problem found when the file was read at
    // once, a failed save later, on the writer's thread.
    void onProblem(ProblemHandler handler);

    Read get(const std::string& key) const override;
    void set(const std::string& key, std::string value) override;
    void remove(const std::string& key) override;
    void clear() override;
    // Writes {key: value} to a file beside the storage file named like a moved-aside one, so it reads
    // back as a storage file of its own.
    data::Result<std::string> keepAside(const std::string& key, const std::string& problem) override;

    // Waits until every change so far is on disk (or its write has failed).
    void flush() { writer_.flush(); }

    // How many times the file was written (a burst of changes counts once).
    std::uint64_t writesAttempted() const { return writer_.writesAttempted(); }

    QString filePath() const { return filePath_; }

private:
    void replace(StorageValues values);
    bool refuseChange(const char* change) const;
    void report(const Problem& problem);

    QString filePath_;
    std::optional<std::string> readError_;
    std::mutex problemMutex_;
    ProblemHandler problemHandler_;
    std::vector<Problem> unreported_; // found before a handler was set
    bool saveFailureReported_ = false;
    StorageValuesPtr values_;
    BackgroundFileWriter writer_;
};

} // namespace qorvid::services
