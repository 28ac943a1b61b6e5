#pragma once

#include "platform/GridCells.h"
#include "platform/GridControl.h"

#include <string>
#include <vector>

namespace fluvix::test {

// A grid without widgets for tests of the logic that fills and edits grids:
// a 2-D array of strings with the current cell, the selection, the fixed
// counts, column widths and alignments as they were set. Rows are 240 twips
// high and columns 1200 twips wide until set; positions add them up from 0.
// Addressing a cell outside the grid fails the test.
class RecordingGrid : public GridControl {
  public:
    void SetRows(int Rows) override;
    int Rows() const override { return Cells.RowCount(); }
    void SetCols(int Cols) override;
    int Cols() const override { return Cells.ColCount(); }
    void SetFixedRows(int Rows) override { FixedRows = Rows; }
    void SetFixedCols(int Cols) override { FixedCols = Cols; }

    void SetCurrentCell(int Row, int Col) override;
    int CurrentRow() const override { return Row; }
    int CurrentCol() const override { return Col; }
    std::string Text() const override;
    void SetText(const std::string& Text) override;
    void ShowCurrentCell() override {} // every cell is in view

    void SetColWidth(int Col, int Twips) override;
    int ColWidth(int Col) const override;
    int RowHeight(int Row) const override;
    int ColPos(int Col) const override;
    int RowPos(int Row) const override;
    void SetColAlignment(int Col, CellAlignment Alignment) override;
    void SetFixedAlignment(int Col, CellAlignment Alignment) override;

    void SetSelection(int FirstRow, int LastRow, int FirstCol, int LastCol) override;
    GridBlock Selection() const override { return Block; }
    std::string BlockText() const override { return Cells.BlockText(Block); }
    void SetBlockText(const std::string& Text) override { Cells.SetBlockText(Block, Text); }

    void SetGeometry(int Left, int Top, int Width, int Height) override;
    int Left() const override { return GridLeft; }
    int Top() const override { return GridTop; }
    int Width() const override { return GridWidth; }
    int Height() const override { return GridHeight; }
    void Refresh() override { ++Refreshes; }
    void SetFocus() override { ++FocusCalls; }

    // The text of any cell, without moving the current cell.
    const std::string& Cell(int Row, int Col) const { return Cells.At(Row, Col); }
    // Writes a cell without moving the current cell (for setting a test up).
    void PutCell(int Row, int Col, const std::string& Text) { Cells.Set(Row, Col, Text); }

    int FixedRows = 0, FixedCols = 0;
    std::vector<CellAlignment> ColAlignments, FixedAlignments;
    int Refreshes = 0, FocusCalls = 0;

  private:
    bool Check(int Row, int Col, const char* What) const;
    void SizeColumns();

    GridCells Cells;
    int Row = 0, Col = 0;
    GridBlock Block;
    std::vector<int> Widths;
    int GridLeft = 0, GridTop = 0, GridWidth = 0, GridHeight = 0;
};

} // namespace fluvix::test
