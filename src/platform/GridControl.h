#pragma once

#include <string>

namespace fluvix {

enum class CellAlignment { Left = 0, Right = 1, Centre = 2 };

// A rectangular block of cells, its first and last rows and columns included.
struct GridBlock {
    int FirstRow = 0, LastRow = 0, FirstCol = 0, LastCol = 0;
};

// A rectangle of text cells whose first rows (and in some grids first
// columns) are fixed headings that do not scroll. Cells are addressed from
// row 0, column 0, headings included; the grid shows written texts unchanged.
// Lengths are in twips (1440 to the inch).
class GridControl {
  public:
    virtual ~GridControl() = default;

    virtual void SetRows(int Rows) = 0;
    virtual int Rows() const = 0;
    virtual void SetCols(int Cols) = 0;
    virtual int Cols() const = 0;
    virtual void SetFixedRows(int Rows) = 0;
    virtual void SetFixedCols(int Cols) = 0;

    // The cell the next text read or write addresses; it also becomes the
    // selection, a block of that one cell. A click makes the clicked cell
    // current.
    virtual void SetCurrentCell(int Row, int Col) = 0;
    virtual int CurrentRow() const = 0;
    virtual int CurrentCol() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& Text) = 0;
    // Scrolls the grid so that the current cell is in view.
    virtual void ShowCurrentCell() = 0;

    virtual void SetColWidth(int Col, int Twips) = 0;
    virtual int ColWidth(int Col) const = 0;
    virtual int RowHeight(int Row) const = 0;
    // Left edge of a column and top edge of a row inside the grid, in twips,
    // where they stand now (a scrolled cell's edge moves with it).
    virtual int ColPos(int Col) const = 0;
    virtual int RowPos(int Row) const = 0;
    virtual void SetColAlignment(int Col, CellAlignment Alignment) = 0;
    virtual void SetFixedAlignment(int Col, CellAlignment Alignment) = 0;

    // A block of cells; its top-left cell becomes the current cell. BlockText
    // reads it as cells separated by tabs and rows by carriage returns, with
    // no line end after the last row. SetBlockText fills it from such a text
    // starting at its top-left cell: rows end at a carriage return, a line
    // feed or the two together (a line end at the very end starts no row),
    // rows and cells beyond the block are dropped, and cells the text does
    // not reach keep their text.
    virtual void SetSelection(int FirstRow, int LastRow, int FirstCol, int LastCol) = 0;
    virtual GridBlock Selection() const = 0;
    virtual std::string BlockText() const = 0;
    virtual void SetBlockText(const std::string& Text) = 0;

    // Placement inside its window, in twips.
    virtual void SetGeometry(int Left, int Top, int Width, int Height) = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Refresh() = 0;
    virtual void SetFocus() = 0;
};

} // namespace fluvix
