#include "palette/settings/game_language_model.h"

#include "data/game_locales.h"
#include "services/qt_text.h"

#include <algorithm>

namespace qorvid::palette {

using services::qText;

GameLanguageModel::GameLanguageModel(state::SettingsStore& settings, QObject* parent)
    : QObject(parent), settings_(settings),
      subscription_(settings.subscribe([this](const state::SettingsSnapshotPtr& next, const state::SettingsSnapshotPtr& previous) {
          if (next->gameLocale != previous->gameLocale) emit changed();
      }))
{
}

QStringList GameLanguageModel::names() const
{
    QStringList names;
    for (const data::GameLocale& locale : data::gameLocales()) names << qText(locale.name);
    return names;
}

int GameLanguageModel::currentIndex() const
{
    const auto locales = data::gameLocales();
    for (std::size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == settings_.state()->gameLocale) return static_cast<int>(i);
    return 0;
}

QString GameLanguageModel::currentName() const { return qText(data::gameLocales()[static_cast<std::size_t>(currentIndex())].name); }

void GameLanguageModel::choose(int index)
{
    const auto locales = data::gameLocales();
    if (index < 0 || static_cast<std::size_t>(index) >= locales.size()) return;
    settings_.setGameLocale(locales[static_cast<std::size_t>(index)].code);
}

void GameLanguageModel::openList()
{
    listOpen_ = true;
    highlight_ = currentIndex();
    emit listChanged();
}

void GameLanguageModel::closeList()
{
    if (!listOpen_) return;
    listOpen_ = false;
    emit listChanged();
}

bool GameLanguageModel::handleKey(int key, int modifiers)
{
    if (!listOpen_ || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    const int last = static_cast<int>(data::gameLocales().size()) - 1;
    const auto moveTo = [&](int index) {
        highlight_ = std::clamp(index, 0, last);
        emit listChanged();
    };
    switch (key) {
    case Qt::Key_Left: moveTo(highlight_ - 1); return true;
    case Qt::Key_Right: moveTo(highlight_ + 1); return true;
    case Qt::Key_Tab: moveTo(highlight_ + 1); return true;
    case Qt::Key_Backtab: moveTo(highlight_ - 1); return true;
    case Qt::Key_Up: moveTo(highlight_ - columns()); return true;
    case Qt::Key_Down: moveTo(highlight_ + columns()); return true;
    case Qt::Key_Home: moveTo(0); return true;
    case Qt::Key_End: moveTo(last); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(highlight_);
        closeList();
        return true;
    case Qt::Key_Escape: closeList(); return true;
    default: return false;
    }
}

} // namespace qorvid::palette
