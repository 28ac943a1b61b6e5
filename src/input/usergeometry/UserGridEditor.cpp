/*
 * Carries out the commands of the point grid: opening and closing the cell box, moving between
 * cells, shifting and blanking rows, and exchanging points with the clipboard. The grid itself
 * holds the texts, and a cell is read or written by making it current, so ReadCells and WriteCells
 * save the user's cell and restore it. EditRow and EditCol tie the open box to its cell, where
 * EditTextChanged writes. Commands that shift or replace rows hide the box first, so that it does
 * not stay over a cell whose text has changed.
 */
#include "input/usergeometry/UserGridEditor.h"

#include "input/usergeometry/CellEditBox.h"
#include "model/Capacities.h"
#include "model/Messages.h"
#include "model/UserChannelForm.h"
#include "platform/GridControl.h"
#include "platform/UiServices.h"

#include <algorithm>

namespace fluvix {
namespace {

constexpr int StationCol = 0, ElevationCol = 1;

std::string CellText(GridControl& Grid, int Row, int Col) {
    Grid.SetCurrentCell(Row, Col);
    return Grid.Text();
}

void SetCellText(GridControl& Grid, int Row, int Col, const std::string& Text) {
    Grid.SetCurrentCell(Row, Col);
    Grid.SetText(Text);
}

} // namespace

// Searches from the bottom row up, so gaps count as filled: with texts in rows 1 and 4 the result
// is 4. Lowest - 1 means that nothing was found. The search moves the current cell.
int LastFilledRow(GridControl& Grid, int Col, int Lowest) {
    for (int Row = MaxPoints; Row >= Lowest; --Row) {
        if (!IsBlankCell(CellText(Grid, Row, Col))) {
            return Row;
        }
    }
    return Lowest - 1;
}

UserGridEditor::UserGridEditor(GridControl& Grid, CellEditBox& Box, UiServices& Ui)
    : Grid(Grid), Box(Box), Ui(Ui) {}

void UserGridEditor::Fill(const UserChannelFields& Form, int StationWidth, int ElevationWidth,
                          UnitSystem Units) {
    Grid.SetCols(2);
    Grid.SetRows(MaxPoints + 1);
    Grid.SetFixedRows(1);
    Grid.SetFixedCols(0);
    Grid.SetColWidth(StationCol, StationWidth);
    Grid.SetColWidth(ElevationCol, ElevationWidth);
    for (const int Col : {StationCol, ElevationCol}) {
        Grid.SetColAlignment(Col, CellAlignment::Centre);
        Grid.SetFixedAlignment(Col, CellAlignment::Centre);
    }
    SetCellText(Grid, 0, StationCol, InUnits("  Station (m) ", Units));
    SetCellText(Grid, 0, ElevationCol, InUnits("  Elevation (m) ", Units));
    for (int Row = 1; Row <= MaxPoints; ++Row) {
        SetCellText(Grid, Row, StationCol, Form.StationCell[Row]);
        SetCellText(Grid, Row, ElevationCol, Form.ElevationCell[Row]);
    }
    // Filling has left the last cell current; the user starts at the first station.
    Grid.SetCurrentCell(1, StationCol);
}

void UserGridEditor::ReadCells(UserChannelFields& Form) {
    const int Row = Grid.CurrentRow(), Col = Grid.CurrentCol();
    for (int I = 1; I <= MaxPoints; ++I) {
        Form.StationCell[I] = CellText(Grid, I, StationCol);
        Form.ElevationCell[I] = CellText(Grid, I, ElevationCol);
    }
    Grid.SetCurrentCell(Row, Col);
}

void UserGridEditor::WriteCells(const UserChannelFields& Form) {
    HideEditor();
    const int Row = Grid.CurrentRow(), Col = Grid.CurrentCol();
    for (int I = 1; I <= MaxPoints; ++I) {
        SetCellText(Grid, I, StationCol, Form.StationCell[I]);
        SetCellText(Grid, I, ElevationCol, Form.ElevationCell[I]);
    }
    Grid.SetCurrentCell(Row, Col);
    Grid.Refresh();
}

bool UserGridEditor::Editing() const {
    return Box.IsOpen();
}

void UserGridEditor::GridKeyDown(int KeyCode) {
    if (KeyCode >= Key::Digit0 && KeyCode <= Key::Digit9) {
        // The digit codes are the characters' own, so 53 opens the box with "5", which replaces
        // the cell's text.
        OpenCellEditor(std::string(1, static_cast<char>(KeyCode)), false);
    } else if (KeyCode >= Key::Keypad0 && KeyCode <= Key::Keypad9) {
        // Keypad codes lie 48 higher: 101 - 48 = 53, again "5".
        OpenCellEditor(std::string(1, static_cast<char>(KeyCode - 48)), false);
    } else if (KeyCode == Key::F2) {
        OpenCellEditor(Grid.Text(), true);
    }
}

void UserGridEditor::GridClick() {
    // The open box covers its own cell, so a click the grid reports there is
    // the release that ended the double click which opened the box.
    const bool OnEditedCell = Grid.CurrentRow() == EditRow && Grid.CurrentCol() == EditCol;
    if (Box.IsOpen() && !OnEditedCell) {
        Box.Hide();
        // With the focus back on the grid, the next key reaches GridKeyDown.
        Grid.SetFocus();
    }
}

void UserGridEditor::GridDoubleClick() {
    OpenCellEditor(Grid.Text(), true);
}

void UserGridEditor::EditTextChanged(const std::string& Text) {
    SetCellText(Grid, EditRow, EditCol, Text);
}

void UserGridEditor::EditorLeft() {
    if (Box.IsOpen()) {
        Box.Hide();
        Grid.Refresh();
    }
}

// The box does not move with the cells, so scrolling ends the edit.
void UserGridEditor::GridScrolled() {
    if (Box.IsOpen()) {
        CloseEditor();
    }
}

bool UserGridEditor::EditKeyDown(int KeyCode) {
    if (KeyCode == Key::Enter) {
        CloseEditor();
        return true;
    }
    // Relies on the four arrow codes being consecutive, 37 to 40. Left and right also leave the
    // cell instead of moving the caret.
    if (KeyCode >= Key::Left && KeyCode <= Key::Down) {
        CloseEditor();
        MoveCurrentCell(KeyCode);
        return true;
    }
    return false;
}

void UserGridEditor::InsertRow() {
    HideEditor();
    // Read before the checks below move the current cell; the heading row counts as row 1.
    const int Cur = std::max(Grid.CurrentRow(), 1);
    if (!IsBlankCell(CellText(Grid, MaxPoints, StationCol))) {
        Ui.ShowMessage(Msg::TooManyPoints, Msg::AppTitle, MessageIcon::None, MessageButtons::Ok);
        return;
    }
    const int Last = std::max(LastFilledRow(Grid, StationCol, Cur), 1);
    if (Last < Cur) {
        return;
    }
    // Works from the bottom up so that no row is overwritten before it is copied. With Cur 2 and
    // Last 4, row 4 goes to 5, 3 to 4 and 2 to 3, and then row 2 is blanked.
    for (int Row = Last; Row >= Cur; --Row) {
        CopyRow(Row, Row + 1);
    }
    BlankRows(Cur, Cur);
}

void UserGridEditor::DeleteRow() {
    HideEditor();
    const int Cur = std::max(Grid.CurrentRow(), 1);
    const int Last = LastFilledRow(Grid, StationCol, Cur);
    if (Last < Cur) {
        return;
    }
    // Here the order is top down: with Cur 2 and Last 4, row 3 goes to 2 and 4 to 3, which leaves
    // row 4 as a duplicate to blank.
    for (int Row = Cur; Row < Last; ++Row) {
        CopyRow(Row + 1, Row);
    }
    BlankRows(Last, Last);
    Grid.SetCurrentCell(Cur, ElevationCol);
}

void UserGridEditor::Clear() {
    HideEditor();
    BlankRows(1, std::max(LastFilledRow(Grid, Grid.CurrentCol(), 1), 1));
}

void UserGridEditor::Export() {
    HideEditor();
    // Saved before the search and the export selection change it, and put back at the end.
    const GridBlock Selected = Grid.Selection();
    const int Last = std::max(LastFilledRow(Grid, Grid.CurrentCol(), 1), 1);
    Grid.SetSelection(1, Last, StationCol, ElevationCol);
    // The block text has no line end after its last row; the clipboard's has.
    Ui.SetClipboardText(Grid.BlockText() + '\r');
    Grid.SetSelection(Selected.FirstRow, Selected.LastRow, Selected.FirstCol, Selected.LastCol);
}

void UserGridEditor::Import() {
    ImportText({});
}

// A dropped block arrives as Text; without one the clipboard is read. No cell changes unless the
// question is answered with OK.
void UserGridEditor::ImportText(const std::optional<std::string>& Text) {
    HideEditor();
    if (Ui.ShowMessage(Msg::ImportQuestion, Msg::AppTitle, MessageIcon::None,
                       MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    BlankRows(1, std::max(LastFilledRow(Grid, Grid.CurrentCol(), 1), 1));
    Grid.SetSelection(1, MaxPoints, StationCol, ElevationCol);
    Grid.SetBlockText(Text ? *Text : Ui.ClipboardText());
    Grid.SetSelection(1, 1, StationCol, StationCol);
}

void UserGridEditor::OpenCellEditor(const std::string& Text, bool SelectAll) {
    // The heading row is no point to edit.
    if (Grid.CurrentRow() < 1) {
        return;
    }
    // Set before Box.Open, whose text change comes back through EditTextChanged and is written to
    // this cell.
    EditCol = static_cast<std::int16_t>(Grid.CurrentCol());
    EditRow = static_cast<std::int16_t>(Grid.CurrentRow());
    // A current cell out of view (moved by a button) comes into view first,
    // so the box never stands over the scroll bar.
    Grid.ShowCurrentCell();
    // Setting the box's text is a change of it: the cell takes the text at once.
    Grid.SetText(Text);
    // Cell positions count from the grid's corner and the box's from the window's: a grid at 120
    // and a column at 1800 put the box at 1920.
    Box.Open(Grid.Left() + Grid.ColPos(EditCol), Grid.Top() + Grid.RowPos(EditRow),
             Grid.ColWidth(EditCol), Grid.RowHeight(EditRow), Text, SelectAll);
}

void UserGridEditor::CloseEditor() {
    Box.Hide();
    Grid.SetFocus();
    Grid.Refresh();
}

// Unlike CloseEditor, this neither gives the grid the focus nor redraws it.
void UserGridEditor::HideEditor() {
    if (Box.IsOpen()) {
        Box.Hide();
    }
}

// Moves one cell and stops at the edges; row 1 is the upper limit, which keeps the heading from
// becoming current. The default case is the down arrow, as EditKeyDown passes only the four arrow
// codes.
void UserGridEditor::MoveCurrentCell(int ArrowKey) {
    int Row = Grid.CurrentRow(), Col = Grid.CurrentCol();
    switch (ArrowKey) {
    case Key::Left:
        Col = std::max(Col - 1, 0);
        break;
    case Key::Right:
        Col = std::min(Col + 1, Grid.Cols() - 1);
        break;
    case Key::Up:
        Row = std::max(Row - 1, 1);
        break;
    default:
        Row = std::min(Row + 1, Grid.Rows() - 1);
        break;
    }
    Grid.SetCurrentCell(Row, Col);
    Grid.ShowCurrentCell();
}

void UserGridEditor::CopyRow(int From, int To) {
    for (const int Col : {StationCol, ElevationCol}) {
        SetCellText(Grid, To, Col, CellText(Grid, From, Col));
    }
}

// Leaves the current cell on the elevation cell of row Last.
void UserGridEditor::BlankRows(int First, int Last) {
    for (int Row = First; Row <= Last; ++Row) {
        SetCellText(Grid, Row, StationCol, "");
        SetCellText(Grid, Row, ElevationCol, "");
    }
}

} // namespace fluvix
