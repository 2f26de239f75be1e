#pragma once

#include "services/file_key_value_storage.h"
#include "state/notifications.h"

namespace qorvid::palette {

// How long a notice about the local storage stays: long enough to read a file name.
inline constexpr int storageNoticeDurationMs = 10000;

// The error notice that tells the player about a problem of the local storage.
state::Notification storageProblemNotice(const services::FileKeyValueStorage::Problem& problem);

} // namespace qorvid::palette
