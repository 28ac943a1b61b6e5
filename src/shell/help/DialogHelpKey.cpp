/*
 * Catches F1 through an event filter on the application object, so dialogs need no help code of
 * their own. A key press is traced from the widget that receives it to its top-level window, and
 * if that is a dialog, its object name selects the page to show. Everything else passes through
 * untouched.
 */
#include "shell/help/DialogHelpKey.h"

#include "shell/help/HelpViewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace fluvix {

namespace {

// The guide's page about the dialog of that object name ("RoughData" ->
// "roughness-options.html"); the contents page for any other dialog.
const char* DialogHelpPage(const QString& DialogName) {
    static const struct {
        const char* Dialog;
        const char* Page;
    } Pages[] = {
        {"RectChannel", "rectangular-geometry.html"},
        {"TrapChannel", "trapezoidal-geometry.html"},
        {"UserChannel", "user-geometry.html"},
        {"RoughData", "roughness-options.html"},
        {"GVFData", "boundary-conditions.html"},
        {"XSPlot", "section-plot.html"},
        {"XSPropTb", "properties-table.html"},
        {"About", "main-window.html"},
        {"CircularChannel", "pipes-culverts-ditches.html"},
        {"BoxChannel", "pipes-culverts-ditches.html"},
        {"TriangularChannel", "pipes-culverts-ditches.html"},
        {"ParabolicChannel", "pipes-culverts-ditches.html"},
    };
    // Names must match exactly, letter case included, so renaming a dialog's object without
    // changing this table sends its F1 to the contents page.
    for (const auto& Entry : Pages) {
        if (DialogName == QLatin1String(Entry.Dialog)) {
            return Entry.Page;
        }
    }
    return "contents.html";
}

} // namespace

DialogHelpKey::DialogHelpKey(QObject* Parent) : QObject(Parent) {
    // The application object must already exist here and must still exist when the destructor
    // runs, as both reach it through instance().
    QCoreApplication::instance()->installEventFilter(this);
}

DialogHelpKey::~DialogHelpKey() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DialogHelpKey::eventFilter(QObject* Watched, QEvent* Event) {
    // This runs for every event in the application, so the cheap type test comes first. The widget
    // test makes the cast to QWidget below valid.
    if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType()) {
        return false;
    }
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // F1 combined with Shift, Ctrl or another modifier is left to other handlers.
    if (Key->key() != Qt::Key_F1 || Key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // The key usually arrives at a field inside the dialog, and window() climbs from there to the
    // top. In a window that is not a dialog the cast gives null and F1 travels on.
    auto* Dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(Watched)->window());
    if (Dialog == nullptr) {
        return false;
    }
    // A message box's text is explained on the guide's page of messages.
    ShowHelpPage(Dialog, qobject_cast<QMessageBox*>(Dialog) != nullptr
                             ? "messages.html"
                             : DialogHelpPage(Dialog->objectName()));
    // Consumes the key, so the focused widget does not handle the same press too.
    return true;
}

} // namespace fluvix
