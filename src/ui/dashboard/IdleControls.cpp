/*
 * Creates the mini map, kept in miniMap_, and a hidden widget for each template control without a
 * role, so every template id has a widget named "ctl<id>" in the placer.
 */
#include "ui/dashboard/IdleControls.h"

#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/map/GWPreView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace velmora {

CIdleControls::CIdleControls(CControlPlacer& placer, QObject* parent) : QObject(parent) {
    QWidget* window = &placer.Window();
    // At template y 329 it starts where the right column's lower band begins, so its top moves
    // down as the claims list above it grows.
    miniMap_ = placer.Place(new CGWPreView(window), ctl::kMiniMap, 400, 329, 202, 129);

    placer.Place(new QSlider(Qt::Horizontal, window), ctl::kIntervalSlider, 519, 212, 48, 17)
        ->hide();
    placer.Place(new QPushButton("Event Map", window), ctl::kEventMapPushButton, 487, 214, 40, 12)
        ->hide();
    auto* soundHome =
        placer.Place(new QCheckBox("Snd.Home", window), ctl::kHomeSoundCheck, 399, 220, 40, 12);
    soundHome->setTristate(true);
    soundHome->hide();
    placer.Place(new QPlainTextEdit(window), ctl::kLogEdit, 569, 283, 30, 30)->hide();
    // The three spare labels 1040..1042 stack 10 units apart, at y 200, 210 and 220.
    for (int id = ctl::kFirstSpareLabel; id <= ctl::kLastSpareLabel; ++id) {
        placer.Place(new QLabel(window), id, 580, 200 + (id - ctl::kFirstSpareLabel) * 10, 20, 10)
            ->hide();
    }
    // The twelve spare pictures 1109..1120 stack 8 units apart, from y 100 to 188.
    for (int id = ctl::kFirstSparePicture; id <= ctl::kLastSparePicture; ++id) {
        placer.Place(new QLabel(window), id, 590, 100 + (id - ctl::kFirstSparePicture) * 8, 10, 8)
            ->hide();
    }
    placer.Place(new QPushButton("Test", window), ctl::kTestButton, 540, 440, 30, 12)->hide();
    placer.Place(new QPushButton("Tiles", window), ctl::kTilesButton, 570, 440, 30, 12)->hide();
    placer.Place(new QPushButton("OK", window), ctl::kOk, 540, 450, 30, 12)->hide();
    placer.Place(new QPushButton("Cancel", window), ctl::kCancel, 570, 450, 30, 12)->hide();
}

} // namespace velmora
