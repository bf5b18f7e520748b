/*
 * Lays a popup out from fixed pixel offsets and the measured heights of its texts: callers measure
 * each text in TextWidth's width and pass the heights to the constructor. Height, Item and Panel
 * then all derive from the stored width and heights. Only the message and the last line grow the
 * popup; the tag and name have fixed tops.
 */
#include "core/popups/PopupLayout.h"

#include <algorithm>

namespace velmora {

namespace {
// Fixed parts of the height: what lies above the message (72), the gap
// between message and last line (5) and the margin below it (10).
constexpr int kMessageTop = 72;
constexpr int kLastLineGap = 5;
constexpr int kBottomMargin = 10;
constexpr int kTagTop = 28;
constexpr int kNameTop = 42;
constexpr int kTextLeft = 45;
constexpr int kRightMargin = 10;
constexpr int kMessageLeft = 10;
constexpr int kLastLineLeftFromRight = 71;
constexpr int kLastLineRightFromRight = 15;
constexpr CPopupRect kPicture{12, 32, 44, 64};
constexpr int kCloseLeftFromRight = 19;
constexpr int kCloseRightFromRight = 6;
constexpr int kCloseTop = 6;
constexpr int kCloseBottom = 19;
} // namespace

CPopupLayout::CPopupLayout(int width, const CPopupTextHeights& heights)
    : width_(width), heights_(heights) {}

int CPopupLayout::Height() const {
    return kMessageTop + heights_.message + kLastLineGap + heights_.lastLine + kBottomMargin;
}

int CPopupLayout::TextWidth(EPopupItem item, int width) {
    switch (item) {
    case EPopupItem::Tag:
    case EPopupItem::Name:
        // For kWidth 170, the tag and name get 115 and the message 150; the last line gets 56 at
        // any width.
        return width - kRightMargin - kTextLeft;
    case EPopupItem::Message:
        return width - kRightMargin - kMessageLeft;
    case EPopupItem::LastLine:
        return kLastLineLeftFromRight - kLastLineRightFromRight;
    default:
        return 0;
    }
}

int CPopupLayout::LastLineWidth(int width, int widestWord) {
    const int usual = TextWidth(EPopupItem::LastLine, width);
    // The max keeps the upper bound at least as large as the lower one, which std::clamp requires
    // for narrow widths. At width 170, words of 30, 80 and 200 give 56, 80 and 145.
    const int widest = std::max(width - kLastLineRightFromRight - kMessageLeft, usual);
    return std::clamp(widestWord, usual, widest);
}

CPopupRect CPopupLayout::Item(EPopupItem item) const {
    const int w = width_;
    switch (item) {
    case EPopupItem::Caption:
        return {kPanelInset, 0, w - kPanelInset, kCaptionHeight};
    case EPopupItem::Close:
        return {w - kCloseLeftFromRight, kCloseTop, w - kCloseRightFromRight, kCloseBottom};
    case EPopupItem::Picture:
        return kPicture;
    case EPopupItem::Tag:
        return {kTextLeft, kTagTop, w - kRightMargin, kTagTop + heights_.tag};
    case EPopupItem::Name:
        return {kTextLeft, kNameTop, w - kRightMargin, kNameTop + heights_.name};
    case EPopupItem::Message:
        return {kMessageLeft, kMessageTop, w - kRightMargin, kMessageTop + heights_.message};
    case EPopupItem::LastLine: {
        const int top = kMessageTop + heights_.message + kLastLineGap;
        const int right = w - kLastLineRightFromRight;
        // The right edge stays at w - 15; a wider last line extends to the left.
        return {right - LastLineWidth(w, heights_.lastLineWidestWord), top, right,
                top + heights_.lastLine};
    }
    }
    return {};
}

CPopupRect CPopupLayout::Panel() const {
    return {kPanelInset, kCaptionHeight, width_ - kPanelInset, Height() - kPanelInset};
}

} // namespace velmora
