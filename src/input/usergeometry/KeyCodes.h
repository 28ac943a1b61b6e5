#pragma once

#include <Qt>

namespace fluvix {

// The key code the grid editor knows a Qt key by: digits 48-57, keypad
// digits 96-105, F2 113, Enter 13, the arrows 37-40; 0 for every other key.
int KeyCodeOf(int QtKey, Qt::KeyboardModifiers Modifiers);

} // namespace fluvix
