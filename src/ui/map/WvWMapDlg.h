#pragma once

#include "core/map/MapSizing.h"
#include "core/map/MapWindowState.h"
#include "core/map/PositionBlockSource.h"
#include "core/map/PositionReader.h"
#include "core/map/PositionTable.h"
#include "core/map/PositionTrail.h"
#include "core/model/WvWMatch.h"
#include "core/settings/WindowPlacement.h"
#include "core/time/Clock.h"
#include "platform/LocaleDateWords.h"
#include "ui/map/MapBackgrounds.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

class CMapPainter;
class IMapLayerPainter;
class IProfile;

// What the map window needs from the dashboard. Pointers must outlive the window.
struct CMapWindowDeps {
    // Where the window reports to (code 53 after every render, no value).
    std::function<void(int code, int value)> report;
    const IClock* clock = nullptr;
    // The folder the "Maps" backgrounds are in.
    std::filesystem::path dataDirectory;
    // The game's position block; none without a position link.
    const IPositionBlockSource* positionLink = nullptr;
    // The dashboard's objective table and working match record. With both
    // the window draws the match and shows the objectives' tooltips.
    const ObjectiveTable* objectives = nullptr;
    const CWvWMatch* match = nullptr;
};

// The map window: a top-level window showing the canvas of the four battle
// maps, region (168, 88) 1250 x 875 stretched to its client area. The
// dashboard drives it with commands (render, map type, toggles, show) and
// follows its renders in the mini map.
class CWvWMapDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kInitialTitle = QT_TR_NOOP("Velmora Map");

    explicit CWvWMapDlg(CMapWindowDeps deps, QWidget* parent = nullptr);
    ~CWvWMapDlg() override;

    // The language (index 0..3) of the clocks' dates on the canvas.
    void SetLanguage(int language);

    // A command of the dashboard with its value: 5 render, 54 map type,
    // 55 names, 56 show, 57 emblems, 58 position. Every command ends with a
    // render (and its report); unknown commands are ignored.
    void OnCommand(int command, int value);
    // Brings the canvas up to date for the current map type and reports 53.
    // Only what changed since the last render is drawn again (the whole
    // canvas after a change of map type, toggles or background), and only
    // that part of the window is repainted.
    void RenderMap();
    // The canvas of the last render (a shared copy: the next render draws
    // into a new picture).
    QImage Canvas() const { return canvas_; }
    // The canvas rectangles the last render drew again (all of it after a
    // full render; none when nothing had changed).
    const QRegion& LastRenderedRegion() const { return lastRendered_; }
    const CMapWindowState& State() const { return state_; }

    // The drawing of the match; none draws the background and position
    // only. The window's own painter draws the tables of its dependencies.
    void SetLayerPainter(IMapLayerPainter* painter);
    // The objective under a client point and its tooltip as Qt rich text;
    // -1 (and no text) when the point is on no objective.
    int OnToolHitTest(QPoint client, QString* text = nullptr) const;
    // The maps whose positions can be placed (the live service adds maps).
    CPositionTable& PositionTable() { return positionTable_; }
    CMapBackgrounds& Backgrounds() { return backgrounds_; }

    // Minimised: restore; visible: hide; hidden: show at the default size,
    // or the largest in proportion that its screen's area holds. Shown, it
    // comes to the front over the window that asked for it.
    void ToggleShown();
    // Sizes the window to the default size where it fits the screen area,
    // else smaller in the same proportion, and moves it inside the area.
    void FitInto(const QRect& available);
    // "MapX" and "MapY" of section "Screen": the window's normal position.
    // The map type and the toggles are never stored.
    // A stored place that shows on none of the screens is not used.
    void RestorePosition(const IProfile& profile, const std::vector<CScreenArea>& screens);
    void StorePosition(IProfile& profile) const;

    // The canvas point under a client point; none for an empty client area.
    std::optional<CCanvasPoint> CanvasPointAt(QPoint client) const;
    QPoint LastMousePoint() const { return lastMouse_; }
    const CMapSizing& Sizing() const { return sizing_; }

protected:
    bool event(QEvent* event) override;
    // A new translation: the title until the dashboard names the match.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Show(EMapShowAction action);
    // The personal position and trail of this render; none without the flag.
    CTrailPass PersonalPosition();
    void DrawPersonalPosition(QPainter& painter, const CTrailPass& pass) const;
    // The canvas that changed since the last render; all of it when that
    // cannot be told, none when nothing changed.
    QRegion ChangedRegion(const std::optional<std::vector<CCanvasRect>>& layers,
                          const CTrailPass& pass, const QImage& background) const;
    // The client area that shows a canvas region.
    QRegion ClientRegion(const QRegion& canvas) const;
    // Learns the frame's size and sets the size limits that depend on it.
    void UpdateFrame();
    bool IsNormalState() const;
    QRect WindowRect() const;

    CMapWindowDeps deps_;
    CSystemClock systemClock_;
    CMapWindowState state_;
    CMapBackgrounds backgrounds_;
    CPositionTable positionTable_ = CPositionTable::Standard();
    std::unique_ptr<CPositionTrail> trail_;
    CPositionReader positionReader_;
    std::unique_ptr<CMapPainter> matchPainter_;
    IMapLayerPainter* layers_ = nullptr;
    QImage canvas_;
    // What the canvas was last drawn from.
    bool rendered_ = false;
    CMapWindowState renderedState_;
    qint64 renderedBackground_ = 0;
    CTrailPass renderedPass_;
    QRegion lastRendered_;
    CMapSizing sizing_;
    // The client rectangle at the last size change, to tell the dragged edge.
    QRect lastGeometry_;
    bool correcting_ = false;
    QPoint normalPosition_;
    bool positionKnown_ = false;
    QPoint lastMouse_;
    CLocaleDateWords dateWords_;
    // The title as first set, while the dashboard has not named a match.
    QString initialTitle_;
};

} // namespace velmora
