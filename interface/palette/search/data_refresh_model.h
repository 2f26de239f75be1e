#pragma once

#include "state/data_refresh.h"

#include <QObject>

namespace qorvid::palette {

// The palette's data refresh for its views and controllers: whether it runs, and starting it.
class DataRefreshModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
public:
    DataRefreshModel(state::SetDataPipeline& pipeline, state::Notifier& notifier, QObject* parent = nullptr);

    bool running() const { return refresh_.running(); }
    QString progress() const { return QString::fromStdString(refresh_.progress()); }

    // Starts a refresh unless one started from the palette still runs.
    Q_INVOKABLE void start() { refresh_.start(); }
    // Starts one, or another after the one that runs (DataRefresh::startAfresh).
    void startAfresh() { refresh_.startAfresh(); }

signals:
    void runningChanged();
    void progressChanged();

private:
    state::DataRefresh refresh_;
};

} // namespace qorvid::palette
