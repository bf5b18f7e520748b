/*
 * Implements the map window: it keeps one canvas image of the whole map, redraws only what changed
 * on each render, and shows the visible part of that canvas scaled to the window. RenderMap asks
 * the layer painter to prepare and reads the personal position into a trail pass. It then works
 * out a dirty region from both, compared with what the last render recorded, repaints that region
 * from the chosen background, and runs every draw step of the map type in order. The position is
 * drawn here and the rest by the painter. Tooltips, window sizing with edge correction, and saving
 * and restoring the window's place in the profile all use the same canvas-to-client mapping.
 */
#include "ui/map/WvWMapDlg.h"

#include "core/map/MapCanvas.h"
#include "core/map/MapTooltip.h"
#include "core/messages/MessageCodes.h"
#include "core/settings/Profile.h"
#include "platform/CoreTexts.h"
#include "ui/QtText.h"
#include "ui/map/MapLayerPainter.h"
#include "ui/map/MapPainter.h"
#include "ui/map/ToolTipMarkup.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace velmora {

namespace {

constexpr std::u16string_view kScreenSection = u"Screen";
constexpr std::u16string_view kMapXKey = u"MapX";
constexpr std::u16string_view kMapYKey = u"MapY";

// The tooltip's values from the time since the last change on are durations.
constexpr std::size_t kFirstDurationRow = 4;

// Room for the window frame and title bar before the frame is known.
constexpr int kFrameAllowanceX = 16;
constexpr int kFrameAllowanceY = 40;

// Radius of the current-position mark and of each trail dot, in canvas pixels.
constexpr int kPositionRadius = 4;
constexpr int kTrailRadius = 3;
// Everything a mark of the position may touch around its centre.
constexpr int kPositionReach = kPositionRadius + 2;
// A render that would draw more than this share of the canvas again draws
// all of it: cheaper than clipping that much.
constexpr double kMostOfTheCanvas = 0.4;

// A square of side 2 * radius around the centre: centre (100, 50) with radius 4 gives (96, 46), 8
// by 8. Reach, with radius 6, gives (94, 44), 12 by 12, which leaves room for the antialiased pen.
QRect Circle(const CCanvasPoint& centre, int radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

QRect Reach(const CCanvasPoint& centre) {
    return Circle(centre, kPositionReach);
}

QRect CanvasRect() {
    return {0, 0, CMapCanvas::kWidth, CMapCanvas::kHeight};
}

// Adds up the areas of the region's rectangles; a QRegion's rectangles do not overlap, so nothing
// is counted twice.
std::int64_t Area(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& rect : region) {
        area += static_cast<std::int64_t>(rect.width()) * rect.height();
    }
    return area;
}

} // namespace

