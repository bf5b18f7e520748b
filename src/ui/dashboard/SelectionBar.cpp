/*
 * Builds the selection row: three world labels and three checkable home buttons, one per side,
 * plus the home-server combo and the match combo. User actions leave as the signals
 * HomeSideClicked, HomeWorldActivated and MatchActivated. The status and the title go out as
 * StatusIconChanged and TitleChanged for other code to show. The world labels show the borderland
 * names of the language until SetWorldLabels puts world names there; after that, ShowMapNames does
 * nothing. ShowTexts retranslates the button words, tooltips and placeholders, and re-applies the
 * stored problem.
 */
#include "ui/dashboard/SelectionBar.h"

#include "core/catalogue/Labels.h"
#include "core/model/Codes.h"
#include "ui/ElidingComboBox.h"
#include "ui/ImageFactory.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/Fonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace velmora {

CSelectionBar::CSelectionBar(CControlPlacer& placer, QObject* parent)
    : QObject(parent), placer_(placer) {
    QWidget* window = &placer.Window();
    const std::array<QColor, 3> faces = {QColor(25, 200, 70), QColor(110, 162, 255),
                                         QColor(255, 100, 80)};
    for (int i = 0; i < 3; ++i) {
        const auto side = static_cast<std::size_t>(i);
        const int left = ctl::kSideColumnLefts[side];
        // World names come from the web: plain text, never markup.
        placer.Place(new QLabel(window), ctl::kGreenWorldLabel + i, left + 1, 5, 93, 10)
            ->setTextFormat(Qt::PlainText);
        auto* button = placer.Place(new QPushButton(SideText(kTeamGreen + i), window),
                                    ctl::kGreenHomeButton + i, left, 17, 28, 12);
        button->setCheckable(true);
        // The face colour is the button's background; the checked state adds the inset border that
        // marks the home side.
        button->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid "
                                      "#606060; padding: 0px; }"
                                      "QPushButton:checked { border: 2px inset #303030; }")
                                  .arg(faces[side].name()));
        button->setIconSize(QSize(16, 16));
        // Sides are sent as 1, 2 and 3 for the buttons in creation order.
        connect(button, &QPushButton::clicked, this, [this, i] { emit HomeSideClicked(i + 1); });
    }
    worldCombo_ = placer.Place(new QComboBox(window), ctl::kHomeWorldCombo, 400, 7, 91, 13);
    matchCombo_ = placer.Place(new CElidingComboBox(window), ctl::kMatchCombo, 495, 7, 107, 13);
    // activated comes only from the user's choice, so SelectWorld and SelectMatch set indexes
    // without emitting these signals. currentIndexChanged fires for both kinds of change and keeps
    // the tooltip current.
    connect(worldCombo_, &QComboBox::activated, this, [this](int) { emit HomeWorldActivated(); });
    connect(matchCombo_, &QComboBox::activated, this, [this](int) { emit MatchActivated(); });
    connect(matchCombo_, &QComboBox::currentIndexChanged, this,
            [this](int) { ShowMatchToolTip(); });
    ShowMapNames();
}

QString CSelectionBar::SideText(int side) const {
    switch (side) {
    case kTeamGreen:
        return tr("Green");
    case kTeamBlue:
        return tr("Blue");
    default:
        return tr("Red ");
    }
}

void CSelectionBar::SetLanguage(int language) {
    language_ = language;
    ShowMapNames();
}

// Before a match is chosen the labels name the borderlands.
void CSelectionBar::ShowMapNames() {
    // Once world names are shown, a language change keeps them.
    if (worldsShown_) {
        return;
    }
    const CLabels labels = LoadLabels(language_);
    static_cast<QLabel*>(placer_.Control(ctl::kGreenWorldLabel))->setText(ToQt(labels.greenMap));
    static_cast<QLabel*>(placer_.Control(ctl::kBlueWorldLabel))->setText(ToQt(labels.blueMap));
    static_cast<QLabel*>(placer_.Control(ctl::kRedWorldLabel))->setText(ToQt(labels.redMap));
}

void CSelectionBar::SetUp() {
    // The drop-down list is at least 340 pixels wide while the field is 107, so match lines read
    // whole while the list is open.
    matchCombo_->view()->setMinimumWidth(340);
    const QFont semiBold = SemiBoldFont(placer_.Window().font());
    for (int id : {ctl::kGreenWorldLabel, ctl::kBlueWorldLabel, ctl::kRedWorldLabel}) {
        placer_.Control(id)->setFont(semiBold);
    }
    ShowTexts();
}

