#pragma once

namespace velmora {

class CKorvaneDlg;

// The dashboard as the program's main window: a normal top-level window run
// by the application's event loop, so the map, siege and keyboard display
// windows beside it take input. Only a real question (a message box, the
// options) is modal.
class CMainWindowLoop {
public:
    // Shows the dashboard and runs the event loop until it has closed; a loop
    // ended otherwise (the session ends) closes the dashboard first, so its
    // places and settings are stored. The loop's exit code.
    static int Run(CKorvaneDlg& dashboard);
};

} // namespace velmora
