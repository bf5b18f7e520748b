// One language everywhere: the texts of the main window and its dialogs in
// the language chosen, at start and after a change, list headings that fit
// in every language and dates in the language's words.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/HomeChooserDlg.h"
#include "ui/KorvaneDlg.h"
#include "ui/OptionsDlg.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/DashboardTimerSet.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWnd.h"
#include "ui/rankings/RankingDlg.h"
#include "ui/rankings/RankingListCtrl.h"
#include "ui/siege/SiegeListCtrl.h"
#include "ui/siege/SiegeResetDlg.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/catalogue/WordTables.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"
#include "core/popups/PopupLook.h"
#include "core/selection/MatchSelection.h"
#include "core/siege/SiegeReset.h"
#include "core/text/Utf8Decoder.h"
#include "platform/CoreTexts.h"
#include "platform/LanguageTranslator.h"
#include "platform/QSettingsProfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>

namespace velmora {
namespace {

// Every text a window shows, by the widget's name and what kind of text it is.
using TextTable = std::map<QString, QString>;

QString PlainText(const QLabel& label) {
    QString text = label.text();
    if (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
        text.remove(QRegularExpression("<[^>]*>"));
    }
    return text;
}

// The widget's name, below its control's name for the parts of a control.
QString Key(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    const bool part = parent && parent->objectName().startsWith("ctl");
    return (part ? parent->objectName() + "/" : QString()) + widget.objectName();
}

void Add(TextTable& table, const QWidget& widget, const QString& what, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    // A text without a name could not be told apart from another.
    EXPECT_FALSE(widget.objectName().isEmpty())
        << "unnamed " << widget.metaObject()->className() << " shows " << text;
    table[Key(widget) + "#" + what] = text;
}

// Window title, menu entries and the visible widgets' texts and tooltips.
// World names from the service (the home server list) are not ours to word.
TextTable Collect(QWidget& window) {
    TextTable table;
    table[window.objectName() + "#title"] = window.windowTitle();
    for (const QAction* action : window.actions()) {
        // Actions without a text are keys only (a dialog's closing key).
        if (!action->text().isEmpty()) {
            table[action->objectName() + "#action"] = action->text();
        }
    }
    // The menu bar's menus and their entries, open or not.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        // Qt's own menus (the menu bar's overflow) have no name and no title.
        if (menu->objectName().isEmpty()) {
            continue;
        }
        table[menu->objectName() + "#title"] = menu->title();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                table[action->objectName() + "#action"] = action->text();
            }
        }
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        Add(table, *widget, "tooltip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Add(table, *widget, "text", PlainText(*label));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Add(table, *widget, "text", button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            Add(table, *widget, "title", box->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            Add(table, *widget, "placeholder", combo->placeholderText());
            if (combo->objectName() != "ctl1066") {
                for (int i = 0; i < combo->count(); ++i) {
                    Add(table, *widget, QString("item%1").arg(i), combo->itemText(i));
                }
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget);
                   tree && !tree->isHeaderHidden()) {
            for (int i = 0; i < tree->columnCount(); ++i) {
                Add(table, *widget, QString("heading%1").arg(i), tree->headerItem()->text(i));
            }
        }
    }
    return table;
}

// Texts that are the same in English and German: names, numbers, units.
const std::set<QString> kSameInBothLanguages = {
    "korvane#title",      // "Velmora"
    "ctl1108#text",       // "00:00", the next tick
    "ctl1043#heading6",   // "#", the capture count
    "ctl1067#text",       // "Velmora  Ver. 1.7.4"
    "ctl1#text",          // "OK"
    "ctl1058Browse#text", // "..."
    "ctl1060Browse#text", //
    "ctl1062Browse#text", //
    "ctl1065Value#text",  // "10 s"
    "ctl1068Value#text",  // "5 s"
    "ctl1133#tooltip",    // each language by its own name
    "ctl1134#tooltip",    //
    "ctl1135#tooltip",    //
    "ctl1136#tooltip",    //
};

class LanguageTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("language");
        fetcher_.SetDefault({0, {}});
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
        clock_.Set(1'700'000'000);
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }

    std::unique_ptr<CKorvaneDlg> MakeWindow(int language) {
        QSettings(iniPath_, QSettings::IniFormat).setValue("General/Language", language);
        profile_.reset();
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.sharedDataFolder = u"/shared";
        deps.documentsFolder = u"/documents";
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        auto window = std::make_unique<CKorvaneDlg>(std::move(deps));
        window->setObjectName("korvane");
        // The clocks would replace their captions while a test looks.
        window->Timers().StopAll();
        return window;
    }

    // The main window's texts and those of its options dialog (opened the
    // way the settings button opens it), in one table.
    TextTable WindowAndOptions(CKorvaneDlg& window) {
        TextTable table = Collect(window);
        test::OnNextModalDialog([&table](QDialog& dialog) {
            dialog.setObjectName("options");
            table.merge(Collect(dialog));
        });
        window.OpenOptions();
        return table;
    }

    // Every translated text differs from the English one of its widget, unless
    // it is one of the texts both languages share; both have the same widgets.
    static void ExpectNoEnglishLeft(const TextTable& english, const TextTable& translated,
                                    const std::set<QString>& same = kSameInBothLanguages) {
        for (const auto& [key, text] : english) {
            const auto found = translated.find(key);
            ASSERT_NE(found, translated.end()) << key.toStdString() << " has no translation";
            if (same.count(key) != 0) {
                EXPECT_EQ(found->second, text) << key.toStdString();
            } else {
                EXPECT_NE(found->second, text) << key.toStdString() << " is still English";
            }
        }
        EXPECT_EQ(translated.size(), english.size());
    }

    // German texts known by heart: they show the translation is the one meant.
    static void ExpectKnownGermanTexts(const TextTable& german) {
        const std::pair<const char*, const char*> known[] = {
            {"ctl1001#tooltip", "Live-Aktualisierung starten/stoppen"},
            {"ctl1053#text", "Grün"},
            {"ctl1055#text", "Rot"},
            {"ctl1046#text", "Grün GL"},
            {"ctl1063#text", "Verfolgungszeit"},
            {"ctl1043#heading0", "Zeit"},
            {"ctl1043#heading2", "Beansprucht von"},
            {"ctl1059#tooltip", "Einstellungen"},
            {"ctl1091/up#tooltip", "Zoom: nächste Karte"},
            {"quitAction#action", "&Beenden"},
            {"viewMenu#title", "&Ansicht"},
            {"mapAction#action", "&Kartenfenster"},
            {"options#title", "Optionen"},
            {"ctl2#text", "Abbrechen"},
            {"ctl1075#text", "Benachrichtigungen"},
            {"soundBox#title", "Ton"},
            {"ctl1137#item0", "Aktueller Dienst (v2)"},
        };
        for (const auto& [key, text] : known) {
            const auto found = german.find(key);
            ASSERT_NE(found, german.end()) << key;
            EXPECT_EQ(found->second, QString::fromUtf8(text)) << key;
        }
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(LanguageTest, AGermanRunLeavesNoEnglishTextInTheWindowAndTheOptions) {
    TextTable english;
    {
        auto window = MakeWindow(kLanguageEnglish);
        english = WindowAndOptions(*window);
    }
    // The English texts are the program's own: a few of them as written.
    EXPECT_EQ(english["ctl1001#tooltip"], "Start/Stop Live Updates");
    EXPECT_EQ(english["ctl1053#text"], "Green");
    EXPECT_EQ(english["options#title"], "Options");
    EXPECT_GT(english.size(), 80u);

    auto window = MakeWindow(kLanguageGerman);
    const TextTable german = WindowAndOptions(*window);
    ExpectNoEnglishLeft(english, german);
    ExpectKnownGermanTexts(german);
}

// French and Spanish leave no English behind either; each has its own few
// texts it shares with English.
TEST_F(LanguageTest, FrenchAndSpanishRunsLeaveNoEnglishTextInTheWindowAndTheOptions) {
    TextTable english;
    {
        auto window = MakeWindow(kLanguageEnglish);
        english = WindowAndOptions(*window);
    }
    struct CCase {
        int language;
        std::set<QString> alsoSame;
        std::set<QString> notSame;
        const char* key;
        const char* known;
    };
    const CCase cases[] = {
        // French writes "Options" and "Notifications" as English does.
        {kLanguageFrench, {"options#title", "ctl1075#text"}, {}, "ctl1053#text", "Vert"},
        // Spanish has its own word for "OK".
        {kLanguageSpanish, {}, {"ctl1#text"}, "options#title", "Opciones"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.language);
        std::set<QString> same = kSameInBothLanguages;
        same.insert(c.alsoSame.begin(), c.alsoSame.end());
        for (const QString& key : c.notSame) {
            same.erase(key);
        }
        auto window = MakeWindow(c.language);
        const TextTable translated = WindowAndOptions(*window);
        ExpectNoEnglishLeft(english, translated, same);
        EXPECT_EQ(translated.at(c.key), QString::fromUtf8(c.known));
    }
}

TEST_F(LanguageTest, ChoosingGermanInTheOptionsRetextsTheOpenWindows) {
    TextTable english;
    {
        auto window = MakeWindow(kLanguageEnglish);
        english = WindowAndOptions(*window);
    }
    auto window = MakeWindow(kLanguageEnglish);
    COptions german = window->Settings();
    german.language = kLanguageGerman;
    window->AcceptSettings(german);
    // The translation's LanguageChange reaches the windows as an event.
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return window->Control(ctl::kTrackingButton)->toolTip() != "Start/Stop Live Updates";
    }));
    const TextTable switched = WindowAndOptions(*window);
    ExpectNoEnglishLeft(english, switched);
    ExpectKnownGermanTexts(switched);
    EXPECT_EQ(window->MapWindow()->windowTitle(), "Velmora-Karte");
    EXPECT_EQ(window->SiegeWindow()->windowTitle(), "Belagerungs-Timer");
    EXPECT_EQ(window->SiegeWindow()->List()->headerItem()->text(CSiegeListCtrl::kTimeColumn),
              "Restzeit");

    // And back: the texts as written again.
    COptions back = window->Settings();
    back.language = kLanguageEnglish;
    window->AcceptSettings(back);
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return window->Control(ctl::kTrackingButton)->toolTip() == "Start/Stop Live Updates";
    }));
    EXPECT_EQ(WindowAndOptions(*window), english);
}

