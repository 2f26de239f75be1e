#pragma once

#include "state/settings_store.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace qorvid::palette {

// The settings view's game language: the languages the game ships, each named in its own language, and
// the player's. Choosing another stores it; the palette then brings that language's data
// (PaletteInterface), with no restart. The list of languages opens over the palette and is walked by
// keyboard while the search field keeps the focus: the arrows move its highlight through its rows of
// `columns`, Enter chooses, Escape closes.
class GameLanguageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(bool listOpen READ listOpen NOTIFY listChanged)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY listChanged)
public:
    explicit GameLanguageModel(state::SettingsStore& settings, QObject* parent = nullptr);

    QStringList names() const;
    int currentIndex() const;
    QString currentName() const;
    // Chooses the language at `index` of names(); an index out of range changes nothing.
    Q_INVOKABLE void choose(int index);

    static constexpr int columns() { return 4; }
    bool listOpen() const { return listOpen_; }
    int highlightIndex() const { return highlight_; }
    // Opens the list with the player's language highlighted.
    Q_INVOKABLE void openList();
    Q_INVOKABLE void closeList();
    // A key pressed while the list is open; false (the key is not the list's) when it is closed or the
    // key does not walk it.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

signals:
    void changed();
    void listChanged();

private:
    state::SettingsStore& settings_;
    state::StoreSubscription subscription_;
    bool listOpen_ = false;
    int highlight_ = 0;
};

} // namespace qorvid::palette