void CSelectionBar::ShowTexts() {
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        ShowHomeButton(team);
    }
    worldCombo_->setPlaceholderText(tr("Select Server"));
    HomeButton(kTeamGreen)->setToolTip(tr("Green Home"));
    HomeButton(kTeamBlue)->setToolTip(tr("Blue Home"));
    HomeButton(kTeamRed)->setToolTip(tr("Red Home"));
    worldCombo_->setToolTip(tr("Home Server (the match is selected automatically)"));
    placer_.Control(ctl::kGreenWorldLabel)->setToolTip(tr("The green side's worlds"));
    placer_.Control(ctl::kBlueWorldLabel)->setToolTip(tr("The blue side's worlds"));
    placer_.Control(ctl::kRedWorldLabel)->setToolTip(tr("The red side's worlds"));
    // Re-applying the stored problem retranslates the placeholder and the tooltip that depend on
    // it.
    SetProblem(problem_);
}

void CSelectionBar::SetProblem(const QString& text) {
    problem_ = text;
    // An empty text clears the problem and brings back the Select Match placeholder.
    matchCombo_->setPlaceholderText(text.isEmpty() ? tr("Select Match") : text);
    ShowMatchToolTip();
}

// A problem or a match line the field shows cut is read whole in the tooltip.
void CSelectionBar::ShowMatchToolTip() {
    if (!problem_.isEmpty()) {
        matchCombo_->setToolTip(problem_);
    } else if (matchCombo_->currentIndex() >= 0 && matchCombo_->IsCut()) {
        matchCombo_->setToolTip(matchCombo_->currentText());
    } else {
        matchCombo_->setToolTip(tr("Active Match"));
    }
}

QPushButton* CSelectionBar::HomeButton(int side) const {
    // Maps a side to its button id, taking the side values from kTeamGreen to kTeamRed as one
    // apart, as the loops here do; kTeamBlue gives kGreenHomeButton + (kTeamBlue - kTeamGreen).
    return static_cast<QPushButton*>(placer_.Control(ctl::kGreenHomeButton + side - kTeamGreen));
}

void CSelectionBar::SetSelectionStatus(ESelectionStatus status) {
    switch (status) {
    case ESelectionStatus::Busy:
        // The icon ids go out by signal; the bar has no status picture of its own.
        emit StatusIconChanged(CImageFactory::kListBusyIcon);
        break;
    case ESelectionStatus::Failed:
        emit StatusIconChanged(CImageFactory::kListFailedIcon);
        break;
    case ESelectionStatus::Ready:
        emit StatusIconChanged(CImageFactory::kListReadyIcon);
        break;
    case ESelectionStatus::Incomplete:
        emit StatusIconChanged(CImageFactory::kListIncompleteIcon);
        break;
    }
}

void CSelectionBar::ClearWorlds() {
    worldCombo_->clear();
}

void CSelectionBar::AddWorld(std::u16string_view name) {
    worldCombo_->addItem(ToQt(name));
}

void CSelectionBar::SelectWorld(int index) {
    worldCombo_->setCurrentIndex(index);
}

int CSelectionBar::SelectedWorld() const {
    return worldCombo_->currentIndex();
}

void CSelectionBar::ClearMatches() {
    matchCombo_->clear();
}

void CSelectionBar::AddMatch(std::u16string_view line) {
    matchCombo_->addItem(ToQt(line));
}

void CSelectionBar::SelectMatch(int index) {
    matchCombo_->setCurrentIndex(index);
}

int CSelectionBar::SelectedMatch() const {
    return matchCombo_->currentIndex();
}

void CSelectionBar::PressHomeButton(int side) {
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        // Only the button of side is checked and every other one unchecked; each is then redrawn
        // so its icon or word follows.
        HomeButton(team)->setChecked(team == side);
        ShowHomeButton(team);
    }
}

void CSelectionBar::ReleaseHomeButtons() {
    // No button's team equals kTeamNone, so all come out unchecked.
    PressHomeButton(kTeamNone);
}

// The home side shows the house instead of its word: both do not fit the
// button in any language; the face colour still tells the side.
void CSelectionBar::ShowHomeButton(int side) {
    QPushButton* button = HomeButton(side);
    const bool home = button->isChecked();
    button->setIcon(home ? QIcon(CImageFactory::Button(CImageFactory::EButton::House)) : QIcon());
    // An unchecked button drops the icon, so pressing another side moves the house to it.
    button->setText(home ? QString() : SideText(side));
}

void CSelectionBar::SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                                   std::u16string_view red) {
    // Set first, so a later SetLanguage cannot put the borderland names back.
    worldsShown_ = true;
    static_cast<QLabel*>(placer_.Control(ctl::kGreenWorldLabel))->setText(ToQt(green));
    static_cast<QLabel*>(placer_.Control(ctl::kBlueWorldLabel))->setText(ToQt(blue));
    static_cast<QLabel*>(placer_.Control(ctl::kRedWorldLabel))->setText(ToQt(red));
}

void CSelectionBar::SetWindowTitle(std::u16string_view title) {
    // The bar owns no window title; the listener of TitleChanged sets it.
    emit TitleChanged(ToQt(title));
}

} // namespace velmora