// The space a heading needs, measured apart from the program: its text in the
// header's font with the style's margin on both sides.
int SpaceNeeded(const QHeaderView& header, const QString& text) {
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return header.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

void ExpectHeadingsFit(const QTreeWidget& list, const char* name, int language) {
    const QHeaderView& header = *list.header();
    for (int column = 0; column < list.columnCount(); ++column) {
        const QString text = list.headerItem()->text(column);
        EXPECT_LE(SpaceNeeded(header, text), header.sectionSize(column))
            << name << " column " << column << " \"" << text.toStdString() << "\" in language "
            << language;
    }
}

TEST_F(LanguageTest, EveryListHeadingFitsItsColumnInEveryLanguage) {
    for (int language = kLanguageEnglish; language <= kLanguageSpanish; ++language) {
        auto window = MakeWindow(language);
        ExpectHeadingsFit(*window->ObjectivesList(), "objectives", language);
        ExpectHeadingsFit(*window->SiegeWindow()->List(), "siege", language);
        CRankingDlg ratings(RatingSlots{}, "http://ratings.example");
        ExpectHeadingsFit(*ratings.List(), "ratings", language);
        CRankingDlg standings(
            std::vector<CTeamStanding>{}, [](int) { return std::u16string(); },
            "https://api.example");
        ExpectHeadingsFit(*standings.List(), "standings", language);
    }
    // The German "Beansprucht von" does not end cut off at the template's 65 pixels.
    auto german = MakeWindow(kLanguageGerman);
    EXPECT_GT(german->ObjectivesList()->header()->sectionSize(2), 65);
}

TEST_F(LanguageTest, TheMatchDatesOfTheTitleAreInTheChosenLanguage) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Home Server", 2104);
    fetcher_.SetDefault({200, {}});
    fetcher_.AnswerContaining("/v1/wvw/matches.json",
                              {200, CUtf8Decoder::Decode(test::ReadFixture("matches-01.json"))});
    fetcher_.AnswerContaining(
        "/v1/world_names.json",
        {200, CUtf8Decoder::Decode(test::ReadFixture("world_names-en-01.json"))});
    auto window = MakeWindow(kLanguageEnglish);
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    // Match 2-3 runs from Friday 20 June 2014, 18:00 UTC, to Friday 27 June.
    EXPECT_TRUE(
        window->windowTitle().endsWith("   Friday, June 20, 2014 18:00:00 - Friday, June 27, 2014"))
        << window->windowTitle();

    COptions german = window->Settings();
    german.language = kLanguageGerman;
    window->AcceptSettings(german);
    EXPECT_TRUE(window->windowTitle().endsWith(
        QString::fromUtf8("   Freitag, 20. Juni 2014 18:00:00 - Freitag, 27. Juni 2014")))
        << window->windowTitle();
    EXPECT_EQ(window->MapWindow()->windowTitle(), window->windowTitle());
}

