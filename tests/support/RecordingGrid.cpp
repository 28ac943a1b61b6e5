/*
 * Holds a grid in memory for tests and reports cells addressed outside it as test failures. Cell
 * texts live in Cells, while widths and alignments sit in vectors with one entry for each column;
 * SetCols keeps these in step, so it has to run before columns are formatted. Text and SetText
 * work on the current cell, which SetCurrentCell and SetSelection move.
 */
#include "support/RecordingGrid.h"

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

constexpr int DefaultColWidth = 1200;
constexpr int DefaultRowHeight = 240;

} // namespace

// Reports without stopping the test; the result lets callers skip an access that would be out of
// range.
bool RecordingGrid::Check(int R, int C, const char* What) const {
    if (Cells.Contains(R, C)) {
        return true;
    }
    ADD_FAILURE() << What << " outside the grid: row " << R << ", column " << C << " of " << Rows()
                  << " x " << Cols();
    return false;
}

// resize keeps existing entries: with column 1 of columns 0 and 1 set to 500, growing to three
// columns gives 1200, 500, 1200.
void RecordingGrid::SizeColumns() {
    Widths.resize(static_cast<size_t>(Cols()), DefaultColWidth);
    ColAlignments.resize(static_cast<size_t>(Cols()), CellAlignment::Left);
    FixedAlignments.resize(static_cast<size_t>(Cols()), CellAlignment::Left);
}

void RecordingGrid::SetRows(int Rows) {
    Cells.Resize(Rows, Cols());
}

void RecordingGrid::SetCols(int Cols) {
    Cells.Resize(Rows(), Cols);
    SizeColumns();
}

void RecordingGrid::SetCurrentCell(int R, int C) {
    Check(R, C, "Current cell");
    Row = R;
    Col = C;
    Block = {R, R, C, C};
}

std::string RecordingGrid::Text() const {
    Check(Row, Col, "Text read");
    return Cells.At(Row, Col);
}

void RecordingGrid::SetText(const std::string& Text) {
    if (Check(Row, Col, "Text write")) {
        Cells.Set(Row, Col, Text);
    }
}

void RecordingGrid::SetColWidth(int C, int Twips) {
    // Row 0 stands in for the whole column, as Check needs a cell.
    if (Check(0, C, "Column width")) {
        Widths[static_cast<size_t>(C)] = Twips;
    }
}

int RecordingGrid::ColWidth(int C) const {
    return Check(0, C, "Column width") ? Widths[static_cast<size_t>(C)] : 0;
}

int RecordingGrid::RowHeight(int) const {
    return DefaultRowHeight;
}

int RecordingGrid::ColPos(int C) const {
    // With widths 1200 and 500, column 1 starts at 1200; column 2 and beyond give the right edge,
    // 1700.
    int Pos = 0;
    for (int I = 0; I < C && I < Cols(); ++I) {
        Pos += Widths[static_cast<size_t>(I)];
    }
    return Pos;
}

int RecordingGrid::RowPos(int R) const {
    return R * DefaultRowHeight;
}

void RecordingGrid::SetColAlignment(int C, CellAlignment Alignment) {
    if (Check(0, C, "Column alignment")) {
        ColAlignments[static_cast<size_t>(C)] = Alignment;
    }
}

void RecordingGrid::SetFixedAlignment(int C, CellAlignment Alignment) {
    if (Check(0, C, "Heading alignment")) {
        FixedAlignments[static_cast<size_t>(C)] = Alignment;
    }
}

void RecordingGrid::SetSelection(int FirstRow, int LastRow, int FirstCol, int LastCol) {
    Check(FirstRow, FirstCol, "Selection");
    Check(LastRow, LastCol, "Selection");
    // The first corner given becomes the current cell.
    Row = FirstRow;
    Col = FirstCol;
    Block = {FirstRow, LastRow, FirstCol, LastCol};
}

void RecordingGrid::SetGeometry(int Left, int Top, int Width, int Height) {
    GridLeft = Left;
    GridTop = Top;
    GridWidth = Width;
    GridHeight = Height;
}

} // namespace fluvix::test
