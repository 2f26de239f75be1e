#pragma once

#include "palette/actions/record_actions.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/detail/detail_controller.h"
#include "palette/home/onboarding_checklist_model.h"
#include "palette/notifications/notification_center.h"
#include "palette/palette_controller.h"
#include "palette/planner/planner_controller.h"
#include "palette/rows/row_services.h"
#include "palette/search/data_refresh_model.h"
#include "palette/settings/game_language_model.h"
#include "palette/settings/interface_language.h"
#include "palette/settings/settings_view_model.h"
#include "palette/settings/start_at_login_model.h"
#include "palette/startup/startup_screen.h"
#include "services/art_cache.h"
#include "services/start_at_login.h"
#include "state/app_store.h"
#include "state/clock.h"
#include "state/host_bridge.h"
#include "state/key_value_storage.h"
#include "state/set_data_pipeline.h"
#include "state/settings_store.h"

#include <QLocale>
#include <QObject>

class QQmlEngine;

#include <string_view>

namespace qorvid::palette {

// The interface layer's parts for one host: the two stores (restored from the local storage when
// built), the data pipeline and the palette's refresh, the start-up sequence, the notification host, the
// palette's, the settings view's, the first-use checklist's and the detail view's controllers.
class PaletteInterface final : public QObject {
    Q_OBJECT
public:
    struct Services {
        state::KeyValueStorage& storage;
        state::HostBridge& host;
        const state::Clock& clock;
        data::HttpClient& http;
        std::string remoteSetDataUrl = state::remoteSetDataUrl();
        std::string mirrorUrl = state::mirrorBaseUrl();
        state::BackgroundWork* work = nullptr; // parses and converts the mirror's game file; null: inline
        std::string_view platformName = state::currentPlatformName();
        std::string systemLocale = QLocale::system().name().toStdString(); // chooses the game language at first
    };

    explicit PaletteInterface(Services services, QObject* parent = nullptr);

    state::AppStore& store() { return store_; }
    state::SettingsStore& settings() { return settings_; }
    NotificationCenter& notifications() { return notifications_; }
    PaletteController& palette() { return palette_; }
    AnswerPresenter& answers() { return answers_; }
    DetailController& detail() { return detail_; }
    PlannerController& planner() { return planner_; }
    OnboardingChecklistModel& checklist() { return checklist_; }
    StartupScreen& startup() { return startup_; }
    DataRefreshModel& refresh() { return refresh_; }
    GameLanguageModel& gameLanguage() { return gameLanguage_; }

    // Installs the parts into the engine that renders the views: the asset table's image provider,
    // following the store's set data, and the parts the views read as the singletons of that engine
    // (presentation/palette_qml_types.h).
    void install(QQmlEngine& engine, const AssetTableSettings& assets = defaultAssetTableSettings());

private:
    state::AppStore store_;
    // The image provider's paths follow the set data as the store's first listener, so that no view asks
    // for a new record's picture before its path is known.
    std::shared_ptr<AssetCatalog> assetCatalog_ = std::make_shared<AssetCatalog>();
    state::StoreSubscription assetCatalogFollow_;
    state::SettingsStore settings_;
    NotificationCenter notifications_;
    state::SetDataPipeline pipeline_;
    DataRefreshModel refresh_;
    StartupScreen startup_;
    RecordActions actions_;
    RowServices rows_;
    AnswerPresenter answers_;
    PlannerController planner_;
    services::StartAtLogin startAtLogin_;
    StartAtLoginModel startAtLoginModel_;
    SettingsViewModel settingsView_;
    PaletteController palette_;
    DetailController detail_;
    TimerScheduler checklistTimers_{*this};
    OnboardingChecklistModel checklist_;
    // The game's art, downloaded while the player's setting allows (created by install()).
    std::unique_ptr<services::ArtCache> art_;
    state::StoreSubscription artSetting_;
    GameLanguageModel gameLanguage_;
    // The interface's own text in the game language.
    InterfaceLanguage language_;
    // Another game language brings that language's data at once, and the interface's text in it.
    state::StoreSubscription gameLanguageFollow_;
};

} // namespace qorvid::palette
