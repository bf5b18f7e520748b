#pragma once

#include <QString>

#include <gtest/gtest.h>

class QDialog;

#include <functional>
#include <ostream>

// Readable QStrings in test messages.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace velmora::test {

// The one QApplication of a window test program, on the offscreen platform.
void EnsureApp();
// Runs pending events until done() holds or a generous bound of rounds has
// passed (a safety net against a hang, not a timing check).
bool ProcessEventsUntil(const std::function<bool()>& done);
// Answers the next modal dialog that opens: act on it, then it is closed.
void OnNextModalDialog(const std::function<void(QDialog&)>& act);

// A test whose fixture may hold widgets: the application exists first.
class CUiTest : public ::testing::Test {
protected:
    CUiTest() { EnsureApp(); }
};

} // namespace velmora::test
