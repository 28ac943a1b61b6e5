#pragma once

#include "model/Units.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fluvix {

class CellEditBox;
class GridControl;
class UiServices;
struct UserChannelFields;

// Key codes of the editor's keys.
namespace Key {
inline constexpr int Enter = 13;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Digit0 = 48, Digit9 = 57;
inline constexpr int Keypad0 = 96, Keypad9 = 105;
inline constexpr int F2 = 113;
} // namespace Key

// The first row, from row 160 up to Lowest, whose cell in column Col is not
// blank; Lowest - 1 when there is none. The grid's current cell moves with
// the search.
int LastFilledRow(GridControl& Grid, int Col, int Lowest);

// The point grid of the user-defined geometry dialog and its cell editor:
// row 0 the headings, rows 1..160 station (column 0) and elevation
// (column 1). The grid is the working copy of the points; every keystroke in
// the editor reaches its cell at once.
class UserGridEditor {
  public:
    UserGridEditor(GridControl& Grid, CellEditBox& Box, UiServices& Ui);

    // Lays out the grid (2 columns, 161 rows, one fixed heading row, both
    // columns centred, widths in twips, headings in the project's Units) and
    // writes the cells of Form.
    void Fill(const UserChannelFields& Form, int StationWidth, int ElevationWidth,
              UnitSystem Units);
    // The cells of rows 1..160 into Form; the current cell stays where it was.
    void ReadCells(UserChannelFields& Form);
    // The cells of Form into rows 1..160, the editor closed first; the
    // current cell stays where it was.
    void WriteCells(const UserChannelFields& Form);
    // Whether the cell editor is open, its edit not yet ended.
    bool Editing() const;

    // A key pressed in the grid: a digit (of the main keys or the keypad)
    // opens the editor with that digit alone, F2 with the cell's text
    // selected; every other key is the grid's own.
    void GridKeyDown(int KeyCode);
    // A click on a cell, already current, other than the one being edited
    // closes the editor.
    void GridClick();
    void GridDoubleClick();
    void EditTextChanged(const std::string& Text);
    // The editor lost the focus to another control (Tab, a click): it closes
    // as Enter closes it, its text already in the cell, and the focus stays
    // where it went.
    void EditorLeft();
    // The grid scrolled: an open editor would stand over another cell, so it
    // closes as Enter closes it.
    void GridScrolled();
    // A key pressed in the editor: Enter closes it, an arrow closes it and
    // moves the current cell one cell that way, scrolling it into view. True
    // when the key was one of those; any other is ordinary text editing.
    bool EditKeyDown(int KeyCode);

    // The buttons. Each first hides an open editor, whose text its cell
    // already holds, so it cannot write into a cell that moved.
    void InsertRow();
    void DeleteRow();
    void Clear();
    void Export();
    void Import();
    // Import of Text (a block dropped on the grid) instead of the clipboard's,
    // after the same question; nothing given reads the clipboard.
    void ImportText(const std::optional<std::string>& Text);

    // The cell the editor edits; row 1, column 1 until it first opens.
    std::int16_t EditRow = 1, EditCol = 1;

  private:
    void OpenCellEditor(const std::string& Text, bool SelectAll);
    void CloseEditor();
    void HideEditor();
    void MoveCurrentCell(int ArrowKey);
    void CopyRow(int From, int To);
    void BlankRows(int First, int Last);

    GridControl& Grid;
    CellEditBox& Box;
    UiServices& Ui;
};

} // namespace fluvix
