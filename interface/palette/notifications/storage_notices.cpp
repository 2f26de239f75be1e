#include "palette/notifications/storage_notices.h"

namespace qorvid::palette {

state::Notification storageProblemNotice(const services::FileKeyValueStorage::Problem& problem)
{
    using Kind = services::FileKeyValueStorage::Problem::Kind;
    state::Notification notice;
    notice.kind = state::Notification::Kind::Error;
    notice.durationMs = storageNoticeDurationMs;
    switch (problem.kind) {
    case Kind::MovedAside:
        notice.title = QT_TRANSLATE_NOOP("Qorvid", "Saved data could not be read");
        notice.description = "It was kept as " + problem.detail + ". Favorites, comps and settings start fresh.";
        break;
    case Kind::KeptAside:
        notice.title = QT_TRANSLATE_NOOP("Qorvid", "Saved data could not be read");
        notice.description = "A copy was kept as " + problem.detail + "; what it held starts fresh.";
        break;
    case Kind::Unavailable:
        notice.title = QT_TRANSLATE_NOOP("Qorvid", "Saved data cannot be read");
        notice.description = problem.detail + ". Changes will not be saved.";
        break;
    case Kind::SaveFailed:
        notice.title = QT_TRANSLATE_NOOP("Qorvid", "Changes cannot be saved");
        notice.description = problem.detail + ". Changes made now are lost when Qorvid closes.";
        break;
    }
    return notice;
}

} // namespace qorvid::palette
