/*
 * Builds the menu bar with its four menus and seven command actions, each emitting Triggered with
 * its command, and keeps the actions in an array indexed by the command's enum value. Menus start
 * with empty titles and ShowTexts sets every text, so the constructor calls it last and a language
 * change can call it again. Keys gives each command's shortcut, and AddCloseKey reuses that key on
 * another window to close it.
 */
#include "ui/dashboard/DashboardMenu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace velmora {

namespace {

int Index(CDashboardMenu::ECommand command) {
    // The enum's values run 0..6 in declaration order, matching kCommandCount, so this is the
    // command's slot in actions_.
    return static_cast<int>(command);
}

} // namespace

CDashboardMenu::CDashboardMenu(QWidget& window) : QObject(&window), bar_(new QMenuBar(&window)) {
    bar_->setObjectName("menuBar");
    file_ = AddMenu("fileMenu");
    view_ = AddMenu("viewMenu");
    tools_ = AddMenu("toolsMenu");
    help_ = AddMenu("helpMenu");
    AddAction(*file_, ECommand::Quit, "quitAction");
    AddAction(*view_, ECommand::MapWindow, "mapAction");
    AddAction(*view_, ECommand::SiegeWindow, "siegeAction");
    AddAction(*view_, ECommand::Rankings, "rankingsAction");
    AddAction(*tools_, ECommand::Tracking, "trackingAction");
    tools_->addSeparator();
    AddAction(*tools_, ECommand::Options, "optionsAction");
    AddAction(*help_, ECommand::About, "aboutAction");
    // Quit and About also stay in the window's context menu.
    window.addAction(Action(ECommand::About));
    window.addAction(Action(ECommand::Quit));
    ShowTexts();
}

QMenu* CDashboardMenu::AddMenu(const char* name) {
    QMenu* menu = bar_->addMenu(QString());
    menu->setObjectName(name);
    return menu;
}

QAction* CDashboardMenu::AddAction(QMenu& menu, ECommand command, const char* name) {
    // Owned by the menu's parent widget rather than the menu; the menu only lists it.
    auto* action = new QAction(menu.parentWidget());
    action->setObjectName(name);
    action->setShortcut(Keys(command));
    // Quit ends the program only from the dashboard itself; the others reach
    // every window, so the key that opened a window also closes it.
    action->setShortcutContext(command == ECommand::Quit ? Qt::WindowShortcut
                                                         : Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, [this, command] { emit Triggered(command); });
    menu.addAction(action);
    // Each command is added once; Action returns null for a command never added, since actions_
    // starts zeroed.
    actions_[static_cast<std::size_t>(Index(command))] = action;
    return action;
}

QAction* CDashboardMenu::Action(ECommand command) const {
    return actions_[static_cast<std::size_t>(Index(command))];
}

QKeySequence CDashboardMenu::Keys(ECommand command) {
    switch (command) {
    case ECommand::Quit:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case ECommand::MapWindow:
        return QKeySequence(Qt::CTRL | Qt::Key_M);
    case ECommand::SiegeWindow:
        return QKeySequence(Qt::CTRL | Qt::Key_T);
    case ECommand::Rankings:
        return QKeySequence(Qt::CTRL | Qt::Key_R);
    case ECommand::Tracking:
        return QKeySequence(Qt::CTRL | Qt::Key_Space);
    case ECommand::Options:
        return QKeySequence(Qt::CTRL | Qt::Key_Comma);
    case ECommand::About:
        // About has no key; the empty sequence leaves its action without a shortcut.
        return {};
    }
    // Reached only for a value outside the enum.
    return {};
}

void CDashboardMenu::AddCloseKey(QWidget& window, ECommand command) {
    auto* close = new QAction(&window);
    close->setShortcut(Keys(command));
    // Scoped to window, unlike the application-wide menu actions, so it fires only while that
    // window is active.
    close->setShortcutContext(Qt::WindowShortcut);
    QWidget* target = &window;
    // window is the connection's context, so the lambda is no longer called once the window is
    // destroyed; a dialog is rejected rather than closed so it finishes with a rejected result.
    connect(close, &QAction::triggered, &window, [target] {
        if (auto* dialog = qobject_cast<QDialog*>(target)) {
            dialog->reject();
        } else {
            target->close();
        }
    });
    window.addAction(close);
}

void CDashboardMenu::ShowTexts() {
    file_->setTitle(tr("&File"));
    view_->setTitle(tr("&View"));
    tools_->setTitle(tr("&Tools"));
    help_->setTitle(tr("&Help"));
    Action(ECommand::Quit)->setText(tr("&Quit"));
    Action(ECommand::MapWindow)->setText(tr("&Map Window"));
    Action(ECommand::SiegeWindow)->setText(tr("&Siege Refresh Timer"));
    Action(ECommand::Rankings)->setText(tr("&Rankings"));
    Action(ECommand::Tracking)->setText(tr("&Tracking On/Off"));
    Action(ECommand::Options)->setText(tr("&Options ..."));
    Action(ECommand::About)->setText(tr("&About Velmora ..."));
}

} // namespace velmora
