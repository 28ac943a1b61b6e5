/*
 * A text box laid over one grid cell. It turns its rectangle from twips into pixels, offers each
 * key to OnKeyDown before editing with it, and tells OnFocusLost when another control takes the
 * focus; either callback may be unset.
 */
#include "input/usergeometry/CellEditLine.h"

#include "input/usergeometry/KeyCodes.h"
#include "platform/widgets/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace fluvix {

CellEditLine::CellEditLine(QWidget* Parent) : QLineEdit(Parent) {
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    hide();
}

void CellEditLine::Open(int Left, int Top, int Width, int Height, const std::string& Text,
                        bool SelectAll) {
    setGeometry(TwipsToPixelsX(this, Left), TwipsToPixelsY(this, Top), TwipsToPixelsX(this, Width),
                TwipsToPixelsY(this, Height));
    // A text that differs from the old one fires textChanged here, before the box is shown.
    setText(QString::fromStdString(Text));
    if (SelectAll) {
        selectAll();
    } else {
        // The caret goes after the digit that opened the box, so the next one typed is appended.
        end(false);
    }
    show();
    raise();
    setFocus();
}

void CellEditLine::keyPressEvent(QKeyEvent* Event) {
    if (OnKeyDown && OnKeyDown(KeyCodeOf(Event->key(), Event->modifiers()))) {
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void CellEditLine::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // Another window or a menu over this one leaves the edit open.
    const bool Away =
        Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason;
    if (!Away && OnFocusLost) {
        OnFocusLost();
    }
}

} // namespace fluvix