CWvWMapDlg::CWvWMapDlg(CMapWindowDeps deps, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      deps_(std::move(deps)), backgrounds_(deps_.dataDirectory) {
    // With no injected clock, the window's own system clock serves both the trail and the painter.
    const IClock& clock = deps_.clock ? *deps_.clock : systemClock_;
    trail_ = std::make_unique<CPositionTrail>(clock);
    // Without objectives or a match there is no built-in painter, and renders show only the
    // background and the position until SetLayerPainter supplies one.
    if (deps_.objectives && deps_.match) {
        matchPainter_ = std::make_unique<CMapPainter>(*deps_.objectives, *deps_.match, clock);
        matchPainter_->SetDateWords(&dateWords_);
        layers_ = matchPainter_.get();
    }
    initialTitle_ = tr(kInitialTitle);
    setWindowTitle(initialTitle_);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every paint covers the whole client area: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    backgrounds_.Load();
    // The canvas starts out as a copy of the colour background.
    canvas_ = backgrounds_.Colour();
    // UpdateFrame sets the minimum and maximum client sizes, which the resize below must respect.
    UpdateFrame();
    resize(CMapSizing::kClientWidth, CMapSizing::kClientHeight);
}

CWvWMapDlg::~CWvWMapDlg() = default;

void CWvWMapDlg::SetLanguage(int language) {
    dateWords_.SetLanguage(language);
}

void CWvWMapDlg::changeEvent(QEvent* event) {
    // The title is retranslated only while it is still the initial one; a title set since then
    // stays.
    if (event->type() == QEvent::LanguageChange && windowTitle() == initialTitle_) {
        initialTitle_ = tr(kInitialTitle);
        setWindowTitle(initialTitle_);
    }
    QWidget::changeEvent(event);
}

void CWvWMapDlg::OnCommand(int command, int value) {
    switch (command) {
    // A refresh changes no setting and only renders again; commands not listed here return without
    // rendering.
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

void CWvWMapDlg::SetLayerPainter(IMapLayerPainter* painter) {
    layers_ = painter;
    // Forgetting the last render makes the next one redraw the whole canvas, since the new
    // painter's picture may differ anywhere.
    rendered_ = false;
}

void CWvWMapDlg::RenderMap() {
    const QImage& background = state_.UsesSepia() ? backgrounds_.Sepia() : backgrounds_.Colour();
    // Without a painter only the background and the position change.
    std::optional<std::vector<CCanvasRect>> changed = std::vector<CCanvasRect>{};
    if (layers_) {
        // No value from the painter means it cannot tell, which ChangedRegion turns into the whole
        // canvas.
        changed = layers_->Prepare(state_);
    }
    const CTrailPass pass = PersonalPosition();
    QRegion dirty = ChangedRegion(changed, pass, background);
    const bool full = dirty == QRegion(CanvasRect());
    if (!dirty.isEmpty()) {
        // The whole canvas starts again from a copy of the background. A partial render copies the
        // background only into the dirty rectangles and clips every step to them.
        if (full) {
            canvas_ = background;
        }
        // Drawing detaches the canvas from the copies handed out before.
        QPainter painter(&canvas_);
        if (!full) {
            painter.setClipRegion(dirty);
            for (const QRect& rect : dirty) {
                painter.drawImage(rect.topLeft(), background, rect);
            }
        }
        // Every step starts from this font and pen. The painter's state is saved and restored
        // around each layer step, so one step's changes do not reach the next.
        QFont font("Arial");
        font.setPointSize(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setBackgroundMode(Qt::TransparentMode);
        for (const EMapDrawStep step : state_.DrawSteps()) {
            if (step == EMapDrawStep::PersonalPosition) {
                DrawPersonalPosition(painter, pass);
            } else if (layers_) {
                painter.save();
                layers_->PaintStep(painter, step, state_);
                painter.restore();
            }
        }
    }
    // What this render was made from is recorded, so the next ChangedRegion can compare state,
    // background and position against it.
    rendered_ = true;
    renderedState_ = state_;
    renderedBackground_ = background.cacheKey();
    renderedPass_ = pass;
    lastRendered_ = dirty;
    // A hidden window is not repainted, but its canvas stays current for the next show.
    if (isVisible() && !dirty.isEmpty()) {
        update(ClientRegion(dirty));
    }
    // The dashboard is told after every render, even one that changed nothing.
    if (deps_.report) {
        deps_.report(report::kMapChanged, 0);
    }
}

QRegion CWvWMapDlg::ChangedRegion(const std::optional<std::vector<CCanvasRect>>& layers,
                                  const CTrailPass& pass, const QImage& background) const {
    const QRegion everything(CanvasRect());
    // Gives the whole canvas when there has been no render yet, when the painter cannot tell, when
    // a setting changed, or when the background is another image (colour versus sepia).
    if (!rendered_ || !layers || !(renderedState_ == state_) ||
        renderedBackground_ != background.cacheKey()) {
        return everything;
    }
    QRegion dirty;
    for (const CCanvasRect& rect : *layers) {
        dirty += QRect(rect.left, rect.top, rect.Width(), rect.Height());
    }
    // When the position moved, both the old and the new marks and trail dots are redrawn: the old
    // ones must be covered by background and the new ones drawn.
    if (!(pass == renderedPass_)) {
        for (const CTrailPass* trail : {&renderedPass_, &pass}) {
            if (trail->current) {
                dirty += Reach(*trail->current);
            }
            for (const CTrailDot& dot : trail->dots) {
                dirty += Reach(dot.point);
            }
        }
    }
    dirty &= everything;
    // Past 40 percent of the canvas, a full render is done instead. The dirty area must be
    // strictly larger, so exactly 40 percent still renders partially.
    if (static_cast<double>(Area(dirty)) > kMostOfTheCanvas * Area(everything)) {
        return everything;
    }
    return dirty;
}

QRegion CWvWMapDlg::ClientRegion(const QRegion& canvas) const {
    // Scales canvas coordinates inside the shown region to the window's client size.
    const CCanvasRect& shown = CMapCanvas::kShownRegion;
    QRegion client;
    for (const QRect& rect : canvas) {
        // Outward to whole client pixels, one more for the smoothing.
        const auto toX = [&](int x, bool up) {
            // Left and top edges round down and the exclusive right and bottom edges round up, so
            // the client rectangle covers every pixel the canvas rectangle touches. With the shown
            // region 800 wide and the window 400 wide, canvas x shown.left + 101 maps to 50 going
            // down and to 51 going up.
            const std::int64_t scaled = static_cast<std::int64_t>(x - shown.left) * width();
            return static_cast<int>(up ? (scaled + shown.Width() - 1) / shown.Width()
                                       : scaled / shown.Width());
        };
        const auto toY = [&](int y, bool up) {
            const std::int64_t scaled = static_cast<std::int64_t>(y - shown.top) * height();
            return static_cast<int>(up ? (scaled + shown.Height() - 1) / shown.Height()
                                       : scaled / shown.Height());
        };
        const QRect mapped(
            QPoint(toX(rect.left(), false) - 1, toY(rect.top(), false) - 1),
            QPoint(toX(rect.right() + 1, true) + 1, toY(rect.bottom() + 1, true) + 1));
        // Clipped to the window, so the extra outward pixel stays inside the client area.
        client += mapped.intersected(this->rect());
    }
    return client;
}

CTrailPass CWvWMapDlg::PersonalPosition() {
    // There is no pass, and so no mark, when the position setting is off or there is no position
    // link.
    if (!state_.position || !deps_.positionLink) {
        return {};
    }
    std::optional<CCanvasPoint> point;
    // A failed read hands the trail no point, but the trail is still asked for a pass.
    if (const auto reading = positionReader_.Read(*deps_.positionLink, positionTable_)) {
        point = reading->canvas;
    }
    return trail_->Pass(point);
}

void CWvWMapDlg::DrawPersonalPosition(QPainter& painter, const CTrailPass& pass) const {
    if (!pass.current) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(Circle(*pass.current, kPositionRadius));
    for (const CTrailDot& dot : pass.dots) {
        // Each dot is filled with its own grey level and has the same black outline.
        painter.setBrush(QColor(dot.grey, dot.grey, dot.grey));
        painter.drawEllipse(Circle(dot.point, kTrailRadius));
    }
    // The current position stays on top of the trail.
    painter.setBrush(Qt::white);
    painter.drawEllipse(Circle(*pass.current, kPositionRadius));
    painter.restore();
}

int CWvWMapDlg::OnToolHitTest(QPoint client, QString* text) const {
    if (!deps_.objectives) {
        return CMapTooltip::kNone;
    }
    // Client points that map to no canvas point give no target.
    const std::optional<CCanvasPoint> point = CanvasPointAt(client);
    if (!point) {
        return CMapTooltip::kNone;
    }
    const int id = CMapTooltip::Target(*deps_.objectives, *point);
    if (id != CMapTooltip::kNone && text) {
        const IClock& clock = deps_.clock ? *deps_.clock : systemClock_;
        const CWvWObjective& objective = (*deps_.objectives)[static_cast<std::size_t>(id)];
        CMapTooltip::Values values = CMapTooltip::ValuesOf(objective, clock.Now());
        // The times held and since the last change say "days" in the current language.
        for (std::size_t row = kFirstDurationRow; row < values.size(); ++row) {
            values[row] = CCoreTexts::TranslateU16(values[row]);
        }
        *text = CToolTipMarkup::ToRichText(ToQt(CMapTooltip::Markup(values)));
    }
    // The id is returned even when no text was asked for.
    return id;
}

bool CWvWMapDlg::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    const int id = OnToolHitTest(help->pos(), &text);
    // Any open tooltip is hidden when the point has no objective or the markup gave no text.
    if (id == CMapTooltip::kNone || text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tooltip stays while the mouse is on the objective's square.
    const CWvWObjective& objective = (*deps_.objectives)[static_cast<std::size_t>(id)];
    constexpr int half = CMapTooltip::kSquare / 2;
    // The objective's square lies in canvas coordinates around its x and y and is mapped to the
    // client; its bounding rectangle is the area the tooltip stays up for.
    const QRegion square = ClientRegion(QRegion(objective.x - half, objective.y - half,
                                                CMapTooltip::kSquare, CMapTooltip::kSquare));
    QToolTip::showText(help->globalPos(), text, this, square.boundingRect());
    return true;
}

void CWvWMapDlg::ToggleShown() {
    // A window shown in any state but minimised is hidden. A minimised one is restored, and a
    // hidden one in normal state is first fitted to its screen's available area.
    if (isVisible() && !isMinimized()) {
        hide();
        return;
    }
    if (isMinimized()) {
        showNormal();
    } else {
        if (IsNormalState()) {
            FitInto(screen()->availableGeometry());
        }
        show();
    }
    // In both showing cases the window is raised and activated.
    raise();
    activateWindow();
}

void CWvWMapDlg::FitInto(const QRect& available) {
    // Before the first show the frame is not known yet: room for a usual one.
    const int frameWidth = std::max(sizing_.FrameWidth(), kFrameAllowanceX);
    const int frameHeight = std::max(sizing_.FrameHeight(), kFrameAllowanceY);
    const auto [width, height] =
        CMapSizing(frameWidth, frameHeight).FittingWindow(available.width(), available.height());
    // FittingWindow works in whole-window sizes, so the frame is taken off again to get the client
    // size.
    resize(width - frameWidth, height - frameHeight);
    // Never placed yet: the window manager chooses the place.
    if (!testAttribute(Qt::WA_Moved)) {
        return;
    }
    // The whole window inside the area where it fits; its top left corner at
    // least.
    const int x = std::max(available.left(), std::min(pos().x(), available.right() + 1 - width));
    const int y = std::max(available.top(), std::min(pos().y(), available.bottom() + 1 - height));
    move(x, y);
}

void CWvWMapDlg::RestorePosition(const IProfile& profile, const std::vector<CScreenArea>& screens) {
    // A stored place off every screen (another monitor, a damaged profile)
    // leaves the window at its default place.
    const int x = profile.GetInt(kScreenSection, kMapXKey, 0);
    // The y key defaults to -1, so a profile with no stored place leaves the window where it is.
    const int y = profile.GetInt(kScreenSection, kMapYKey, -1);
    if (y >= 0 && CWindowPlacement::IsOnAScreen(x, y, width(), height(), screens)) {
        move(x, y);
    }
}

void CWvWMapDlg::StorePosition(IProfile& profile) const {
    // Maximised or minimised, the place to come back to is the normal one.
    const QPoint at = IsNormalState() || !positionKnown_ ? pos() : normalPosition_;
    profile.SetInt(kScreenSection, kMapXKey, at.x());
    profile.SetInt(kScreenSection, kMapYKey, at.y());
}

std::optional<CCanvasPoint> CWvWMapDlg::CanvasPointAt(QPoint client) const {
    // Uses the current client size, so the mapping follows every resize.
    return CMapCanvas::ClientToCanvas(client.x(), client.y(), width(), height());
}

bool CWvWMapDlg::IsNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void CWvWMapDlg::UpdateFrame() {
    // The frame is what the window's outer geometry adds to the client area; negative values are
    // clamped to zero.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int frameWidth = std::max(0, frame.width());
    const int frameHeight = std::max(0, frame.height());
    if (frameWidth != sizing_.FrameWidth() || frameHeight != sizing_.FrameHeight()) {
        // sizing_ is rebuilt only when the frame has changed.
        sizing_ = CMapSizing(frameWidth, frameHeight);
    }
    setMinimumSize(CMapSizing::kMinClientWidth, CMapSizing::kMinClientHeight);
    // The largest client size is the largest window size minus the frame.
    setMaximumSize(CMapSizing::kMaxWindowWidth - frameWidth,
                   CMapSizing::kMaxWindowHeight - frameHeight);
}

void CWvWMapDlg::paintEvent(QPaintEvent* /*event*/) {
    // The canvas is drawn by the renders; a paint shows it (the first one
    // renders it when no render came before).
    if (!rendered_) {
        RenderMap();
    }
    const CCanvasRect& shown = CMapCanvas::kShownRegion;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the shown part of the canvas is drawn, scaled to the whole client area with smooth
    // filtering.
    painter.drawImage(rect(), canvas_, QRect(shown.left, shown.top, shown.Width(), shown.Height()));
}

void CWvWMapDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateFrame();
    const QRect now = geometry();
    // Correction applies only to a resize in normal state of a visible window that has a previous
    // geometry to compare with, and never to the resize the correction itself causes.
    if (!correcting_ && lastGeometry_.isValid() && isVisible() && IsNormalState()) {
        const auto windowRect = [](const QRect& client, const CMapSizing& sizing) {
            return CWindowRect{client.left(), client.top(),
                               client.left() + client.width() + sizing.FrameWidth(),
                               client.top() + client.height() + sizing.FrameHeight()};
        };
        const CWindowRect before = windowRect(lastGeometry_, sizing_);
        const CWindowRect after = windowRect(now, sizing_);
        // EdgeOfChange tells which edge was dragged. Correct gives the window rectangle the sizing
        // allows for that edge, and only a different result is applied.
        if (const std::optional<ESizingEdge> edge = CMapSizing::EdgeOfChange(before, after)) {
            const CWindowRect corrected = sizing_.Correct(*edge, after);
            if (corrected != after) {
                // Corrected before anything is painted at the dragged size.
                correcting_ = true;
                // Converted back from window size to client size for setGeometry.
                setGeometry(corrected.left, corrected.top, corrected.Width() - sizing_.FrameWidth(),
                            corrected.Height() - sizing_.FrameHeight());
                correcting_ = false;
            }
        }
    }
    // Recorded after any correction, as the baseline for the next resize.
    lastGeometry_ = geometry();
    update();
}

void CWvWMapDlg::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (IsNormalState()) {
        // Only places in normal state are remembered, for StorePosition.
        normalPosition_ = pos();
        positionKnown_ = true;
    }
    // A pure move keeps lastGeometry_ current, so the next resize's comparison sees only the size
    // change and not the move.
    if (!correcting_ && isVisible() && size() == lastGeometry_.size()) {
        lastGeometry_ = geometry();
    }
}

void CWvWMapDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateFrame();
    // The frame is known once the window is shown, and this geometry becomes the first baseline
    // for edge correction.
    lastGeometry_ = geometry();
}

void CWvWMapDlg::closeEvent(QCloseEvent* event) {
    // The dashboard's map button brings it back; it goes with the dashboard.
    event->ignore();
    hide();
}

void CWvWMapDlg::mouseMoveEvent(QMouseEvent* event) {
    // lastMouse_ holds the latest pointer position in client coordinates; mouse tracking is on, so
    // moves arrive even with no button held.
    lastMouse_ = event->position().toPoint();
    QWidget::mouseMoveEvent(event);
}

void CWvWMapDlg::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A left press or release repaints the whole client area.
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
