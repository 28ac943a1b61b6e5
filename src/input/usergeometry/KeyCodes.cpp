/*
 * Turns Qt keys into the grid editor's own key codes, the main digits and the keypad's kept apart.
 */
#include "input/usergeometry/KeyCodes.h"

#include "input/usergeometry/UserGridEditor.h"

namespace fluvix {

int KeyCodeOf(int QtKey, Qt::KeyboardModifiers Modifiers) {
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) {
        const int Digit = QtKey - Qt::Key_0;
        // Qt gives both kinds of digit the same key and marks the keypad by a modifier: keypad 5
        // becomes 96 + 5 = 101.
        return (Modifiers & Qt::KeypadModifier) ? Key::Keypad0 + Digit : Key::Digit0 + Digit;
    }
    switch (QtKey) {
    case Qt::Key_F2:
        return Key::F2;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return 0;
    }
}

} // namespace fluvix
