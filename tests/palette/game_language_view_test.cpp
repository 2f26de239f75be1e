// The game language in the real palette rendered offscreen: choosing another language brings that
// language's data from a mirror on 127.0.0.1 (small files of our own in the mirror's shape) with no
// restart, rows name records in that language with the English name small beside, and a query typed the
// way that language's keyboard types it finds them. Each language keeps a picture in the test output.
#include "data/game_locales.h"
#include "data/record.h"
#include "data/record_view.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/memory_storage.h"
#include "state/set_data_pipeline.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/palette/palette_view_support.h"
#include "tests/state/fixed_clock.h"
#include "tests/support/local_http_server.h"

#include <QFile>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
namespace s = qorvid::state;

namespace {

constexpr long long now = 1'702'580'700'000;

QByteArray localeFixture(const std::string& locale)
{
    QFile file(QString::fromStdString(std::string(QORVID_SOURCE_DIR) + "/tests/data/locales/" + locale + ".json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A mirror serving the fixtures of every language.
LocalHttpServer& mirror()
{
    static auto* server = [] {
        auto* m = new LocalHttpServer();
        m->respondAt(s::mirrorMetadataPath, {200, R"({"version": "16.1.1"})"});
        m->respondAt(s::mirrorPlannerFilePath, {200, R"({"TFTSet16": []})"});
        for (const char* locale : {"en_us", "ko_kr", "zh_cn", "zh_tw", "ja_jp", "pt_br", "vi_vn"})
            m->respondAt(QByteArray::fromStdString(s::mirrorGameFilePathOf(locale)), {200, localeFixture(locale)});
        return m;
    }();
    return *server;
}

// The window and the interface behind it, shared by the cases (QML keeps the first singletons).
struct LanguageWindow {
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    FixedClock clock{now};
    palette_test::RecordingHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    p::PaletteInterface interface {
        {.storage = storage, .host = host, .clock = clock, .http = http, .remoteSetDataUrl = "",
         .mirrorUrl = mirror().baseUrl().toStdString(), .work = nullptr, .platformName = "Linux x86_64", .systemLocale = "C"}};

    LanguageWindow() { palette_test::showPalette(view, interface, now); }

    static LanguageWindow& instance()
    {
        offscreenApplication();
        static auto* window = new LanguageWindow();
        return *window;
    }

    std::vector<std::string> texts(const QString& objectName) { return palette_test::visibleTexts(view, objectName); }

    // The first visible item named `objectName`, waiting a moment for a view still being made.
    QQuickItem* item(const QString& objectName)
    {
        QQuickItem* found = nullptr;
        return QTest::qWaitFor([&] { return (found = shown(objectName)) != nullptr; }, 2000) ? found : nullptr;
    }

    // The first visible item named `objectName` now, or none.
    QQuickItem* shown(const QString& objectName)
    {
        const std::vector<QQuickItem*> items = palette_test::visibleItems(view, objectName);
        return items.empty() ? nullptr : items.front();
    }

    void keepPicture(const std::string& name) { palette_test::keepPicture(view, "palette-language-" + name); }
};

bool localeArrived(LanguageWindow& window, const std::string& locale)
{
    return QTest::qWaitFor([&] {
        const auto& data = window.interface.store().state()->data;
        return data && qorvid::data::stringField(data->document(), "locale") == locale;
    }, 10000);
}

struct LanguageCase {
    const char* locale;
    const char* query;        // as that language's keyboard types it
    const char* title;        // the first row's title
    const char* englishName;  // beside it, small; empty where the names are the same
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.locale << " \"" << c.query << '"'; }

class GameLanguageView : public testing::TestWithParam<LanguageCase> {};

TEST_P(GameLanguageView, AnotherLanguageBringsItsDataAndItsScriptFindsIt)
{
    const LanguageCase& c = GetParam();
    LanguageWindow& window = LanguageWindow::instance();
    window.interface.store().setQuery({});
    window.interface.settings().setGameLocale(c.locale);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto& data = window.interface.store().state()->data;
        return data && qorvid::data::stringField(data->document(), "locale") == c.locale;
    }, 10000)) << "the data of " << c.locale << " never arrived";

    window.interface.store().setQuery(c.query);
    QTest::qWait(50);
    const std::vector<std::string> titles = window.texts(QStringLiteral("rowTitle"));
    ASSERT_FALSE(titles.empty()) << c.locale << " \"" << c.query << "\" lists nothing";
    EXPECT_EQ(titles.front(), c.title);
    const std::vector<std::string> second = window.texts(QStringLiteral("rowSecondName"));
    if (*c.englishName) {
        ASSERT_FALSE(second.empty()) << "no English name beside " << c.title;
        EXPECT_EQ(second.front(), c.englishName);
    }
    window.keepPicture(std::string(c.locale) + "-" + std::to_string(titles.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameLanguageView,
    testing::Values(LanguageCase{"ko_kr", "ㅇㄹ", "아리", "Ahri"}, LanguageCase{"zh_cn", "jks", "金克丝", "Jinx"},
                    LanguageCase{"zh_tw", "wjzr", "無盡之刃", "Infinity Edge"}, LanguageCase{"ja_jp", "いんふぃにてぃ", "インフィニティ・エッジ", "Infinity Edge"},
                    LanguageCase{"pt_br", "acao", "Ação Rápida", "Quick Action"}, LanguageCase{"vi_vn", "vo cuc", "Vô Cực Kiếm", "Infinity Edge"},
                    LanguageCase{"ko_kr", "infinity edge", "무한의 대검", "Infinity Edge"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.locale) + "_" + std::to_string(info.index); });

// A Korean input method shows each syllable as preedit text until it is committed: the rows follow the
// preedit as it changes, and the committed text keeps the query.
TEST(GameLanguagePreedit, TheSyllableBeingComposedSearchesBeforeItIsCommitted)
{
    LanguageWindow& window = LanguageWindow::instance();
    window.interface.store().setQuery({});
    window.interface.settings().setGameLocale("ko_kr");
    ASSERT_TRUE(localeArrived(window, "ko_kr")) << "the Korean data never arrived";
    QQuickItem* field = window.view.contentItem()->findChild<QQuickItem*>(QStringLiteral("searchField"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();

    struct Step {
        const char* commit;
        const char* preedit;
        const char* query;       // the palette's query after the step
        const char* fieldText;   // what the field holds as committed text
        const char* firstTitle;  // the first row
    };
    const Step steps[] = {
        {"", "ㅇ", "ㅇ", "", ""},
        {"", "아", "아", "", "아리"},
        {"", "알", "알", "", "아리"},
        {"아", "리", "아리", "아", "아리"},
        {"리", "", "아리", "아리", "아리"},
    };
    for (const Step& step : steps) {
        QInputMethodEvent event(QString::fromUtf8(step.preedit), {});
        event.setCommitString(QString::fromUtf8(step.commit));
        QCoreApplication::sendEvent(window.view.activeFocusItem(), &event);
        QTest::qWait(50);
        SCOPED_TRACE(std::string("preedit \"") + step.preedit + "\" after \"" + step.commit + '"');
        EXPECT_EQ(window.interface.store().state()->query, step.query);
        EXPECT_EQ(field->property("text").toString().toStdString(), step.fieldText);
        if (*step.firstTitle) {
            const std::vector<std::string> titles = window.texts(QStringLiteral("rowTitle"));
            ASSERT_FALSE(titles.empty());
            EXPECT_EQ(titles.front(), step.firstTitle);
        }
    }
    window.interface.store().setQuery("징크스");
    QTest::qWait(50);
    EXPECT_EQ(field->property("text").toString().toStdString(), "징크스") << "a query set elsewhere fills the field";
    window.keepPicture("ko_kr-preedit");
    window.interface.store().setQuery({});
}

// In another language a detail view's title and a planner tile carry the English name small beside
// the record's own, as rows do.
TEST(GameLanguageSecondName, DetailTitlesAndPlannerTilesShowTheEnglishName)
{
    LanguageWindow& window = LanguageWindow::instance();
    window.interface.store().setQuery({});
    window.interface.settings().setGameLocale("ko_kr");
    ASSERT_TRUE(localeArrived(window, "ko_kr")) << "the Korean data never arrived";

    struct Case {
        const char* query;
        const char* title;
        const char* englishName;
    };
    for (const Case& c : {Case{"아리", "아리", "Ahri"}, Case{"무한의 대검", "무한의 대검", "Infinity Edge"},
                          Case{"빠른 행동", "빠른 행동", "Quick Action"}, Case{"아이오니아", "아이오니아", "Ionia"}}) {
        SCOPED_TRACE(c.query);
        window.interface.store().setQuery(c.query);
        QTest::qWait(50);
        QTest::keyClick(&window.view, Qt::Key_Return);
        QTest::qWait(100);
        const std::vector<std::string> titles = window.texts(QStringLiteral("detailTitle"));
        ASSERT_EQ(titles.size(), 1u) << "Enter opens one detail view";
        EXPECT_EQ(titles.front(), c.title);
        EXPECT_EQ(window.texts(QStringLiteral("detailSecondName")), std::vector<std::string>{c.englishName});
        window.keepPicture(std::string("ko_kr-detail-") + c.englishName);
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTest::qWait(50);
    }
    window.interface.store().setQuery({});

    const auto data = window.interface.store().state()->data;
    const auto ahri = std::find_if(data->champions().begin(), data->champions().end(),
                                   [](const qorvid::data::RecordView& view) { return view.name == "아리"; });
    ASSERT_NE(ahri, data->champions().end());
    window.interface.planner().openWithChampion(qorvid::data::recordId(*ahri->record));
    QTest::qWait(100);
    EXPECT_EQ(window.texts(QStringLiteral("tileSecondName")), std::vector<std::string>{"Ahri"});
    window.keepPicture("ko_kr-planner");
    window.interface.planner().close();
    QTest::qWait(50);
}

// The settings view's keyboard walk reaches the language button; Enter opens the list, the arrows walk
// it, Enter chooses and Escape closes it, all while the search field keeps the focus.
TEST(GameLanguageKeyboard, TheSettingsWalkOpensTheListAndTheKeysChooseALanguage)
{
    LanguageWindow& window = LanguageWindow::instance();
    window.interface.store().setQuery({});
    ASSERT_EQ(window.interface.settings().state()->gameLocale, "en_us");
    window.interface.store().setSearchScope("system");
    QTest::qWait(50);
    const auto press = [&](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&window.view, key);
        QTest::qWait(30);
    };
    QQuickItem* button = window.item(QStringLiteral("settingsGameLanguage"));
    ASSERT_NE(button, nullptr);
    // The list shows its languages as items named by their place.
    const auto listShown = [&] { return window.shown(QStringLiteral("gameLanguage_0")) != nullptr; };

    QQuickItem* update = window.item(QStringLiteral("settingsUpdateData"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->property("label").toString(), QStringLiteral("Update Data"));

    press(Qt::Key_Tab, 4);  // start at login, update data, game art, the language
    EXPECT_TRUE(button->property("keyboardFocus").toBool()) << "the fourth control is the language button";
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(listShown, 2000)) << "Enter opens the list";
    EXPECT_EQ(window.interface.gameLanguage().highlightIndex(), 0) << "English, the language now";
    press(Qt::Key_Down, 4);  // 日本語, the fifth row's first
    press(Qt::Key_Right);    // 한국어
    window.keepPicture("list-by-keyboard");
    press(Qt::Key_Return);
    EXPECT_EQ(window.interface.settings().state()->gameLocale, "ko_kr");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listShown(); }, 2000)) << "choosing closes the list";
    EXPECT_EQ(window.interface.store().state()->searchScope, "system");
    ASSERT_TRUE(localeArrived(window, "ko_kr"));
    // The interface speaks Korean at once: texts of the views and texts made in C++ alike.
    EXPECT_EQ(update->property("label").toString(), QStringLiteral("데이터 업데이트"));
    EXPECT_EQ(window.texts(QStringLiteral("settingsProgramVersion")), std::vector<std::string>{"버전: 0.1.0"});
    window.keepPicture("settings-ko_kr");

    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(listShown, 2000));
    EXPECT_EQ(window.interface.gameLanguage().highlightIndex(), 17) << "the list opens on the language now";
    press(Qt::Key_Up);
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listShown(); }, 2000)) << "Escape closes the list";
    EXPECT_EQ(window.interface.settings().state()->gameLocale, "ko_kr") << "Escape chooses nothing";
    EXPECT_EQ(window.interface.store().state()->searchScope, "system") << "the Escape was the list's only";
    window.interface.store().setSearchScope("all");
    QTest::qWait(30);
}

