#include "palette/search/data_refresh_model.h"

namespace qorvid::palette {

DataRefreshModel::DataRefreshModel(state::SetDataPipeline& pipeline, state::Notifier& notifier, QObject* parent)
    : QObject(parent), refresh_(pipeline, notifier)
{
    refresh_.onRunningChanged([this] { emit runningChanged(); });
    refresh_.onProgressChanged([this] { emit progressChanged(); });
}

} // namespace qorvid::palette
