// Long texts on the dashboard in every language: the objective names, the
// last claim's guild name and tag and the match box show whole where they fit,
// else cut with an ellipsis and whole in their tooltip.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/ElidingComboBox.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/DashboardTimerSet.h"
#include "ui/dashboard/LastClaimPanel.h"

#include "core/catalogue/WordTables.h"
#include "platform/QSettingsProfile.h"

#include <QLabel>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kEllipsis = QString(QChar(0x2026));

class CutTextsTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("cut-texts");
        fetcher_.SetDefault({0, {}});
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
        clock_.Set(1'700'000'000);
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
        window->Timers().StopAll();
        return window;
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

// The room a list cell's text takes, measured apart from the program.
int CellWidth(const QTreeWidget& list, const QString& text) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// Every objective name fits its column or shows whole in its tooltip; the
// French and Spanish names, longer than the English, widen the column.
TEST_F(CutTextsTest, EveryObjectiveNameFitsItsColumnOrIsWholeInItsTooltip) {
    constexpr int kNameColumn = 3;
    constexpr int kTemplateWidth = 125;
    for (int language : {kLanguageEnglish, kLanguageFrench, kLanguageGerman, kLanguageSpanish}) {
        SCOPED_TRACE(language);
        auto window = MakeWindow(language);
        const QTreeWidget& list = *window->ObjectivesList();
        ASSERT_GT(list.topLevelItemCount(), 0);
        const int width = list.columnWidth(kNameColumn);
        int widest = 0;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem& row = *list.topLevelItem(i);
            const QString name = row.text(kNameColumn);
            widest = std::max(widest, CellWidth(list, name));
            if (CellWidth(list, name) > width) {
                EXPECT_EQ(row.toolTip(kNameColumn), name) << "cut without its tooltip";
            }
        }
        // The column grows for the names as far as its bound allows.
        EXPECT_GE(width, std::min(widest, 200)) << "widest name needs " << widest;
        if (language == kLanguageFrench || language == kLanguageSpanish) {
            EXPECT_GT(width, kTemplateWidth);
        }
    }
}

// A label shows its text whole when it fits, else cut with an ellipsis
// within the label and the whole text in its tooltip.
void ExpectWholeOrCut(const QLabel& label, const QString& whole, const QString& toolTip, bool cut) {
    const QString shown = label.text();
    if (!cut) {
        EXPECT_EQ(shown, whole);
        EXPECT_EQ(label.toolTip(), toolTip);
        return;
    }
    EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown;
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown;
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
    EXPECT_EQ(label.toolTip(), whole);
}

TEST_F(CutTextsTest, TheLastClaimShowsLongGuildNamesAndTagsCutWithTheWholeTextInTheTooltip) {
    auto window = MakeWindow(kLanguageFrench);
    window->show();
    const auto* name = static_cast<QLabel*>(window->Control(ctl::kGuildNameField));
    const auto* tag = static_cast<QLabel*>(window->Control(ctl::kGuildTagField));
    const auto* objective = static_cast<QLabel*>(window->Control(ctl::kClaimedObjectiveField));
    const QString nameTip = name->toolTip();
    const QString tagTip = tag->toolTip();
    const QString objectiveTip = objective->toolTip();
    struct CCase {
        const char16_t* tag;
        const char16_t* name;
        const char16_t* objective;
        bool cut;
    };
    const CCase cases[] = {
        {u"AB", u"Ost", u"Camp", false},
        {u"[WWWWWWWWWWWW]", u"Chevaliers Immortels de la Bannière Écarlate du Nord",
         u"Tour du Brisebois de la Baie Sombre de l'Est", true},
        // One word longer than a line would be broken inside the word; a tag
        // from the service is as long as it comes.
        {u"[MMMMMMMMMMMM]", u"Wahrscheinlichkeitsrechnungsbeauftragte",
         u"Campamento de la Cantera del Acantilado Occidental", true},
    };
    for (const CCase& c : cases) {
        window->LastClaim().ShowClaim(c.tag, c.name, c.objective);
        ExpectWholeOrCut(*name, QString::fromStdU16String(c.name), nameTip, c.cut);
        ExpectWholeOrCut(*tag, QString::fromStdU16String(c.tag), tagTip, c.cut);
        ExpectWholeOrCut(*objective, QString::fromStdU16String(c.objective), objectiveTip, c.cut);
    }
    // A language change keeps the whole texts behind the cut ones.
    window->LastClaim().ShowToolTips();
    EXPECT_EQ(tag->toolTip(), QString("[MMMMMMMMMMMM]"));
    window->LastClaim().ClearClaim();
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(name->toolTip(), nameTip);
}

TEST_F(CutTextsTest, TheMatchBoxShowsALongLineCutWithTheWholeLineInTheTooltip) {
    auto window = MakeWindow(kLanguageSpanish);
    window->show();
    auto* box = qobject_cast<CElidingComboBox*>(window->Control(ctl::kMatchCombo));
    ASSERT_NE(box, nullptr);
    const QString idleTip = box->toolTip();
    const QString shortLine = "1-1";
    const QString longLine = QString::fromUtf8(
        "2-3  Fortaleza del Mar de Piedra / Llanuras de Ashford / Piedra del Dragón");
    box->addItem(shortLine);
    box->addItem(longLine);

    box->setCurrentIndex(0);
    EXPECT_FALSE(box->IsCut());
    EXPECT_EQ(box->ShownText(), shortLine);
    EXPECT_EQ(box->toolTip(), idleTip);

    box->setCurrentIndex(1);
    EXPECT_TRUE(box->IsCut());
    EXPECT_TRUE(box->ShownText().endsWith(kEllipsis)) << box->ShownText();
    EXPECT_TRUE(longLine.startsWith(box->ShownText().chopped(1)));
    EXPECT_LT(box->fontMetrics().horizontalAdvance(box->ShownText()), box->width());
    EXPECT_EQ(box->toolTip(), longLine);

    // Without a match the placeholder (a problem's reason) is cut the same way.
    box->clear();
    const QString reason = "Cannot reach 127.0.0.1:1; retrying in 5 s";
    box->setPlaceholderText(reason);
    EXPECT_TRUE(box->IsCut());
    EXPECT_TRUE(reason.startsWith(box->ShownText().chopped(1)));
    EXPECT_EQ(box->toolTip(), idleTip);
}

} // namespace
} // namespace velmora