// The interface's own text follows the game language, in the views and in the texts made in C++; a
// language the program has no translation into shows English. Each keeps pictures of the home and the
// settings views.
TEST(GameLanguageInterface, TheInterfaceSpeaksTheGameLanguage)
{
    LanguageWindow& window = LanguageWindow::instance();
    window.interface.store().setQuery({});
    struct Case {
        const char* locale;
        const char* updateData;  // the settings view's button
        const char* version;     // made in C++
    };
    for (const Case& c : {Case{"pt_br", "Atualizar dados", "Versão: 0.1.0"}, Case{"zh_cn", "更新数据", "版本：0.1.0"},
                          Case{"ko_kr", "데이터 업데이트", "버전: 0.1.0"}, Case{"ja_jp", "Update Data", "Version: 0.1.0"}}) {
        SCOPED_TRACE(c.locale);
        window.interface.settings().setGameLocale(c.locale);
        ASSERT_TRUE(localeArrived(window, c.locale));
        window.interface.store().setSearchScope("all");
        QTest::qWait(50);
        window.keepPicture(std::string("home-") + c.locale);
        window.interface.store().setSearchScope("system");
        QTest::qWait(50);
        QQuickItem* update = window.item(QStringLiteral("settingsUpdateData"));
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->property("label").toString().toStdString(), c.updateData);
        EXPECT_EQ(window.texts(QStringLiteral("settingsProgramVersion")), std::vector<std::string>{c.version});
        window.keepPicture(std::string("settings-") + c.locale);
    }
    window.interface.store().setSearchScope("all");
    QTest::qWait(30);
}

