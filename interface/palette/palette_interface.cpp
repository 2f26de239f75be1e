/*
 * Wires the interface's parts to one another and hands them to a QML engine. The constructor
 * builds the stores, pipeline and controllers from the caller's services, then connects the game
 * language to the data pipeline and to the interface's texts. From then on a settings change flows
 * from the settings store through a subscription into the pipeline, the language and the refresh.
 * The separate install step needs an engine: it sets up the optional art cache, the image
 * providers and the objects that QML reads.
 */
#include "palette/palette_interface.h"

#include "palette/presentation/palette_qml_types.h"
#include "palette/presentation/shadow_image.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace qorvid::palette {

// Members are built in the header's declaration order, whatever the order here, so a part passed
// by reference must be declared above its user: pipeline_ before refresh_, settingsView_ before
// palette_.
PaletteInterface::PaletteInterface(Services services, QObject* parent)
    : QObject(parent),
      store_(services.storage, services.clock, services.platformName),
      assetCatalogFollow_(followSetData(store_, *assetCatalog_)),
      settings_(services.storage, data::defaultGameLocale(services.systemLocale)),
      pipeline_(store_, services.host, services.http, services.clock, std::move(services.remoteSetDataUrl),
                std::move(services.mirrorUrl), services.work),
      refresh_(pipeline_, notifications_),
      startup_({store_, settings_, pipeline_, services.host, notifications_, services.clock}),
      actions_({store_, services.host, notifications_, services.clock}),
      rows_({store_, services.clock, [this](const links::OutsideLink& link) { actions_.openLink(link); }}),
      answers_(notifications_),
      planner_({store_, notifications_, services.clock, services.platformName}),
      startAtLogin_(QCoreApplication::applicationFilePath()), // the login starts this program
      startAtLoginModel_(startAtLogin_, notifications_),
      settingsView_({store_, settings_, services.storage, notifications_, services.clock, refresh_, startAtLoginModel_,
                     services.platformName}),
      palette_({store_, services.host, actions_, rows_, services.clock, refresh_, settingsView_, services.platformName,
                &answers_, &planner_}),
      detail_(store_, actions_),
      checklist_({store_, checklistTimers_}),
      gameLanguage_(settings_)
{
    pipeline_.setLocale(settings_.state()->gameLocale);
    // Texts made in C++ are read again by the views that show them.
    connect(&language_, &InterfaceLanguage::changed, &settingsView_, &SettingsViewModel::changed);
    connect(&language_, &InterfaceLanguage::changed, &palette_, &PaletteController::retranslate);
    // Applied after both connections, so a change signalled by this first call already reaches the
    // settings view and the palette.
    language_.apply(settings_.state()->gameLocale);
    gameLanguageFollow_ = settings_.subscribe([this](const state::SettingsSnapshotPtr& next, const state::SettingsSnapshotPtr& previous) {
        if (next->gameLocale == previous->gameLocale) return;
        // The pipeline gets the new locale before startAfresh(), since refresh_ works through that
        // pipeline.
        pipeline_.setLocale(next->gameLocale);
        language_.apply(next->gameLocale);
        refresh_.startAfresh();
    });
    connect(&settingsView_, &SettingsViewModel::gameLanguagesRequested, &gameLanguage_, &GameLanguageModel::openList);
}

void PaletteInterface::install(QQmlEngine& engine, const AssetTableSettings& assets)
{
    // With no art directory art_ stays null, and the asset table below receives a null cache.
    if (!assets.artDirectory.isEmpty()) {
        art_ = std::make_unique<services::ArtCache>(assets.artDirectory);
        // Sets the starting value by hand; the subscription then follows later changes.
        // artSetting_ is declared after art_, so it is destroyed first.
        art_->setEnabled(settings_.state()->downloadArt);
        settingsView_.setArtCache(art_.get());
        artSetting_ = settings_.subscribe([this](const state::SettingsSnapshotPtr& next, const state::SettingsSnapshotPtr&) {
            art_->setEnabled(next->downloadArt);
        });
    }
    installAssetTable(engine, assets, assetCatalog_, art_.get());
    language_.setEngine(&engine);
    // The engine takes ownership of the provider, hence the bare new.
    engine.addImageProvider(QString::fromUtf8(shadowProviderName), new ShadowImageProvider);

    offerToQml(engine, palette_);
    offerToQml(engine, detail_);
    offerToQml(engine, planner_);
    offerToQml(engine, answers_);
    offerToQml(engine, notifications_);
    offerToQml(engine, startup_);
    offerToQml(engine, refresh_);
    offerToQml(engine, settingsView_);
    offerToQml(engine, gameLanguage_);
    offerToQml(engine, startAtLoginModel_);
    offerToQml(engine, checklist_);
    offerToQml(engine, rows_);
}

} // namespace qorvid::palette
