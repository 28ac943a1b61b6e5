#pragma once

#include "input/usergeometry/CellEditBox.h"

#include <QLineEdit>

#include <functional>

namespace fluvix {

// EditGrid: a single-line box with centred text, hidden until it opens over
// a cell. Its keys go first to OnKeyDown, which takes Enter and the arrows;
// every other key edits the text as usual.
class CellEditLine : public QLineEdit, public CellEditBox {
    Q_OBJECT

  public:
    explicit CellEditLine(QWidget* Parent);

    void Open(int Left, int Top, int Width, int Height, const std::string& Text,
              bool SelectAll) override;
    void Hide() override { hide(); }
    bool IsOpen() const override { return !isHidden(); }

    // The key code (KeyCodeOf) of a key pressed in the box; true when taken.
    std::function<bool(int KeyCode)> OnKeyDown;
    // The focus went to another control of the window.
    std::function<void()> OnFocusLost;

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};

} // namespace fluvix
