#include "palette/settings/game_language_model.h"

#include "data/game_locales.h"
#include "services/qt_text.h"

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

} // namespace qorvid::palette
