#pragma once

#include "core/catalogue/SiegePlace.h"
#include "core/model/WvWObjective.h"
#include "core/popups/DesktopNotifier.h"
#include "core/popups/PopupRect.h"
#include "core/settings/Options.h"
#include "core/settings/Profile.h"
#include "core/siege/SiegeTable.h"
#include "core/time/Clock.h"
#include "core/tracking/NotificationView.h"

#include <QObject>
#include <QRect>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace velmora {

class CPopupWnd;

// The dashboard's popups: builds one per notification, places it on the
// stack at the anchor, answers its items and forgets it once it has closed.
// A popup dragged elsewhere moves the anchor; the anchor lives in the
// profile (section "Screen", "NotifyX" and "NotifyY"; -1, -1 for the corner
// of the work area).
class CPopupManager : public QObject, public INotificationView {
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;
    // The available screen area around a point.
    using WorkAreaSource = std::function<QRect(QPoint)>;

    // The settings (notify duration, update host) are read when a popup
    // opens; they, the clock, the profile and the window outlive the manager.
    // The popups are windows of their own that belong to window.
    CPopupManager(IProfile* profile, const IClock& clock, const COptions& settings,
                  QWidget* window);
    ~CPopupManager() override;

    // Where the reference ids of objective events and siege warnings are
    // looked up (either may be null): a siege warning shows its place's name
    // and its entry's warning stage.
    void SetObjectives(const ObjectiveTable* objectives) { objectives_ = objectives; }
    void SetSiegeTable(const CSiegeTable* table) {
        siege_ = table;
        places_ = table ? &table->Places() : fixedPlaces_.get();
    }

    void ShowNotification(int code, std::u16string_view text, int referenceId) override;

    // The open popups, oldest first.
    const std::vector<CPopupWnd*>& OpenPopups() const { return open_; }
    CPopupPoint Anchor() const { return anchor_; }
    void StoreAnchor();
    // Closes every open popup at once (the window is closing).
    void CloseAll();

    // Opens the update host's page in the browser (an http(s) address only).
    void OpenUpdatePage();
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }
    // Takes the notices while the settings ask for the desktop's
    // notifications; none: always popups. It must outlive the manager.
    void SetDesktopNotifier(IDesktopNotifier* notifier) { desktopNotifier_ = notifier; }
    void SetWorkAreaSource(WorkAreaSource source) { workArea_ = std::move(source); }

private:
    CPopupRect WorkArea(QPoint near) const;
    void OnItemClicked(CPopupWnd* popup, int item);
    void OnClosed(CPopupWnd* popup);
    void OnDragged(CPopupWnd* popup);

    IProfile* profile_;
    const IClock& clock_;
    const COptions& settings_;
    QWidget* window_;
    const ObjectiveTable* objectives_ = nullptr;
    const SiegeTable* places_ = nullptr;
    const CSiegeTable* siege_ = nullptr;
    // The fixed places' names until a siege table is given.
    std::unique_ptr<SiegeTable> fixedPlaces_;
    CPopupPoint anchor_;
    std::vector<CPopupWnd*> open_;
    UrlOpener openUrl_;
    WorkAreaSource workArea_;
    IDesktopNotifier* desktopNotifier_ = nullptr;
};

} // namespace velmora
