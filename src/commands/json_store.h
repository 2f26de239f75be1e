#pragma once

#include "data/json.h"
#include "data/result.h"

#include <QString>

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace qorvid::host {

// The key-value store facility: one JSON object persisted whole in one file. The file is read at the
// first successful open of a run; from then on every session works on the copy in memory. Sessions
// are serialized: one has the store to itself until it ends.
//
// A file that exists but does not hold a JSON object is never overwritten: it is renamed aside (its
// name + ".unreadable-" + milliseconds since 1970) and the store starts empty. When it cannot be moved,
// the store cannot be opened.
class JsonStore {
public:
    class Session {
    public:
        // The member's value, or null when it is absent.
        data::Json value(const std::string& key) const;
        void set(const std::string& key, data::Json value);
        void remove(const std::string& key); // an absent key is no error

        // Writes the whole object to the file, atomically: the file holds the old or the new content,
        // never a mix. Creates the directory when it is missing. Fails with the reason.
        [[nodiscard]] data::Result<void> save();

    private:
        friend class JsonStore;
        Session(JsonStore& store, std::unique_lock<std::mutex> lock) : store_(&store), lock_(std::move(lock)) {}

        JsonStore* store_;
        std::unique_lock<std::mutex> lock_;
    };

    // Far above a set document (a download is bounded at 16 MiB).
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    explicit JsonStore(QString filePath);

    // Waits for the store, reading its file when this is the first open of the run.
    data::Result<Session> open();

    const QString& filePath() const { return filePath_; }

    // Where the file was moved aside when it was read, once: later calls answer an empty text, so it is
    // announced once. Only while a session is open.
    QString takeMovedAsideTo() { return std::exchange(movedAsideTo_, {}); }

private:
    data::Result<void> load();

    const QString filePath_;
    std::mutex mutex_;
    std::optional<data::Json> contents_; // the object, once read
    QString movedAsideTo_;
};

} // namespace qorvid::host
