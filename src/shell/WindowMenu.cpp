/*
 * Rebuilds the window entries of a menu from the current state of the area, recognising its own
 * earlier entries by their object name.
 */
#include "shell/WindowMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace fluvix {

namespace {

constexpr const char* ListedWindow = "ListedWindow";

} // namespace

void ListOpenWindows(QMenu& Menu, QMdiArea& Area) {
    // actions() returns a list of its own, so removing items from the menu does not disturb the
    // loop.
    for (QAction* Item : Menu.actions()) {
        if (Item->objectName() == ListedWindow) {
            Menu.removeAction(Item);
            // Deletion waits for the event loop, in case this item's own signal is still being
            // handled.
            Item->deleteLater();
        }
    }
    QMdiSubWindow* Front = Area.activeSubWindow();
    for (QMdiSubWindow* Frame : Area.subWindowList()) {
        if (!Frame->isVisible()) {
            continue;
        }
        // A caption is shown as it is: an ampersand in it is no accelerator.
        QAction* Item = Menu.addAction(Frame->windowTitle().replace('&', "&&"));
        Item->setObjectName(ListedWindow);
        Item->setCheckable(true);
        Item->setChecked(Frame == Front);
        // The pointer turns null if the window is destroyed while its item is still in the menu.
        const QPointer<QMdiSubWindow> Target(Frame);
        QObject::connect(Item, &QAction::triggered, &Area, [&Area, Target] {
            if (Target) {
                Area.setActiveSubWindow(Target);
            }
        });
    }
}

} // namespace fluvix
