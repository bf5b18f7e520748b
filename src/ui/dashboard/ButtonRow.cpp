/*
 * Builds the dashboard's row of image buttons and the zoom up-down control, placing each control
 * at a fixed position under its control id, and turns their clicks into signals. The map-type
 * button and the names, emblems and position toggles keep their state here. They swap their
 * pictures and report the new value through MapSettingChanged with a report code, while the other
 * buttons only forward their click. SetUp gives the zoom control its 0 to 4 range and every
 * control its tooltip. The Show and Enable methods let the window push state back in without
 * emitting signals.
 */
#include "ui/dashboard/ButtonRow.h"

#include "core/messages/MessageCodes.h"
#include "ui/ImageFactory.h"
#include "ui/UpDownCtrl.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

#include <QToolButton>

#include <utility>

namespace velmora {

namespace {

using EButton = CImageFactory::EButton;

// The icon is sized to its picture, so each button shows its image at natural size. autoRaise off
// keeps the button frame visible.
QToolButton* MakeImageButton(QWidget* parent, EButton which) {
    const QPixmap picture = CImageFactory::Button(which);
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setAutoRaise(false);
    return button;
}

} // namespace

CButtonRow::CButtonRow(CControlPlacer& placer, QObject* parent) : QObject(parent), placer_(placer) {
    QWidget* window = &placer.Window();
    auto button = [&](EButton which, int id, int x, int y, int w) {
        // Every image button is 16 pixels high; only x, y and width vary between calls.
        return placer.Place(MakeImageButton(window, which), id, x, y, w, 16);
    };
    auto* map = button(EButton::Map, ctl::kMapButton, 356, 24, 38);
    // Only the map button is flat until the mouse is over it.
    map->setAutoRaise(true);
    auto* eventMap = button(EButton::EventMapOff, ctl::kEventMapButton, 356, 6, 18);
    auto* heatMap = button(EButton::HeatOff, ctl::kHeatMapButton, 376, 6, 18);
    auto* names = button(EButton::NamesOff, ctl::kNamesButton, 439, 24, 18);
    auto* emblems = button(EButton::EmblemsOff, ctl::kEmblemsButton, 458, 24, 18);
    auto* position = button(EButton::PositionOff, ctl::kPositionButton, 477, 24, 18);
    auto* split = button(EButton::SplitTotal, ctl::kSplitScoreButton, 496, 24, 18);
    // The zoom control is placed directly at 24 by 13, between the split button and the siege
    // button.
    zoom_ = placer.Place(new CUpDownCtrl(window), ctl::kZoomUpDown, 516, 26, 24, 13);
    auto* siege = button(EButton::Siege, ctl::kSiegeButton, 542, 24, 18);
    auto* rankings = button(EButton::Rankings, ctl::kRankingsButton, 561, 24, 18);
    auto* options = button(EButton::Options, ctl::kOptionsButton, 581, 24, 20);

    connect(map, &QToolButton::clicked, this, [this] { emit MapClicked(); });
    connect(siege, &QToolButton::clicked, this, [this] { emit SiegeClicked(); });
    connect(options, &QToolButton::clicked, this, [this] { emit OptionsClicked(); });
    connect(rankings, &QToolButton::clicked, this, [this] { emit RankingsClicked(); });
    // The event-map button toggles between types 0 and 1. From the heat map (type 2) it goes back
    // to 0.
    connect(eventMap, &QToolButton::clicked, this, [this] {
        ShowMapType(mapType_ == 0 ? 1 : 0);
        emit MapSettingChanged(report::kMapType, mapType_);
    });
    // The heat-map button always sets type 2, so a second click leaves it at 2 and reports 2
    // again.
    connect(heatMap, &QToolButton::clicked, this, [this] {
        ShowMapType(2);
        emit MapSettingChanged(report::kMapType, mapType_);
    });
    connect(names, &QToolButton::clicked, this, [this] {
        namesFlag_ = !namesFlag_;
        SetButtonImage(ctl::kNamesButton,
                       CImageFactory::Button(namesFlag_ ? EButton::NamesOn : EButton::NamesOff));
        emit MapSettingChanged(report::kMapNames, namesFlag_ ? 1 : 0);
    });
    connect(emblems, &QToolButton::clicked, this, [this] {
        emblemsFlag_ = !emblemsFlag_;
        SetButtonImage(
            ctl::kEmblemsButton,
            CImageFactory::Button(emblemsFlag_ ? EButton::EmblemsOn : EButton::EmblemsOff));
        emit MapSettingChanged(report::kMapEmblems, emblemsFlag_ ? 1 : 0);
    });
    connect(position, &QToolButton::clicked, this, [this] {
        positionFlag_ = !positionFlag_;
        // The flag flips whatever the link state. The picture shows on only while a position link
        // is available, and the signal reports the flag alone.
        const bool on = positionFlag_ && positionLinkAvailable_;
        SetButtonImage(ctl::kPositionButton,
                       CImageFactory::Button(on ? EButton::PositionOn : EButton::PositionOff));
        emit MapSettingChanged(report::kMapPosition, positionFlag_ ? 1 : 0);
    });
    // The split button only forwards its click; its picture changes only through ShowSplitHourly.
    connect(split, &QToolButton::clicked, this, [this] { emit SplitScoreClicked(); });
    connect(zoom_, &CUpDownCtrl::PositionChanged, this,
            [this](int position) { emit ZoomChanged(position); });
}

void CButtonRow::SetUp() {
    // Zoom runs over five positions, 0 to 4, and starts at 0.
    zoom_->SetRange(0, 4);
    zoom_->SetPosition(0);
    ShowToolTips();
}

void CButtonRow::ShowToolTips() {
    const std::pair<int, QString> tooltips[] = {
        {ctl::kZoomUpDown, tr("WvW Map Zoom Cycle")},
        {ctl::kSplitScoreButton, tr("Split Score Total/Hourly since tracking")},
        {ctl::kRankingsButton, tr("Show WvW Rankings")},
        {ctl::kOptionsButton, tr("Settings")},
        {ctl::kMapButton, tr("Show/Hide Map")},
        {ctl::kEventMapButton, tr("Event Map Active")},
        {ctl::kHeatMapButton, tr("Heat Map Active")},
        {ctl::kNamesButton, tr("Toggle Objective Names")},
        {ctl::kEmblemsButton, tr("Toggle Guild Emblems")},
        {ctl::kPositionButton, tr("Toggle Personal Position")},
        {ctl::kSiegeButton, tr("Show/Hide the Siege Timers")},
    };
    // Each control is looked up by id through the placer, so every id listed here must have been
    // placed in the constructor.
    for (const auto& [id, text] : tooltips) {
        placer_.Control(id)->setToolTip(text);
    }
    zoom_->SetArrowToolTips(tr("Zoom: the previous map"), tr("Zoom: the next map"));
}

// Both pictures follow the type. Type 1 lights the event-map button. Type 2 gives it the heat
// picture and lights the heat button. Any other value turns both off. No signal is sent.
void CButtonRow::ShowMapType(int mapType) {
    mapType_ = mapType;
    const EButton eventMap = mapType_ == 1   ? EButton::EventMapOn
                             : mapType_ == 2 ? EButton::EventMapHeat
                                             : EButton::EventMapOff;
    SetButtonImage(ctl::kEventMapButton, CImageFactory::Button(eventMap));
    SetButtonImage(ctl::kHeatMapButton,
                   CImageFactory::Button(mapType_ == 2 ? EButton::HeatOn : EButton::HeatOff));
}

void CButtonRow::ShowZoom(int zoom) {
    zoom_->SetPosition(zoom);
}

void CButtonRow::EnablePosition(bool linked) {
    positionLinkAvailable_ = linked;
    // The stored availability also decides the position picture at the next toggle; the current
    // picture is left as it is.
    placer_.Control(ctl::kPositionButton)->setEnabled(linked);
}

void CButtonRow::ShowSplitHourly(bool hourly) {
    splitHourly_ = hourly;
    SetButtonImage(ctl::kSplitScoreButton,
                   CImageFactory::Button(hourly ? EButton::SplitHourly : EButton::SplitTotal));
}

void CButtonRow::SetButtonImage(int id, const QPixmap& picture) {
    // Controls that are not tool buttons, such as the zoom control, fail the cast and are left
    // unchanged.
    if (auto* button = qobject_cast<QToolButton*>(placer_.Control(id))) {
        button->setIcon(QIcon(picture));
    }
}

} // namespace velmora
