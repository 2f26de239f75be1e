#pragma once

#include "palette/actions/actions_menu_model.h"
#include "palette/answers/answer_presenter.h"
#include "palette/detail/detail_controller.h"
#include "palette/home/checklist_lines_model.h"
#include "palette/home/onboarding_checklist_model.h"
#include "palette/icons/icon_font.h"
#include "palette/notifications/notification_center.h"
#include "palette/palette_controller.h"
#include "palette/planner/planner_controller.h"
#include "palette/results/result_list_model.h"
#include "palette/rows/row_services.h"
#include "palette/search/data_refresh_model.h"
#include "palette/settings/game_language_model.h"
#include "palette/settings/settings_view_model.h"
#include "palette/settings/start_at_login_model.h"
#include "palette/startup/startup_screen.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The palette's view models as the module "Qorvid.Palette" offers them to QML, each under its class's
// name (without a "Model" that says nothing to QML). The parts of one PaletteInterface are the singletons
// of the engine it is installed into; the list models are read from those parts, never created by QML.
// Types that need nothing from outside declare themselves in their own header (QML_ELEMENT).
namespace qorvid::palette {

// Makes `part` the singleton of its type in `engine`; the engine never owns it.
template <typename Part>
void offerToQml(QQmlEngine& engine, Part& part)
{
    engine.setProperty(Part::staticMetaObject.className(), QVariant::fromValue(static_cast<QObject*>(&part)));
}

// The part offered to `engine` for the singleton of its type. A view that reads a singleton nobody
// offered is a fault of the program, not of the player's data: it stops the program with the type's name.
template <typename Part>
Part* offeredPart(QQmlEngine* engine)
{
    auto* part = qobject_cast<Part*>(engine->property(Part::staticMetaObject.className()).template value<QObject*>());
    if (!part) qFatal("No %s was offered to this QML engine", Part::staticMetaObject.className());
    QJSEngine::setObjectOwnership(part, QJSEngine::CppOwnership);
    return part;
}

struct PaletteControllerSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::PaletteController)
    QML_NAMED_ELEMENT(PaletteController)
    QML_SINGLETON
public:
    static PaletteController* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<PaletteController>(engine); }
};

struct DetailControllerSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::DetailController)
    QML_NAMED_ELEMENT(DetailController)
    QML_SINGLETON
public:
    static DetailController* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<DetailController>(engine); }
};

struct PlannerControllerSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::PlannerController)
    QML_NAMED_ELEMENT(PlannerController)
    QML_SINGLETON
public:
    static PlannerController* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<PlannerController>(engine); }
};

struct AnswerPresenterSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::AnswerPresenter)
    QML_NAMED_ELEMENT(AnswerPresenter)
    QML_SINGLETON
public:
    static AnswerPresenter* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<AnswerPresenter>(engine); }
};

struct NotificationCenterSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::NotificationCenter)
    QML_NAMED_ELEMENT(NotificationCenter)
    QML_SINGLETON
public:
    static NotificationCenter* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<NotificationCenter>(engine); }
};

struct StartupScreenSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::StartupScreen)
    QML_NAMED_ELEMENT(StartupScreen)
    QML_SINGLETON
public:
    static StartupScreen* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<StartupScreen>(engine); }
};

struct DataRefreshModelSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::DataRefreshModel)
    QML_NAMED_ELEMENT(DataRefresh)
    QML_SINGLETON
public:
    static DataRefreshModel* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<DataRefreshModel>(engine); }
};

struct SettingsViewModelSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::SettingsViewModel)
    QML_NAMED_ELEMENT(SettingsView)
    QML_SINGLETON
public:
    static SettingsViewModel* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<SettingsViewModel>(engine); }
};

struct GameLanguageModelSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::GameLanguageModel)
    QML_NAMED_ELEMENT(GameLanguage)
    QML_SINGLETON
public:
    static GameLanguageModel* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<GameLanguageModel>(engine); }
};

struct StartAtLoginModelSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::StartAtLoginModel)
    QML_NAMED_ELEMENT(StartAtLogin)
    QML_SINGLETON
public:
    static StartAtLoginModel* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<StartAtLoginModel>(engine); }
};

struct OnboardingChecklistModelSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::OnboardingChecklistModel)
    QML_NAMED_ELEMENT(OnboardingChecklistModel)
    QML_SINGLETON
public:
    static OnboardingChecklistModel* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<OnboardingChecklistModel>(engine); }
};

struct RowServicesSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::RowServices)
    QML_NAMED_ELEMENT(RowServices)
    QML_SINGLETON
public:
    static RowServices* create(QQmlEngine* engine, QJSEngine*) { return offeredPart<RowServices>(engine); }
};

// The icon set needs nothing from outside: each engine makes its own.
struct IconFontSingleton {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::IconFont)
    QML_NAMED_ELEMENT(IconFont)
    QML_SINGLETON
};

// QML's type registration derives from each default-constructible type it names, so these are not final.
struct ResultListModelType {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::ResultListModel)
    QML_NAMED_ELEMENT(ResultListModel)
    QML_UNCREATABLE("Read PaletteController.results")
};

struct ActionsMenuModelType {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::ActionsMenuModel)
    QML_NAMED_ELEMENT(ActionsMenuModel)
    QML_UNCREATABLE("Read PaletteController.actionsMenu")
};

struct ChecklistLinesModelType {
    Q_GADGET
    QML_FOREIGN(qorvid::palette::ChecklistLinesModel)
    QML_NAMED_ELEMENT(ChecklistLinesModel)
    QML_UNCREATABLE("Read OnboardingChecklistModel.doneLines or OnboardingChecklistModel.openLines")
};

} // namespace qorvid::palette