// A language chosen while a refresh still runs is fetched once that refresh ends.
TEST(GameLanguageRefresh, ALanguageChosenWhileARefreshRunsIsFetched)
{
    LanguageWindow& window = LanguageWindow::instance();
    const qsizetype asked = mirror().requests().size();
    mirror().holdAnswers();
    window.interface.settings().setGameLocale("pt_br");
    ASSERT_TRUE(QTest::qWaitFor([&] { return mirror().requests().size() > asked; }, 5000)) << "the first refresh never asked";
    ASSERT_TRUE(window.interface.refresh().running());
    window.interface.settings().setGameLocale("zh_cn");
    mirror().releaseAnswers();
    ASSERT_TRUE(localeArrived(window, "zh_cn")) << "the language chosen last was never fetched";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.interface.refresh().running(); }, 5000));
    EXPECT_TRUE(mirror().targets().contains(QByteArray::fromStdString(s::mirrorGameFilePathOf("zh_cn"))));
}

TEST(GameLanguageModel, ListsTheGamesLanguagesInTheirOwnNamesAndFollowsTheSetting)
{
    qorvid::state::MemoryStorage storage;
    s::SettingsStore settings(storage, "en_us");
    p::GameLanguageModel model(settings);
    EXPECT_TRUE(model.names().contains(QStringLiteral("한국어")));
    EXPECT_TRUE(model.names().contains(QStringLiteral("Tiếng Việt")));
    EXPECT_EQ(model.currentName(), QStringLiteral("English"));
    int changes = 0;
    QObject::connect(&model, &p::GameLanguageModel::changed, [&] { ++changes; });
    model.choose(static_cast<int>(model.names().indexOf(QStringLiteral("日本語"))));
    EXPECT_EQ(settings.state()->gameLocale, "ja_jp");
    EXPECT_EQ(model.currentName(), QStringLiteral("日本語"));
    EXPECT_EQ(changes, 1);
    model.choose(-1);
    model.choose(static_cast<int>(model.names().size()));
    EXPECT_EQ(settings.state()->gameLocale, "ja_jp") << "an index out of range changes nothing";
}

