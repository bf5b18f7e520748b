// A picture of the siege timer window with a few running timers, to look at
// its layout and pictures: velmora_siege_shot OUT.png [PICTURES.png]
// The second picture shows the list's strip and the button pictures enlarged.
#include "UiTestApp.h"
#include "support/Fixtures.h"
#include "ui/siege/SiegeImages.h"
#include "ui/siege/SiegeListCtrl.h"
#include "ui/siege/SiegeResetDlg.h"

#include "core/catalogue/ObjectiveCatalogue.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace velmora;

namespace {

// The strip on top, the toggles off and on and the four buttons below, each
// picture scale times its size on white.
QImage Pictures(int scale) {
    const int size = CSiegeImages::kImageSize;
    QImage sheet(CSiegeImages::kStripImages * size * scale, 3 * size * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, CSiegeImages::Strip());
    for (int bit = 0; bit < 10; ++bit) {
        painter.drawPixmap(bit * size, size, CSiegeImages::KindButton(bit, false));
        painter.drawPixmap(bit * size, 2 * size, CSiegeImages::KindButton(bit, true));
    }
    using EButton = CSiegeImages::EButton;
    int x = 11 * size;
    for (EButton which : {EButton::Add, EButton::Remove, EButton::Refresh, EButton::Location}) {
        painter.drawPixmap(x, 2 * size, CSiegeImages::Button(which));
        x += size;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: velmora_siege_shot OUT.png [PICTURES.png]\n");
        return 2;
    }
    test::EnsureApp();
    CSiegeTable table;
    CObjectiveCatalogue catalogue(test::DataDir() / "objectives");
    CCatalogueTargets targets;
    targets.siege = &table.Places();
    if (catalogue.LoadObjectiveCatalogue(false, targets) != 0) {
        std::fprintf(stderr, "no objective catalogue\n");
        return 1;
    }

    const TimeSec now = 1'700'000'000;
    CManualClock clock(now);
    CSiegeWindowDeps deps;
    deps.clock = &clock;
    CSiegeResetDlg window(table, deps);

    // Place, siege kinds and minutes since the refresh; the oldest first so
    // the clock only moves forward.
    struct CTimer {
        int place;
        int kinds;
        int minutesAgo;
    };
    const CTimer timers[] = {{80, 0b1000010001, 61}, {9, 0b0000011111, 59},  {25, 0b0100001001, 47},
                             {43, 0b0000000110, 33}, {31, 0b1111100000, 12}, {37, 0b0000000001, 1}};
    for (const CTimer& timer : timers) {
        clock.Set(now - timer.minutesAgo * 60 - 17);
        window.OnAdd();
        for (int bit = 0; bit < 10; ++bit) {
            if (timer.kinds & (1 << bit)) {
                window.OnKindToggled(bit);
            }
        }
        window.OnLocationChosen(timer.place);
        window.OnRefresh();
    }
    clock.Set(now);
    window.OnTick();
    window.OnAdd(); // a new row, no location yet
    // The toggles and the box show the selected row.
    window.List()->setCurrentItem(window.List()->topLevelItem(2));
    window.show();
    QApplication::processEvents();
    if (argc == 3 && !Pictures(6).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return 1;
    }
    return window.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
