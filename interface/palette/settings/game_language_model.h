#pragma once

#include "state/settings_store.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace qorvid::palette {

// The settings view's game language: the languages the game ships, each named in its own language, and
// the player's. Choosing another stores it; the palette then brings that language's data
// (PaletteInterface), with no restart.
class GameLanguageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
public:
    explicit GameLanguageModel(state::SettingsStore& settings, QObject* parent = nullptr);

    QStringList names() const;
    int currentIndex() const;
    QString currentName() const;
    // Chooses the language at `index` of names(); an index out of range changes nothing.
    Q_INVOKABLE void choose(int index);

signals:
    void changed();

private:
    state::SettingsStore& settings_;
    state::StoreSubscription subscription_;
};

} // namespace qorvid::palette
