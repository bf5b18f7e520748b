/*
 * Builds the dashboard's top fields and shows what the core sends through IDashboardFields. Text
 * goes through SetText, which writes to the id's control whether it is a QLabel or a QLineEdit.
 * For this reason the ids of each side's three fields must run green, blue, red in a row. The
 * status picture's tooltip is composed from five stored texts (problem, stale, data, pause and log
 * notices), and each setter rebuilds it whole. SetUp follows construction; ShowTexts repeats the
 * translations after a language change and leaves the clock captions alone once the clocks have
 * shown a value.
 */
#include "ui/dashboard/ScoreFieldsPanel.h"

#include "platform/CoreTexts.h"
#include "ui/ImageFactory.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <array>

namespace velmora {

namespace {

// Both roles are set because a QLineEdit draws its text in Text and a QLabel in WindowText, so one
// helper colours either kind.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLineEdit* MakeField(QWidget* window) {
    auto* field = new QLineEdit(window);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

CScoreFieldsPanel::CScoreFieldsPanel(CControlPlacer& placer, QObject* parent)
    : QObject(parent), placer_(placer) {
    QWidget* window = &placer.Window();
    statusPicture_ = placer.Place(new QLabel(window), ctl::kStatusPicture, 5, 3, 21, 20);
    statusPicture_->setAlignment(Qt::AlignCenter);
    responseTime_ = placer.Place(MakeField(window), ctl::kResponseTime, 26, 3, 29, 12);

    // Index 0, 1 and 2 are green, blue and red, matching i in the ids kGreenScoreField + i and
    // kGreenPptField + i.
    const std::array<QColor, 3> fieldColours = {QColor(22, 110, 0), QColor(0, 0, 224),
                                                QColor(224, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const int left = ctl::kSideColumnLefts[static_cast<std::size_t>(i)];
        auto* score =
            placer.Place(MakeField(window), ctl::kGreenScoreField + i, left + 32, 17, 36, 12);
        auto* ppt = placer.Place(MakeField(window), ctl::kGreenPptField + i, left + 72, 17, 22, 12);
        for (QLineEdit* field : {score, ppt}) {
            SetTextColour(field, fieldColours[static_cast<std::size_t>(i)]);
        }
    }

    placer.Place(new QLabel(tr("Count Down"), window), ctl::kTimeLeftLabel, 29, 34, 80, 8);
    placer.Place(new QLabel(tr("Tracking Time"), window), ctl::kTrackedLabel, 215, 34, 73, 8);
    placer.Place(new QLabel("00:00", window), ctl::kNextTickLabel, 300, 34, 43, 8);
    // The clock texts use words of the language files beside the program.
    for (int id : {ctl::kTimeLeftLabel, ctl::kTrackedLabel, ctl::kNextTickLabel}) {
        static_cast<QLabel*>(placer.Control(id))->setTextFormat(Qt::PlainText);
    }
    // Top-left corners of the three clock pictures, each just left of its clock label: x 7, 203
    // and 287.
    const std::array<std::array<int, 2>, 3> decorations = {{{7, 32}, {203, 32}, {287, 33}}};
    for (int i = 0; i < 3; ++i) {
        const auto& place = decorations[static_cast<std::size_t>(i)];
        auto* decoration = placer.Place(new QLabel(window), ctl::kFirstClockDecoration + i,
                                        place[0], place[1], 11, 10);
        decoration->setPixmap(CImageFactory::TimeDecoration(i));
    }

    using EButton = CImageFactory::EButton;
    trackingButton_ = placer.Place(new QToolButton(window), ctl::kTrackingButton, 400, 24, 38, 16);
    QIcon trackingIcon;
    // Off shows the stopped picture and On the running one, so the icon follows the checked state.
    // Because the button is checkable, a click toggles that state before TrackingClicked is
    // emitted, and SetTrackingButton can set it back from the core.
    trackingIcon.addPixmap(CImageFactory::Button(EButton::TrackingStopped), QIcon::Normal,
                           QIcon::Off);
    trackingIcon.addPixmap(CImageFactory::Button(EButton::TrackingRunning), QIcon::Normal,
                           QIcon::On);
    trackingButton_->setIcon(trackingIcon);
    trackingButton_->setIconSize(QSize(48, 16));
    trackingButton_->setCheckable(true);
    connect(trackingButton_, &QToolButton::clicked, this, [this] { emit TrackingClicked(); });

    for (int i = 0; i < 3; ++i) {
        // Stacked 21 pixels apart at x 474, at y 229, 250 and 271, for sides 1 to 3.
        auto* bloodlust = placer.Place(new QLabel(window), ctl::kFirstBloodlustField + i, 474,
                                       229 + 21 * i, 21, 20);
        bloodlust->setPixmap(CImageFactory::Bloodlust(i + 1, false));
        bloodlust->setAlignment(Qt::AlignCenter);
    }

    updateLink_ = placer.Place(new QLabel(window), ctl::kUpdateLink, 111, 32, 82, 10);
    // Rich text, so the anchor renders as a link; the href only serves as a target for
    // linkActivated, which becomes UpdateLinkClicked. The link stays hidden until ShowUpdateLink.
    updateLink_->setTextFormat(Qt::RichText);
    updateLink_->hide();
    connect(updateLink_, &QLabel::linkActivated, this, [this] { emit UpdateLinkClicked(); });
}

void CScoreFieldsPanel::SetUp() {
    const QFont bold = BoldFont(placer_.Window().font());
    for (int id :
         {ctl::kResponseTime, ctl::kGreenScoreField, ctl::kBlueScoreField, ctl::kRedScoreField,
          ctl::kGreenPptField, ctl::kBluePptField, ctl::kRedPptField}) {
        placer_.Control(id)->setFont(bold);
    }
    placer_.Control(ctl::kNextTickLabel)->setFont(SemiBoldFont(placer_.Window().font()));
    ShowTexts();
}

void CScoreFieldsPanel::ShowTexts() {
    // Once a clock has shown a time, its caption holds that time, so rewriting it here would
    // replace the time with the caption word.
    if (!clocksShown_) {
        SetText(ctl::kTimeLeftLabel, tr("Count Down").toStdU16String());
        SetText(ctl::kTrackedLabel, tr("Tracking Time").toStdU16String());
    }
    const std::pair<int, QString> tooltips[] = {
        {ctl::kTrackingButton, tr("Start/Stop Live Updates")},
        {ctl::kResponseTime, tr("Response time of the service's last answer")},
        {ctl::kGreenScoreField, tr("Green side's total score")},
        {ctl::kBlueScoreField, tr("Blue side's total score")},
        {ctl::kRedScoreField, tr("Red side's total score")},
        {ctl::kGreenPptField, tr("Green side's points per tick")},
        {ctl::kBluePptField, tr("Blue side's points per tick")},
        {ctl::kRedPptField, tr("Red side's points per tick")},
        {ctl::kTimeLeftLabel, tr("Match counter until the next reset")},
        {ctl::kFirstClockDecoration, tr("Time until Match End")},
        {ctl::kTrackedLabel, tr("Tracking Time Counter")},
        {ctl::kFirstClockDecoration + 1, tr("Tracking clock")},
        {ctl::kNextTickLabel, tr("Time until the next score tick")},
        {ctl::kFirstClockDecoration + 2, tr("Score tick clock")},
        {ctl::kFirstBloodlustField, tr("Bloodlust on the Green Borderland")},
        {ctl::kFirstBloodlustField + 1, tr("Bloodlust on the Blue Borderland")},
        {ctl::kFirstBloodlustField + 2, tr("Bloodlust on the Red Borderland")},
        {ctl::kUpdateLink, tr("A newer version of Velmora is available: click to open its page")},
    };
    for (const auto& [id, text] : tooltips) {
        placer_.Control(id)->setToolTip(text);
    }
    // The link text is rebuilt on each call, so its words follow the language.
    updateLink_->setText(QString("<a href=\"#\">%1</a>").arg(tr("New Update Available !!!")));
    // The status tooltip's default line is translated here too.
    ShowStatusToolTip();
}

void CScoreFieldsPanel::SetProblem(const QString& text) {
    problem_ = text;
    ShowStatusToolTip();
}

void CScoreFieldsPanel::SetDataNotice(const QString& text) {
    dataNotice_ = text;
    ShowStatusToolTip();
}

// The problem first, then a frozen service's notice, else what the picture
// is; notes about damaged data files, a cut pause and a failing match log on
// lines below.
void CScoreFieldsPanel::ShowStatusToolTip() {
    QString text;
    // Example: with no problem, stale notice A, data notice B and pause notice C, the tooltip
    // reads A, B and C on three lines, with A and C translated. With a problem P, the stale notice
    // is not shown at all.
    if (!problem_.isEmpty()) {
        text = problem_;
    } else if (!staleNotice_.empty()) {
        text = CCoreTexts::Translate(staleNotice_);
    } else {
        text = tr("Service status: how the last request to the service went");
    }
    if (!dataNotice_.isEmpty()) {
        text += '\n' + dataNotice_;
    }
    for (const std::u16string* notice : {&pauseNotice_, &logNotice_}) {
        if (!notice->empty()) {
            text += '\n' + CCoreTexts::Translate(*notice);
        }
    }
    statusPicture_->setToolTip(text);
}

void CScoreFieldsPanel::SetStatusIcon(int id) {
    const QPixmap picture = CImageFactory::StatusIcon(id);
    // Unknown ids keep both the picture and statusIcon_ as they were.
    if (picture.isNull()) {
        return;
    }
    statusIcon_ = id;
    statusPicture_->setPixmap(
        picture.scaled(statusPicture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    statusPicture_->repaint();
}

void CScoreFieldsPanel::SetText(int id, std::u16string_view text) {
    QWidget* control = placer_.Control(id);
    // Controls of other types are left untouched.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(ToQt(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(ToQt(text));
    }
}

void CScoreFieldsPanel::SetTeamTexts(int firstId, std::u16string_view green,
                                     std::u16string_view blue, std::u16string_view red) {
    SetText(firstId, green);
    SetText(firstId + 1, blue);
    SetText(firstId + 2, red);
}

void CScoreFieldsPanel::SetPptTexts(std::u16string_view green, std::u16string_view blue,
                                    std::u16string_view red) {
    SetTeamTexts(ctl::kGreenPptField, green, blue, red);
}

void CScoreFieldsPanel::SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                                      std::u16string_view red) {
    SetTeamTexts(ctl::kGreenScoreField, green, blue, red);
}

void CScoreFieldsPanel::SetTimeLeftText(std::u16string_view text) {
    // From here on, ShowTexts stops resetting the clock captions; nothing sets the flag back.
    clocksShown_ = true;
    SetText(ctl::kTimeLeftLabel, text);
}

void CScoreFieldsPanel::SetTrackedText(std::u16string_view text) {
    clocksShown_ = true;
    SetText(ctl::kTrackedLabel, text);
}

void CScoreFieldsPanel::SetNextTickText(std::u16string_view text) {
    SetText(ctl::kNextTickLabel, text);
}

void CScoreFieldsPanel::SetHomeBloodlustIcons(const std::array<int, 3>& icons) {
    for (int i = 0; i < 3; ++i) {
        const int icon = icons[static_cast<std::size_t>(i)];
        auto* picture = static_cast<QLabel*>(placer_.Control(ctl::kFirstBloodlustField + i));
        picture->setPixmap(CImageFactory::BloodlustIcon(icon));
        // The id is kept on the label as the iconId property, for code that has only the control.
        picture->setProperty("iconId", icon);
    }
}

void CScoreFieldsPanel::SetActivityIcon(int iconId) {
    // The activity icon is the status picture. It passes through SetStatusIcon, so ids without a
    // picture are ignored and StatusIcon reports the last shown one.
    SetStatusIcon(iconId);
}

void CScoreFieldsPanel::SetStaleNotice(std::u16string_view text) {
    // Stored in the core's words and translated only when the tooltip is built, so the ShowTexts
    // that follows a language change shows it in the new language.
    staleNotice_ = text;
    ShowStatusToolTip();
}

void CScoreFieldsPanel::SetLogNotice(std::u16string_view text) {
    logNotice_ = text;
    ShowStatusToolTip();
}

void CScoreFieldsPanel::SetPauseNotice(std::u16string_view text) {
    pauseNotice_ = text;
    ShowStatusToolTip();
}

void CScoreFieldsPanel::SetResponseTime(std::u16string_view text, CRgb colour) {
    responseTime_->setText(ToQt(text));
    SetTextColour(responseTime_, QColor(colour.r, colour.g, colour.b));
}

void CScoreFieldsPanel::SetTrackingButton(bool on) {
    trackingButton_->setChecked(on);
}

void CScoreFieldsPanel::ShowUpdateLink() {
    updateLink_->show();
}

void CScoreFieldsPanel::ShowMessage(std::u16string_view text) {
    auto* box = new QMessageBox(QMessageBox::Warning, "Velmora", CCoreTexts::Translate(text),
                                QMessageBox::NoButton, &placer_.Window());
    // A button of our own: a standard one takes Qt's words, which the system may lack.
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    // The text may name a file made of world names from the web.
    box->setTextFormat(Qt::PlainText);
    // open() shows the box window-modal and returns at once; WA_DeleteOnClose frees the box when
    // it is dismissed, since nothing else holds the pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace velmora
