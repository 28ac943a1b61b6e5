#pragma once

class QMdiArea;
class QMenu;

namespace fluvix {

// Lists the windows open in Area at the end of the main window's "&Window"
// menu, below its Tile and Cascade items and a separator: one checkable item
// each, captioned with the window's title and checked for the one in front;
// choosing an item brings that window to the front. Items of an earlier
// listing are removed first.
void ListOpenWindows(QMenu& Menu, QMdiArea& Area);

} // namespace fluvix
