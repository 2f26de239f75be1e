#include "services/storage_file.h"

#include "data/json.h"
#include "services/json_object_file.h"

namespace qorvid::services {

data::Result<StorageFileRead> readStorageFile(const QString& path)
{
    data::Result<JsonObjectFile> file = readJsonObjectFile(path, maxStorageFileBytes);
    if (!file) return data::Result<StorageFileRead>::failure(file.error());
    StorageFileRead read{.values = {}, .movedAsideTo = file.value().movedAsideTo, .problem = file.value().problem};
    for (const auto& [key, value] : file.value().object.items())
        if (value.is_string()) read.values.emplace(key, value.get<std::string>());
    return data::Result<StorageFileRead>::success(std::move(read));
}

QByteArray storageFileContent(const StorageValues& values)
{
    data::Json document = data::Json::object();
    for (const auto& [key, value] : values) document[key] = value;
    const std::string text = document.dump(-1, ' ', false, data::Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace qorvid::services
