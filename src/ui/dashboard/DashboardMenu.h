#pragma once

#include <QKeySequence>
#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velmora {

// The dashboard's menu bar (File, View, Tools, Help) and the keys of its
// commands. The keys work from every window of the program, so a window a
// command opened closes again with the same key.
class CDashboardMenu : public QObject {
    Q_OBJECT
public:
    enum class ECommand { Quit, MapWindow, SiegeWindow, Rankings, Tracking, Options, About };
    static constexpr int kCommandCount = 7;

    // The bar and its actions belong to window; nothing is placed yet.
    explicit CDashboardMenu(QWidget& window);

    QMenuBar* Bar() const { return bar_; }
    QAction* Action(ECommand command) const;
    // Menu titles and entries in the current language.
    void ShowTexts();

    static QKeySequence Keys(ECommand command);
    // The command's key closes window (a dialog is rejected): the key that
    // opened it also takes it away.
    static void AddCloseKey(QWidget& window, ECommand command);

signals:
    void Triggered(ECommand command);

private:
    QMenu* AddMenu(const char* name);
    QAction* AddAction(QMenu& menu, ECommand command, const char* name);

    QMenuBar* bar_ = nullptr;
    QMenu* file_ = nullptr;
    QMenu* view_ = nullptr;
    QMenu* tools_ = nullptr;
    QMenu* help_ = nullptr;
    std::array<QAction*, kCommandCount> actions_{};
};

} // namespace velmora