// What the core tells the user (popups, the map's tooltip) reaches them in
// the chosen language; names stay as they are.
TEST_F(LanguageTest, PopupsAndTheMapTooltipSpeakTheChosenLanguage) {
    auto window = MakeWindow(kLanguageGerman);
    CReport update;
    update.code = report::kNewVersion;
    update.text = std::make_unique<std::u16string>(u"1.8.0");
    window->OnReport(std::move(update));
    window->OnReport(CReport::Value(report::kSiegeWarning, (80 << 16) | 15));
    const std::vector<CPopupWnd*>& open = window->Popups().OpenPopups();
    ASSERT_EQ(open.size(), 2u);
    struct CCase {
        const CPopupWnd* popup;
        const char* caption;
        const char* message;
        const char* lastLine;
    } cases[] = {
        {open[0], "NEUE Version verfügbar !", "Neue Version 1.8.0 verfügbar",
         "Hier klicken für die Versionsseite"},
        {open[1], "Belagerung auffrischen !", "Belagerungswaffen verfallen in 15 Minuten",
         "Zitadelle (Blau)"},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(c.popup->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(QString::fromStdU16String(c.popup->Content().message),
                  QString::fromUtf8(c.message));
        EXPECT_EQ(QString::fromStdU16String(c.popup->Content().lastLine),
                  QString::fromUtf8(c.lastLine));
    }
    const auto* link = static_cast<QLabel*>(window->Control(ctl::kUpdateLink));
    EXPECT_TRUE(link->isVisibleTo(window.get()));
    EXPECT_EQ(PlainText(*link), QString::fromUtf8("Update verfügbar !!!"));

    // Objective 1 of the catalogue sits at (833, 683); at the default size a
    // client pixel is a canvas pixel from (168, 88).
    QString tooltip;
    ASSERT_EQ(window->MapWindow()->OnToolHitTest(QPoint(833 - 168, 683 - 88), &tooltip), 1);
    for (const char* german : {"Gilde", "Kürzel", "Wechsel", "Letzter Wechsel", "0 Tag(e) 00:00:00",
                               "Grün", "Blau", "Rot"}) {
        EXPECT_TRUE(tooltip.contains(QString::fromUtf8(german))) << german << " in " << tooltip;
    }
    for (const char* english : {"Guild", "Changes", "Day(s)", "Green", "Blue"}) {
        EXPECT_FALSE(tooltip.contains(english)) << english << " in " << tooltip;
    }
}

// The core writes its texts in English; each one it writes has its German
// wording, with the values it carried.
TEST_F(LanguageTest, EveryTextOfTheCoreHasItsGermanWording) {
    CLanguageTranslator translator;
    ASSERT_TRUE(translator.Apply(kLanguageGerman));
    std::vector<std::pair<std::u16string, QString>> cases = {
        {u"New Version 1.8.0 available", "Neue Version 1.8.0 verfügbar"},
        {u"Siege expires in 15 Minutes", "Belagerungswaffen verfallen in 15 Minuten"},
        {u"No change from the service since 16:53", "Keine Änderung vom Dienst seit 16:53"},
        {u"PPT Score 1200 (40%)", "PPT-Punkte 1200 (40%)"},
        {u"Kill Score 35", "Kill-Punkte 35"},
        {u"3 Camps", "3 Lager"},
        {u"2 Day(s) 04:05:06", "2 Tag(e) 04:05:06"},
        {u"RoP", "RdM"},
        // Names from the service and numbers stay as they are.
        {u"Overlook", "Overlook"},
        {u"05:00", "05:00"},
        {u"Camps", "Camps"},
    };
    for (int code :
         {popup::kClaimLost, popup::kClaimed, popup::kNewVersion, popup::kSiegeWarning, 1, -1}) {
        cases.emplace_back(std::u16string(CPopupLook::ForCode(code, 5)->caption), QString());
    }
    for (int map = 0; map <= 4; ++map) {
        cases.emplace_back(std::u16string(MapName(map)), QString());
    }
    for (int stage = CSiegeReset::kFirstWarning; stage <= CSiegeReset::kLastWarning; ++stage) {
        CSiegeReset reset;
        reset.warningStage = stage;
        cases.emplace_back(std::u16string(reset.WarningText()), QString());
    }
    SiegeTable places{};
    CObjectiveCatalogue::AddFixedPlaces(places);
    for (int id = kLastObjectiveId + 1; id < static_cast<int>(places.size()); ++id) {
        cases.emplace_back(places[static_cast<std::size_t>(id)].name, QString());
    }
    for (const auto& [english, german] : cases) {
        const QString worded = CCoreTexts::Translate(english);
        const QString original = QString::fromStdU16String(english);
        if (german.isEmpty()) {
            // A fixed text of the core: worded in German, not as written.
            EXPECT_NE(worded, original) << original;
            EXPECT_FALSE(worded.isEmpty()) << original;
        } else {
            EXPECT_EQ(worded, german) << original;
        }
    }
}

// The texts the status line, the home chooser and the core word in each
// language: none is left in English except the few a language writes alike.
TEST_F(LanguageTest, TheStatusHomeChooserAndCoreTextsHaveTheirWordingInEveryLanguage) {
    struct CText {
        const char* context;
        const char* source;
    };
    std::vector<CText> texts = {
        {"velmora::CKorvaneDlg", "Updated %1 s ago"},
        {"velmora::CKorvaneDlg", "Waiting for the new matchup"},
        {"velmora::CKorvaneDlg", "%1; retrying in %2 s"},
        {"velmora::CKorvaneDlg", "Cannot reach %1"},
        {"velmora::CKorvaneDlg", "The answer from %1 broke off"},
        {"velmora::CKorvaneDlg", "%1 answered %2"},
        {"velmora::CKorvaneDlg", "The answer from %1 was no match list"},
        {"velmora::CKorvaneDlg", "%1 asks for fewer requests (429)"},
        {"velmora::CKorvaneDlg", "The match list from %1 is incomplete"},
        {"velmora::CHomeChooserDlg", "Choose your home"},
        {"velmora::CHomeChooserDlg", "Search a team or world"},
        {"velmora::CHomeChooserDlg", "North America"},
        {"velmora::CHomeChooserDlg", "Europe"},
        {"velmora::CHomeChooserDlg", "Other"},
    };
    for (const char* source : CCoreTexts::Sources()) {
        texts.push_back({CCoreTexts::kContext, source});
    }
    struct CCase {
        int language;
        std::set<std::string> sameAsEnglish;
        const char* source;
        const char* known;
    };
    const CCase cases[] = {
        {kLanguageFrench,
         {"Europe", "Score %1"},
         "Waiting for the new matchup",
         "En attente du nouvel affrontement"},
        {kLanguageGerman, {"Name"}, "Updated %1 s ago", "Vor %1 s aktualisiert"},
        {kLanguageSpanish, {}, "Cannot reach %1", "No se puede contactar con %1"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.language);
        CLanguageTranslator translator;
        ASSERT_TRUE(translator.Apply(c.language));
        for (const CText& text : texts) {
            const QString worded = QCoreApplication::translate(text.context, text.source);
            EXPECT_FALSE(worded.isEmpty()) << text.source;
            if (c.sameAsEnglish.count(text.source) != 0) {
                EXPECT_EQ(worded, text.source);
            } else {
                EXPECT_NE(worded, text.source) << text.source << " is still English";
            }
            // A pattern keeps every value it is given.
            for (const char* value : {"%1", "%2"}) {
                EXPECT_EQ(worded.contains(value), QString(text.source).contains(value))
                    << text.source << " / " << worded.toStdString();
            }
        }
        EXPECT_EQ(QCoreApplication::translate("velmora::CKorvaneDlg", c.source),
                  QString::fromUtf8(c.known));
    }
}

// The home chooser of a first start: title, search field, region groups and
// buttons in the chosen language, whether or not Qt's own translations are there.
TEST_F(LanguageTest, TheHomeChooserSpeaksTheChosenLanguage) {
    const std::vector<CWorldEntry> homes = {{1001, u"Anvil Rock"}, {2104, u"Vabbi"}};
    struct CTexts {
        TextTable table;
        QString search;
        QStringList regions;
    };
    const auto texts = [&homes](int language) {
        CLanguageTranslator translator;
        EXPECT_TRUE(translator.Apply(language));
        CHomeChooserDlg chooser(homes);
        CTexts found{Collect(chooser), chooser.findChild<QLineEdit*>()->placeholderText(), {}};
        for (int i = 0; i < chooser.List()->topLevelItemCount(); ++i) {
            found.regions << chooser.List()->topLevelItem(i)->text(0);
        }
        return found;
    };
    const CTexts english = texts(kLanguageEnglish);
    EXPECT_EQ(english.table.at("homeChooser#title"), "Choose your home");
    EXPECT_EQ(english.table.at("homeCancel#text"), "Cancel");
    EXPECT_EQ(english.regions, QStringList({"North America", "Europe"}));
    struct CCase {
        int language;
        std::set<QString> same;
        const char* cancel;
        const char* europe;
    };
    const CCase cases[] = {
        {kLanguageFrench, {"homeOk#text"}, "Annuler", "Europe"},
        {kLanguageGerman, {"homeOk#text"}, "Abbrechen", "Europa"},
        {kLanguageSpanish, {}, "Cancelar", "Europa"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.language);
        const CTexts translated = texts(c.language);
        ExpectNoEnglishLeft(english.table, translated.table, c.same);
        EXPECT_NE(translated.search, english.search);
        EXPECT_EQ(translated.table.at("homeCancel#text"), QString::fromUtf8(c.cancel));
        ASSERT_EQ(translated.regions.size(), 2);
        EXPECT_NE(translated.regions[0], english.regions[0]);
        EXPECT_EQ(translated.regions[1], QString::fromUtf8(c.europe));
    }
}

} // namespace
} // namespace velmora
