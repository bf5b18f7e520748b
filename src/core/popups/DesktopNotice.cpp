/*
 * Builds a desktop notice from popup content. The tag, or the message when there is no tag,
 * becomes the summary, and the remaining non-empty lines become the body, one per line.
 */
#include "core/popups/DesktopNotice.h"

namespace velmora {

namespace {
constexpr int kMsPerSecond = 1000;
} // namespace

CDesktopNotice CDesktopNotice::FromPopup(const CPopupContent& content, int durationSeconds) {
    CDesktopNotice notice;
    notice.summary = content.tag.empty() ? content.message : content.tag;
    for (const std::u16string* line : {&content.name, &content.message, &content.lastLine}) {
        if (line->empty() || (content.tag.empty() && line == &content.message)) {
            continue;
        }
        if (!notice.body.empty()) {
            notice.body += u'\n';
        }
        notice.body += *line;
    }
    // Zero or negative durations give 0; 5 seconds gives 5000.
    notice.timeoutMs = durationSeconds > 0 ? durationSeconds * kMsPerSecond : 0;
    return notice;
}

} // namespace velmora
