#include "input/usergeometry/CellEditLine.h"

#include "input/usergeometry/KeyCodes.h"
#include "platform/widgets/Twips.h"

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
    setText(QString::fromStdString(Text));
    if (SelectAll) {
        selectAll();
    } else {
        end(false);
    }
    show();
    raise();
    setFocus();
}

void CellEditLine::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        return;
    }
    if (OnKeyDown && OnKeyDown(KeyCodeOf(Event->key(), Event->modifiers()))) {
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

} // namespace fluvix
