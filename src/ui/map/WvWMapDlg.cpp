#include "ui/map/WvWMapDlg.h"

#include "core/map/MapCanvas.h"
#include "core/messages/MessageCodes.h"
#include "core/settings/Profile.h"
#include "ui/map/MapLayerPainter.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

constexpr std::u16string_view kScreenSection = u"Screen";
constexpr std::u16string_view kMapXKey = u"MapX";
constexpr std::u16string_view kMapYKey = u"MapY";

constexpr int kPositionRadius = 4;
constexpr int kTrailRadius = 3;

QRect Circle(const CCanvasPoint& centre, int radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

} // namespace

CWvWMapDlg::CWvWMapDlg(CMapWindowDeps deps, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      deps_(std::move(deps)), backgrounds_(deps_.dataDirectory) {
    trail_ = std::make_unique<CPositionTrail>(deps_.clock ? *deps_.clock : systemClock_);
    setWindowTitle(kInitialTitle);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every paint covers the whole client area: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    backgrounds_.Load();
    canvas_ = backgrounds_.Colour();
    UpdateFrame();
    resize(CMapSizing::kClientWidth, CMapSizing::kClientHeight);
}

CWvWMapDlg::~CWvWMapDlg() = default;

void CWvWMapDlg::OnCommand(int command, int value) {
    switch (command) {
    case report::kMapRefresh:
        break;
    case report::kMapShow:
        Show(CMapWindowState::ShowAction(value));
        break;
    case report::kMapType:
    case report::kMapNames:
    case report::kMapEmblems:
    case report::kMapPosition:
        state_.ApplySetting(command, value);
        break;
    default:
        return;
    }
    RenderMap();
}

void CWvWMapDlg::Show(EMapShowAction action) {
    switch (action) {
    case EMapShowAction::None:
        break;
    case EMapShowAction::Hide:
        hide();
        break;
    case EMapShowAction::Show:
        show();
        break;
    case EMapShowAction::ShowNormal:
        showNormal();
        break;
    case EMapShowAction::ShowMinimized:
        showMinimized();
        break;
    case EMapShowAction::ShowMaximized:
        showMaximized();
        break;
    }
}

void CWvWMapDlg::RenderMap() {
    canvas_ = state_.UsesSepia() ? backgrounds_.Sepia() : backgrounds_.Colour();
    const bool drawsPosition = state_.position && deps_.positionLink;
    if (layers_ || drawsPosition) {
        QPainter painter(&canvas_);
        QFont font("Arial");
        font.setPointSize(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setBackgroundMode(Qt::TransparentMode);
        for (const EMapDrawStep step : state_.DrawSteps()) {
            if (step == EMapDrawStep::PersonalPosition) {
                DrawPersonalPosition(painter);
            } else if (layers_) {
                painter.save();
                layers_->PaintStep(painter, step, state_);
                painter.restore();
            }
        }
    }
    if (deps_.report) {
        deps_.report(report::kMapChanged, 0);
    }
}

void CWvWMapDlg::DrawPersonalPosition(QPainter& painter) {
    if (!deps_.positionLink) {
        return;
    }
    std::optional<CCanvasPoint> point;
    if (deps_.positionLink->CopyBlock(block_)) {
        if (const std::optional<CLinkPosition> position = CPositionBlock::Read(block_)) {
            point = positionTable_.ToCanvas(*position);
        }
    }
    const CTrailPass pass = trail_->Pass(point);
    if (!pass.current) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(Circle(*pass.current, kPositionRadius));
    for (const CTrailDot& dot : pass.dots) {
        painter.setBrush(QColor(dot.grey, dot.grey, dot.grey));
        painter.drawEllipse(Circle(dot.point, kTrailRadius));
    }
    // The current position stays on top of the trail.
    painter.setBrush(Qt::white);
    painter.drawEllipse(Circle(*pass.current, kPositionRadius));
    painter.restore();
}

void CWvWMapDlg::ToggleShown() {
    if (isMinimized()) {
        showNormal();
    } else if (isVisible()) {
        hide();
    } else {
        if (IsNormalState()) {
            resize(CMapSizing::kClientWidth, CMapSizing::kClientHeight);
        }
        show();
    }
}

void CWvWMapDlg::RestorePosition(const IProfile& profile) {
    const int y = profile.GetInt(kScreenSection, kMapYKey, -1);
    if (y >= 0) {
        move(profile.GetInt(kScreenSection, kMapXKey, 0), y);
    }
}

void CWvWMapDlg::StorePosition(IProfile& profile) const {
    // Maximised or minimised, the place to come back to is the normal one.
    const QPoint at = IsNormalState() || !positionKnown_ ? pos() : normalPosition_;
    profile.SetInt(kScreenSection, kMapXKey, at.x());
    profile.SetInt(kScreenSection, kMapYKey, at.y());
}

std::optional<CCanvasPoint> CWvWMapDlg::CanvasPointAt(QPoint client) const {
    return CMapCanvas::ClientToCanvas(client.x(), client.y(), width(), height());
}

bool CWvWMapDlg::IsNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void CWvWMapDlg::UpdateFrame() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const int frameWidth = std::max(0, frame.width());
    const int frameHeight = std::max(0, frame.height());
    if (frameWidth != sizing_.FrameWidth() || frameHeight != sizing_.FrameHeight()) {
        sizing_ = CMapSizing(frameWidth, frameHeight);
    }
    setMinimumSize(CMapSizing::kMinClientWidth, CMapSizing::kMinClientHeight);
    setMaximumSize(CMapSizing::kMaxWindowWidth - frameWidth,
                   CMapSizing::kMaxWindowHeight - frameHeight);
}

void CWvWMapDlg::paintEvent(QPaintEvent* /*event*/) {
    RenderMap();
    const CCanvasRect& shown = CMapCanvas::kShownRegion;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), canvas_, QRect(shown.left, shown.top, shown.Width(), shown.Height()));
}

void CWvWMapDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateFrame();
    const QRect now = geometry();
    if (!correcting_ && lastGeometry_.isValid() && isVisible() && IsNormalState()) {
        const auto windowRect = [](const QRect& client, const CMapSizing& sizing) {
            return CWindowRect{client.left(), client.top(),
                               client.left() + client.width() + sizing.FrameWidth(),
                               client.top() + client.height() + sizing.FrameHeight()};
        };
        const CWindowRect before = windowRect(lastGeometry_, sizing_);
        const CWindowRect after = windowRect(now, sizing_);
        if (const std::optional<ESizingEdge> edge = CMapSizing::EdgeOfChange(before, after)) {
            const CWindowRect corrected = sizing_.Correct(*edge, after);
            if (corrected != after) {
                // Corrected before anything is painted at the dragged size.
                correcting_ = true;
                setGeometry(corrected.left, corrected.top, corrected.Width() - sizing_.FrameWidth(),
                            corrected.Height() - sizing_.FrameHeight());
                correcting_ = false;
            }
        }
    }
    lastGeometry_ = geometry();
    update();
}

void CWvWMapDlg::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (IsNormalState()) {
        normalPosition_ = pos();
        positionKnown_ = true;
    }
    if (!correcting_ && isVisible() && size() == lastGeometry_.size()) {
        lastGeometry_ = geometry();
    }
}

void CWvWMapDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateFrame();
    lastGeometry_ = geometry();
}

void CWvWMapDlg::closeEvent(QCloseEvent* event) {
    // The dashboard's map button brings it back; it goes with the dashboard.
    event->ignore();
    hide();
}

void CWvWMapDlg::mouseMoveEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
    QWidget::mouseMoveEvent(event);
}

void CWvWMapDlg::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        update();
    }
    QWidget::mousePressEvent(event);
}

void CWvWMapDlg::mouseReleaseEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace velmora
