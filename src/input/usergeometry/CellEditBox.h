#pragma once

#include <string>

namespace fluvix {

// The floating text box that edits one grid cell, as the editor logic sees
// it. Lengths are in twips, inside the window that holds the grid.
class CellEditBox {
  public:
    virtual ~CellEditBox() = default;

    // Shows the box over the rectangle with Text, either all of it selected
    // or with the caret after it, and gives the box the focus.
    virtual void Open(int Left, int Top, int Width, int Height, const std::string& Text,
                      bool SelectAll) = 0;
    virtual void Hide() = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace fluvix