TEST(GameLanguageModel, TheListIsWalkedByKeysOnlyWhileOpen)
{
    qorvid::state::MemoryStorage storage;
    s::SettingsStore settings(storage, "en_us");
    p::GameLanguageModel model(settings);
    EXPECT_FALSE(model.handleKey(Qt::Key_Down, 0)) << "a closed list takes no key";
    const int last = static_cast<int>(model.names().size()) - 1;
    const int columns = p::GameLanguageModel::columns();

    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        int highlight;  // after the keys
    };
    const std::vector<Case> cases{
        {"Right moves on", {Qt::Key_Right, Qt::Key_Right}, 2},
        {"Down moves a row", {Qt::Key_Down}, columns},
        {"Up from the first row stays in the list", {Qt::Key_Up}, 0},
        {"Left from the first stays", {Qt::Key_Left}, 0},
        {"End and Home", {Qt::Key_End, Qt::Key_Home, Qt::Key_End}, last},
        {"Down from the last row stays", {Qt::Key_End, Qt::Key_Down}, last},
        {"Tab and Shift+Tab", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.openList();
        EXPECT_TRUE(model.listOpen());
        EXPECT_EQ(model.highlightIndex(), 0) << "opens on the language now";
        for (const Qt::Key key : c.keys) EXPECT_TRUE(model.handleKey(key, 0));
        EXPECT_EQ(model.highlightIndex(), c.highlight);
        EXPECT_FALSE(model.handleKey(Qt::Key_A, 0)) << "typing is not the list's";
        EXPECT_FALSE(model.handleKey(Qt::Key_Down, Qt::ControlModifier)) << "nor a shortcut";
        EXPECT_TRUE(model.handleKey(Qt::Key_Escape, 0));
        EXPECT_FALSE(model.listOpen());
        EXPECT_EQ(settings.state()->gameLocale, "en_us") << "Escape chooses nothing";
    }
    model.openList();
    model.handleKey(Qt::Key_Down, 0);
    EXPECT_TRUE(model.handleKey(Qt::Key_Return, 0));
    EXPECT_FALSE(model.listOpen());
    EXPECT_EQ(settings.state()->gameLocale, qorvid::data::gameLocales()[static_cast<std::size_t>(columns)].code);
    model.openList();
    EXPECT_EQ(model.highlightIndex(), columns) << "opens on the language chosen";
}

} // namespace
