#pragma once

#include "core/map/MapSizing.h"
#include "core/map/MapWindowState.h"
#include "core/map/PositionBlockSource.h"
#include "core/map/PositionTable.h"
#include "core/map/PositionTrail.h"
#include "core/time/Clock.h"
#include "ui/map/MapBackgrounds.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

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
};

// The map window: a top-level window showing the canvas of the four battle
// maps, region (168, 88) 1250 x 875 stretched to its client area. The
// dashboard drives it with commands (render, map type, toggles, show) and
// follows its renders in the mini map.
class CWvWMapDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kInitialTitle = "Velmora Map";

    explicit CWvWMapDlg(CMapWindowDeps deps, QWidget* parent = nullptr);
    ~CWvWMapDlg() override;

    // A command of the dashboard with its value: 5 render, 54 map type,
    // 55 names, 56 show, 57 emblems, 58 position. Every command ends with a
    // render (and its report); unknown commands are ignored.
    void OnCommand(int command, int value);
    // Draws the canvas for the current map type and reports 53.
    void RenderMap();
    // The canvas of the last render (a shared copy: the next render draws
    // into a new picture).
    QImage Canvas() const { return canvas_; }
    const CMapWindowState& State() const { return state_; }

    // The drawing of the match; none draws the background and position only.
    void SetLayerPainter(IMapLayerPainter* painter) { layers_ = painter; }
    // The maps whose positions can be placed (the live service adds maps).
    CPositionTable& PositionTable() { return positionTable_; }
    CMapBackgrounds& Backgrounds() { return backgrounds_; }

    // Minimised: restore; visible: hide; hidden: show at the default size.
    void ToggleShown();
    // "MapX" and "MapY" of section "Screen": the window's normal position.
    // The map type and the toggles are never stored.
    void RestorePosition(const IProfile& profile);
    void StorePosition(IProfile& profile) const;

    // The canvas point under a client point; none for an empty client area.
    std::optional<CCanvasPoint> CanvasPointAt(QPoint client) const;
    QPoint LastMousePoint() const { return lastMouse_; }
    const CMapSizing& Sizing() const { return sizing_; }

protected:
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
    void DrawPersonalPosition(QPainter& painter);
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
    CPositionBlock::Bytes block_{};
    IMapLayerPainter* layers_ = nullptr;
    QImage canvas_;
    CMapSizing sizing_;
    // The client rectangle at the last size change, to tell the dragged edge.
    QRect lastGeometry_;
    bool correcting_ = false;
    QPoint normalPosition_;
    bool positionKnown_ = false;
    QPoint lastMouse_;
};

} // namespace velmora
