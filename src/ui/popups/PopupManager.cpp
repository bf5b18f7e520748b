/*
 * Turns each notification into either a desktop notice or a CPopupWnd placed beside the popups
 * already open, and keeps the list of open popups and the anchor they stack from. ShowNotification
 * composes and translates the content, then stops if desktop notifications are on and the notifier
 * accepts the notice; otherwise it takes the work area around the anchor, asks CPopupPlacement for
 * a spot and first closes whichever open popups the placement names. Each popup's Closed signal
 * removes it from open_ and schedules its deletion. The anchor is read from the profile at
 * construction, moved by drags, passed through KeepInside on each new popup, and written back only
 * by StoreAnchor.
 */
#include "ui/popups/PopupManager.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/fetch/Endpoints.h"
#include "core/popups/PopupCodes.h"
#include "core/popups/PopupContent.h"
#include "core/popups/PopupLook.h"
#include "core/popups/PopupPlacement.h"
#include "platform/CoreTexts.h"
#include "ui/popups/PopupWnd.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace velmora {

namespace {

// Profile keys where the anchor is kept between runs; read in the constructor and written by
// StoreAnchor.
constexpr std::u16string_view kScreenSection = u"Screen";
constexpr std::u16string_view kAnchorX = u"NotifyX";
constexpr std::u16string_view kAnchorY = u"NotifyY";
// Stands in for the screen when there is none.
constexpr QRect kNoScreenArea(0, 0, 1024, 768);

// Takes the screen under the point, then the primary screen, then kNoScreenArea, so a point off
// every screen still yields an area.
QRect AvailableAreaAround(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : kNoScreenArea;
}

// Converts Qt's width and height form to left, top, right, bottom with right and bottom one past
// the last pixel: QRect(10, 20, 100, 50) gives {10, 20, 110, 70}.
CPopupRect FromQt(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The last pixel of a popup whose bottom-right corner is the point; the
// point may come from a hand-edited profile, so nothing overflows.
QPoint PixelBefore(CPopupPoint corner) {
    auto before = [](int value) { return value > INT_MIN ? value - 1 : value; };
    return QPoint(before(corner.x), before(corner.y));
}

QRect ToQtRect(const CPopupRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

// Missing profile keys default to kNoAnchor's coordinates, and without a profile the anchor stays
// kNoAnchor; the manager is a QObject child of window.
CPopupManager::CPopupManager(IProfile* profile, const IClock& clock, const COptions& settings,
                             QWidget* window)
    : QObject(window), profile_(profile), clock_(clock), settings_(settings), window_(window),
      fixedPlaces_(std::make_unique<SiegeTable>()), anchor_(CPopupPlacement::kNoAnchor),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      workArea_(AvailableAreaAround) {
    // places_ points into fixedPlaces_, which the unique_ptr keeps alive, so
    // SetSiegeTable(nullptr) can point back to it.
    CObjectiveCatalogue::AddFixedPlaces(*fixedPlaces_);
    places_ = fixedPlaces_.get();
    if (profile_) {
        anchor_ = {profile_->GetInt(kScreenSection, kAnchorX, CPopupPlacement::kNoAnchor.x),
                   profile_->GetInt(kScreenSection, kAnchorY, CPopupPlacement::kNoAnchor.y)};
    }
}

CPopupManager::~CPopupManager() = default;

CPopupRect CPopupManager::WorkArea(QPoint near) const {
    return FromQt(workArea_(near));
}

void CPopupManager::ShowNotification(int code, std::u16string_view text, int referenceId) {
    const auto look = CPopupLook::ForCode(code, settings_.notifyDuration);
    // A code with no look is dropped: neither a popup nor a desktop notice is shown.
    if (!look) {
        return;
    }
    std::u16string_view siegeStage;
    // A stage is looked up only for a siege warning whose id is a siege id and only once a siege
    // table is set; its text comes from the entry Reset returns.
    if (code == popup::kSiegeWarning && siege_ && CSiegeTable::IsSiegeId(referenceId)) {
        siegeStage = siege_->Reset(referenceId).WarningText();
    }
    CPopupContent content =
        CPopupContent::Compose(code, text, referenceId, objectives_, places_, siegeStage);
    // The core's words in the current language; guild names stay as they are.
    for (std::u16string* line : {&content.tag, &content.message, &content.lastLine}) {
        *line = CPopupContent::Bounded(CCoreTexts::TranslateU16(*line));
    }
    // If Notify returns false, or desktop notifications are off or no notifier is set, the popup
    // is shown instead.
    if (settings_.desktopNotifications != 0 && desktopNotifier_ &&
        desktopNotifier_->Notify(CDesktopNotice::FromPopup(content, settings_.notifyDuration))) {
        return;
    }
    // The popup is built before placement because Place needs the width and height it fixed from
    // its own layout of the content; window_ is its parent.
    auto* popup = new CPopupWnd(*look, std::move(content), clock_, window_);
    const CPopupRect area =
        WorkArea(CPopupPlacement::HasAnchor(anchor_) ? PixelBefore(anchor_) : QPoint());
    // An anchor saved under another screen setup is pulled into the current area, and the pulled
    // value is kept.
    anchor_ = CPopupPlacement::KeepInside(area, anchor_);
    // Rectangles follow open_'s order, so each index in placement.closeFirst maps straight back to
    // open_.
    std::vector<CPopupRect> rects;
    for (const CPopupWnd* open : open_) {
        rects.push_back(FromQt(open->geometry()));
    }
    const auto placement =
        CPopupPlacement::Place(area, anchor_, rects, popup->width(), popup->height());
    // The popups are copied out first because CloseNow emits Closed at once, and OnClosed erases
    // from open_, which would shift the indexes still to be read.
    std::vector<CPopupWnd*> makingRoom;
    for (std::size_t index : placement.closeFirst) {
        makingRoom.push_back(open_[index]);
    }
    for (CPopupWnd* old : makingRoom) {
        old->CloseNow();
    }
    // The fixed size is set before the geometry so the old minimum and maximum sizes do not clamp
    // the new geometry.
    popup->setFixedSize(placement.rect.Width(), placement.rect.Height());
    popup->setGeometry(ToQtRect(placement.rect));
    // Each lambda captures its popup so the handler knows which one spoke; with this as context,
    // the connections end when the manager is destroyed.
    connect(popup, &CPopupWnd::ItemClicked, this,
            [this, popup](int item) { OnItemClicked(popup, item); });
    connect(popup, &CPopupWnd::Closed, this, [this, popup] { OnClosed(popup); });
    connect(popup, &CPopupWnd::Dragged, this, [this, popup] { OnDragged(popup); });
    // Pushed before Start because Start's first Step emits Closed if the popup's time is already
    // over, and OnClosed must then find it in open_.
    open_.push_back(popup);
    popup->Start();
}

// Any other item value is ignored.
void CPopupManager::OnItemClicked(CPopupWnd* popup, int item) {
    if (item == popup::kCloseItem) {
        popup->CloseNow();
    } else if (item == popup::kUpdateItem) {
        OpenUpdatePage();
    }
}

void CPopupManager::OnClosed(CPopupWnd* popup) {
    open_.erase(std::remove(open_.begin(), open_.end(), popup), open_.end());
    // deleteLater, not delete, because this runs inside the popup's own Closed emission.
    popup->deleteLater();
}

// The popup stays where it was dropped, moved back inside the work area if
// it left it; its bottom-right corner becomes the anchor.
void CPopupManager::OnDragged(CPopupWnd* popup) {
    const QRect dropped = popup->geometry();
    const CPopupRect inside =
        CPopupPlacement::MoveInside(WorkArea(dropped.center()), FromQt(dropped));
    popup->move(inside.left, inside.top);
    // New popups stack from this corner; it reaches the profile only through StoreAnchor.
    anchor_ = inside.BottomRight();
}

void CPopupManager::OpenUpdatePage() {
    // The address is built from the current settings on each call, so a changed update host takes
    // effect without a new manager.
    const QUrl page(QString::fromStdString(CEndpoints(settings_).UpdatePage()));
    if (page.isValid() && (page.scheme() == "http" || page.scheme() == "https")) {
        openUrl_(page);
    }
}

void CPopupManager::StoreAnchor() {
    if (profile_) {
        profile_->SetInt(kScreenSection, kAnchorX, anchor_.x);
        profile_->SetInt(kScreenSection, kAnchorY, anchor_.y);
    }
}

void CPopupManager::CloseAll() {
    // A copy, because each CloseNow emits Closed and OnClosed erases from open_ while the loop
    // runs.
    const std::vector<CPopupWnd*> closing = open_;
    for (CPopupWnd* popup : closing) {
        popup->CloseNow();
    }
}

} // namespace velmora
