/*
 * Checks how CDesktopNotice::FromPopup turns the texts of a popup and its display seconds into a
 * desktop notification's summary, body and timeout.
 */
#include "core/popups/DesktopNotice.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The tag becomes the summary, and name, message and last line are joined by newlines into the
// body, leaving out empty ones. Without a tag, the message moves up to the summary. Seconds become
// milliseconds, so 5 gives 5000.
TEST(DesktopNoticeTest, ThePopupsTextsAsSummaryAndBody) {
    struct CCase {
        const char* name;
        CPopupContent content;
        int seconds;
        CDesktopNotice notice;
    };
    auto content = [](std::u16string tag, std::u16string name, std::u16string message,
                      std::u16string last) {
        CPopupContent c;
        c.tag = std::move(tag);
        c.name = std::move(name);
        c.message = std::move(message);
        c.lastLine = std::move(last);
        return c;
    };
    const CCase cases[] = {
        {"every line",
         content(u"[TAG]", u"Guild", u"Tower captured", u"Blue Borderlands"),
         5,
         {u"[TAG]", u"Guild\nTower captured\nBlue Borderlands", 5000}},
        {"no name", content(u"[TAG]", u"", u"Camp lost", u""), 1, {u"[TAG]", u"Camp lost", 1000}},
        {"no tag",
         content(u"", u"", u"New version 2.0", u"Download"),
         0,
         {u"New version 2.0", u"Download", 0}},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CDesktopNotice::FromPopup(c.content, c.seconds), c.notice) << c.name;
    }
}

} // namespace
} // namespace velmora
