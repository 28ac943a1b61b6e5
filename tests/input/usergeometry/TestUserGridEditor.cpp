/*
 * Tests the grid editor's rules without a window: a recording grid and an edit box double take the
 * place of the widgets, and ScriptedUi that of the messages and the clipboard. The tests call the
 * editor's handlers for keys, clicks and buttons directly, then read the cells, the box and the
 * current cell. The current cell is shared state: it selects the row or column a command works on,
 * and some commands leave it elsewhere. The key handler opens the box, reported text changes write
 * to the cell, and Enter, an arrow, a click on another cell or a row command closes it.
 */
#include "input/usergeometry/UserGridEditor.h"

#include "input/usergeometry/CellEditBox.h"
#include "model/AppState.h"
#include "model/Messages.h"
#include "model/ProjectData.h"
#include "model/UserChannelForm.h"
#include "support/RecordingGrid.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fluvix {
namespace {

// Records the arguments of the last Open and whether the box is showing. It handles no keys
// itself, so a test that types passes the new text to EditTextChanged. Hide leaves the recorded
// place and text as they were.
class EditBoxDouble : public CellEditBox {
  public:
    void Open(int L, int T, int W, int H, const std::string& BoxText, bool All) override {
        Left = L, Top = T, Width = W, Height = H;
        Text = BoxText;
        SelectAll = All;
        Visible = true;
    }
    void Hide() override { Visible = false; }
    bool IsOpen() const override { return Visible; }

    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text;
    bool SelectAll = false, Visible = false;
};

class UserGridEditorTest : public ::testing::Test {
  protected:
    UserGridEditorTest() {
        // The grid's corner and the column widths 1500 and 1800 are the numbers from which the
        // box's expected position is worked out further down.
        Grid.SetGeometry(300, 200, 4000, 3000);
        Editor.Fill(UserChannelFields(), 1500, 1800, UnitSystem::SI);
    }

    // Points 1..Count: station 10 x row, elevation 100 + row.
    void Points(int Count) {
        // Writes rows 1 to Count and leaves lower rows alone, so text already below them stays.
        // Row 3, for example, gets 30 and 103.
        for (int Row = 1; Row <= Count; ++Row) {
            Grid.PutCell(Row, 0, std::to_string(10 * Row));
            Grid.PutCell(Row, 1, std::to_string(100 + Row));
        }
    }
    // The station cells of rows 1..Last.
    std::vector<std::string> Stations(int Last) const {
        std::vector<std::string> Texts;
        for (int Row = 1; Row <= Last; ++Row) {
            Texts.push_back(Grid.Cell(Row, 0));
        }
        return Texts;
    }
    std::vector<std::string> Elevations(int Last) const {
        std::vector<std::string> Texts;
        for (int Row = 1; Row <= Last; ++Row) {
            Texts.push_back(Grid.Cell(Row, 1));
        }
        return Texts;
    }
    void ExpectCurrent(int Row, int Col) const {
        EXPECT_EQ(Grid.CurrentRow(), Row);
        EXPECT_EQ(Grid.CurrentCol(), Col);
    }

    test::RecordingGrid Grid;
    EditBoxDouble Box;
    test::ScriptedUi Ui;
    // Declared after the three members it is built from, because members are initialised in the
    // order of their declaration.
    UserGridEditor Editor{Grid, Box, Ui};
};

TEST_F(UserGridEditorTest, FillLaysOutTheGridAndWritesThePoints) {
    ProjectData P;
    P.PointCount = 2;
    P.Station[1] = 0;
    P.Elevation[1] = 101.5;
    P.Station[2] = 12.25;
    P.Elevation[2] = 99;
    UserChannelFields Form;
    FillUserChannel(P, Form);
    // Row 3 lies below the two points of the form, so its old text shows whether Fill blanks the
    // rows it has no point for.
    Grid.PutCell(3, 0, "old");
    Editor.Fill(Form, 1500, 1800, UnitSystem::SI);

    EXPECT_EQ(Grid.Rows(), 161);
    EXPECT_EQ(Grid.Cols(), 2);
    EXPECT_EQ(Grid.FixedRows, 1);
    EXPECT_EQ(Grid.FixedCols, 0);
    EXPECT_EQ(Grid.ColWidth(0), 1500);
    EXPECT_EQ(Grid.ColWidth(1), 1800);
    const std::vector<CellAlignment> Centred(2, CellAlignment::Centre);
    EXPECT_EQ(Grid.ColAlignments, Centred);
    EXPECT_EQ(Grid.FixedAlignments, Centred);
    EXPECT_EQ(Grid.Cell(0, 0), "  Station (m) ");
    EXPECT_EQ(Grid.Cell(0, 1), "  Elevation (m) ");
    EXPECT_EQ(Stations(3), (std::vector<std::string>{"0", "12.25", ""}));
    EXPECT_EQ(Elevations(3), (std::vector<std::string>{"101.5", "99", ""}));
}

struct LastFilledCase {
    const char* Name;
    std::vector<std::pair<int, const char*>> Cells; // rows of column 1 and their texts
    // The topmost row that the search looks at.
    int Lowest;
    // The last filled row, or Lowest - 1 if the rows from Lowest down are blank: 0 for Lowest 1,
    // and 3 for Lowest 4 even though rows 2 and 3 are filled.
    int Expected;
    int CurrentRow; // where the search leaves the current cell
};

TEST_F(UserGridEditorTest, LastFilledRowSearchesUpFromRow160) {
    const LastFilledCase Cases[] = {
        {"empty column", {}, 1, 0, 1},
        {"spaces are blank", {{7, "   "}}, 1, 0, 1},
        {"nothing at or below the lowest row", {{2, "5"}, {3, "5"}}, 4, 3, 4},
        {"a gap above the last", {{1, "5"}, {2, "5"}, {5, " 5 "}}, 1, 5, 5},
        {"the lowest row itself", {{4, "5"}}, 4, 4, 4},
        {"row 160", {{1, "5"}, {160, "x"}}, 1, 160, 160},
    };
    for (const LastFilledCase& Case : Cases) {
        // Filling from an empty form clears what the case before wrote.
        Editor.Fill(UserChannelFields(), 1500, 1800, UnitSystem::SI);
        for (const auto& [Row, Text] : Case.Cells) {
            Grid.PutCell(Row, 1, Text);
        }
        // Row 9 of the station column is filled in each case and must not count, since the search
        // is in column 1.
        Grid.PutCell(9, 0, "in the other column");
        EXPECT_EQ(LastFilledRow(Grid, 1, Case.Lowest), Case.Expected) << Case.Name;
        // The search moves the grid's current cell and does not put it back. It stops on the row
        // it found, or on Lowest if it found none, so a caller that needs the old cell has to save
        // it.
        EXPECT_EQ(Grid.CurrentRow(), Case.CurrentRow) << Case.Name;
        EXPECT_EQ(Grid.CurrentCol(), 1) << Case.Name;
    }
}

TEST_F(UserGridEditorTest, InsertRowMovesTheRowsFromTheCurrentOneDown) {
    Points(5);
    Grid.SetCurrentCell(3, 1);
    Editor.InsertRow();
    // Rows 3 to 5 move down to 4 to 6 in both columns, and row 3 becomes blank and stays current.
    EXPECT_EQ(Stations(7), (std::vector<std::string>{"10", "20", "", "30", "40", "50", ""}));
    EXPECT_EQ(Elevations(7), (std::vector<std::string>{"101", "102", "", "103", "104", "105", ""}));
    ExpectCurrent(3, 1);

    // Reading stops at the blank row 3.
    UserChannelFields Form;
    Editor.ReadCells(Form);
    // The boxes need numbers to be read without an error, so that the result depends on the cells
    // alone.
    Form.TLeftRough = Form.TMainRough = Form.TRightRough = Form.TLeftBank = Form.TRightBank = "1";
    ProjectData P;
    AppState App;
    ReadUserChannel(Form, P, App);
    // A blank station ends the list and is not an error: the points 10 and 20 are read, and the
    // three below the gap are left out.
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(P.PointCount, 2);
}

TEST_F(UserGridEditorTest, InsertRowBelowTheLastPointDoesNothing) {
    Points(5);
    // The last point is in row 5, so at row 7 there is nothing to move down.
    Grid.SetCurrentCell(7, 0);
    Editor.InsertRow();
    EXPECT_EQ(Stations(7), (std::vector<std::string>{"10", "20", "30", "40", "50", "", ""}));
    EXPECT_EQ(Elevations(6), (std::vector<std::string>{"101", "102", "103", "104", "105", ""}));
}

TEST_F(UserGridEditorTest, InsertRowInAFullGridShowsTheMessageAndMovesNothing) {
    Points(160);
    Grid.SetCurrentCell(4, 1);
    Editor.InsertRow();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "The maximum number of points has been exceeded!");
    EXPECT_EQ(Ui.Messages[0].Title, Msg::AppTitle);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::Ok);
    // Rows 4 and 5 keep their stations, and row 160 keeps elevation 260, the value that a shift
    // would have pushed off the end.
    EXPECT_EQ(Grid.Cell(4, 0), "40");
    EXPECT_EQ(Grid.Cell(5, 0), "50");
    EXPECT_EQ(Grid.Cell(160, 1), "260");
    // The refused insert still moves the current cell, from row 4 of the elevations to row 160 of
    // the stations.
    ExpectCurrent(160, 0);
}

TEST_F(UserGridEditorTest, DeleteRowMovesTheLaterRowsUp) {
    Points(5);
    Grid.SetCurrentCell(2, 0);
    Editor.DeleteRow();
    // Station 20 goes, 30 moves into row 2, and row 5, emptied by the shift, is left blank.
    EXPECT_EQ(Stations(6), (std::vector<std::string>{"10", "30", "40", "50", "", ""}));
    EXPECT_EQ(Elevations(6), (std::vector<std::string>{"101", "103", "104", "105", "", ""}));
    // The row stays the same, but the current cell ends in the elevation column although it
    // started in the stations.
    ExpectCurrent(2, 1);
}

TEST_F(UserGridEditorTest, DeleteRowOnTheFirstBlankRowChangesNothing) {
    Points(5);
    // Row 6 has an elevation but no station, so it counts as the first blank row and the delete
    // leaves its elevation in place.
    Grid.PutCell(6, 1, "orphan elevation");
    Grid.SetCurrentCell(6, 1);
    Editor.DeleteRow();
    EXPECT_EQ(Stations(6), (std::vector<std::string>{"10", "20", "30", "40", "50", ""}));
    EXPECT_EQ(Grid.Cell(6, 1), "orphan elevation");
}

TEST_F(UserGridEditorTest, ClearBlanksTheRowsUpToTheLastFilledOfTheCurrentColumn) {
    for (const int Col : {0, 1}) {
        Points(5);
        // Two elevations without stations give the columns different last rows, 5 and 7, so the
        // result shows which column was searched.
        Grid.PutCell(6, 1, "106");
        Grid.PutCell(7, 1, "107");
        Grid.SetCurrentCell(2, Col);
        Editor.Clear();
        const std::vector<std::string> Blank(5, "");
        EXPECT_EQ(Stations(5), Blank) << Col;
        EXPECT_EQ(Elevations(5), Blank) << Col;
        // The station column's search stops at row 5, the elevation column's at 7.
        EXPECT_EQ(Grid.Cell(7, 1), Col == 0 ? "107" : "") << Col;
    }
}

struct ExportCase {
    const char* Name;
    int Points;
    // Its last filled row sets how many rows are exported. With two points and an extra elevation
    // in row 4, column 0 gives two rows and column 1 gives four.
    int Col;               // the column of the current cell
    int ExtraElevationRow; // 0: none
    const char* Expected;
};

TEST_F(UserGridEditorTest, ExportPutsTheRowsOfTheCurrentColumnsSearchOnTheClipboard) {
    // In the third case row 3 is blank and becomes a lone tab, and row 4 has no station, so its
    // line starts with the tab before 104. A search that finds nothing still exports row 1.
    const ExportCase Cases[] = {
        {"three points", 3, 0, 0, "10\t101\r20\t102\r30\t103\r"},
        {"searched in the station column", 2, 0, 4, "10\t101\r20\t102\r"},
        {"searched in the elevation column", 2, 1, 4, "10\t101\r20\t102\r\t\r\t104\r"},
        {"an empty grid gives row 1", 0, 0, 0, "\t\r"},
    };
    for (const ExportCase& Case : Cases) {
        Editor.Fill(UserChannelFields(), 1500, 1800, UnitSystem::SI);
        Points(Case.Points);
        if (Case.ExtraElevationRow > 0) {
            Grid.PutCell(Case.ExtraElevationRow, 1, "104");
        }
        Grid.SetCurrentCell(2, Case.Col);
        Editor.Export();
        EXPECT_EQ(Ui.Clipboard, Case.Expected) << Case.Name;
        // Unlike the bare search, Export gives back the current cell, and the selection is again
        // that single cell.
        ExpectCurrent(2, Case.Col);
        EXPECT_EQ(Grid.Selection().LastRow, 2) << Case.Name;
        EXPECT_EQ(Grid.Selection().LastCol, Case.Col) << Case.Name;
    }
}

TEST_F(UserGridEditorTest, ImportAsksFirstAndCancelLeavesTheGrid) {
    Points(3);
    Ui.Clipboard = "1\t2\r";
    // The answer is queued before Import, which asks its question during the call.
    Ui.AnswerNextMessage(MessageAnswer::Cancel);
    Editor.Import();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "This will replace the current data with data from the "
                                   "clipboard.\rDo you wish to continue?");
    EXPECT_EQ(Ui.Messages[0].Title, Msg::AppTitle);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::OkCancel);
    EXPECT_EQ(Stations(3), (std::vector<std::string>{"10", "20", "30"}));
}

struct ImportCase {
    const char* Name;
    const char* Clipboard;
    std::vector<std::string> Stations, Elevations; // rows 1..4
};

TEST_F(UserGridEditorTest, ImportReplacesThePointsByTheClipboardsBlock) {
    // CR, CR LF and LF all end a line, and the last line may do without. A third field such as
    // "note" is dropped, and text that is no number goes into the cell unchecked. An empty
    // clipboard, once confirmed, blanks the points.
    const ImportCase Cases[] = {
        {"own export", "1\t2\r3\t4\r", {"1", "3", "", ""}, {"2", "4", "", ""}},
        {"CR LF, no final line end", "1\t2\r\n3\t4", {"1", "3", "", ""}, {"2", "4", "", ""}},
        {"spreadsheet block",
         "0,5\t105,25\tnote\n12\t99,5\n",
         {"0,5", "12", "", ""},
         {"105,25", "99,5", "", ""}},
        {"not numbers", "a\tb c\r", {"a", "", "", ""}, {"b c", "", "", ""}},
        {"empty clipboard", "", {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const ImportCase& Case : Cases) {
        Editor.Fill(UserChannelFields(), 1500, 1800, UnitSystem::SI);
        // Four filled rows stand in the grid first, so the blanks expected in rows 3 and 4 show
        // that the import removes old points below a shorter block.
        Points(4);
        Grid.SetCurrentCell(3, 0);
        Ui.Clipboard = Case.Clipboard;
        Ui.AnswerNextMessage(MessageAnswer::Ok);
        Editor.Import();
        EXPECT_EQ(Stations(4), Case.Stations) << Case.Name;
        EXPECT_EQ(Elevations(4), Case.Elevations) << Case.Name;
        // The current cell ends on the first point, not at row 3 where it was.
        ExpectCurrent(1, 0);
    }
}

TEST_F(UserGridEditorTest, ImportDropsLinesBeyondRow160) {
    std::string Text;
    // The text has ten lines more than the grid has point rows. They are dropped, and the grid
    // does not grow beyond its 161 rows.
    for (int Row = 1; Row <= 170; ++Row) {
        Text += std::to_string(Row) + "\t1\r";
    }
    Ui.Clipboard = Text;
    Ui.AnswerNextMessage(MessageAnswer::Ok);
    Editor.Import();
    EXPECT_EQ(Grid.Cell(160, 0), "160");
    EXPECT_EQ(Grid.Rows(), 161);
}

TEST_F(UserGridEditorTest, ExportThenImportGivesTheSamePoints) {
    Points(7);
    // An exponent and a sign have to survive as text, since both ways copy the cells' text.
    Grid.PutCell(3, 1, "-2.5e-3");
    Editor.Export();
    // Row 8 is blank and is compared too, so the carriage return that ends the export must not
    // bring in an extra row.
    const std::vector<std::string> StationsBefore = Stations(8), ElevationsBefore = Elevations(8);
    Ui.AnswerNextMessage(MessageAnswer::Ok);
    Editor.Import();
    EXPECT_EQ(Stations(8), StationsBefore);
    EXPECT_EQ(Elevations(8), ElevationsBefore);
}

struct KeyCase {
    const char* Name;
    // The main keys and the keypad have different codes for the same digit: 55 and 103 both have
    // to give the text 7.
    int KeyCode;
    bool Opens;
    const char* Text; // the box's text and the cell's after the key
    bool SelectAll;
};

TEST_F(UserGridEditorTest, DigitsAndF2OpenTheEditorOverTheCurrentCell) {
    const KeyCase Cases[] = {
        {"digit 7", 55, true, "7", false},
        {"digit 0", 48, true, "0", false},
        {"keypad 7", 103, true, "7", false},
        {"keypad 9", 105, true, "9", false},
        {"F2", 113, true, "12.5", true},
        {"decimal point", 190, false, "12.5", false},
        {"keypad decimal point", 110, false, "12.5", false},
        {"minus", 189, false, "12.5", false},
        {"letter A", 65, false, "12.5", false},
        {"Enter", 13, false, "12.5", false},
    };
    for (const KeyCase& Case : Cases) {
        // A new box starts hidden, so a box opened by the case before cannot pass for one opened
        // by this key.
        Box = EditBoxDouble();
        // Written again for each case, since a digit replaces the cell's text at once.
        Grid.PutCell(4, 1, "12.5");
        Grid.SetCurrentCell(4, 1);
        Editor.GridKeyDown(Case.KeyCode);
        EXPECT_EQ(Box.Visible, Case.Opens) << Case.Name;
        EXPECT_EQ(Grid.Cell(4, 1), Case.Text) << Case.Name;
        if (Case.Opens) {
            EXPECT_EQ(Box.Text, Case.Text) << Case.Name;
            EXPECT_EQ(Box.SelectAll, Case.SelectAll) << Case.Name;
            // The editor keeps the cell it was opened on, apart from the grid's current cell,
            // which a click can move before the editor hears of it.
            EXPECT_EQ(Editor.EditRow, 4) << Case.Name;
            EXPECT_EQ(Editor.EditCol, 1) << Case.Name;
            // Over the cell: the grid's edge plus the cell's position inside it.
            EXPECT_EQ(Box.Left, 300 + 1500) << Case.Name;
            EXPECT_EQ(Box.Top, 200 + 4 * 240) << Case.Name;
            EXPECT_EQ(Box.Width, 1800) << Case.Name;
            EXPECT_EQ(Box.Height, 240) << Case.Name;
        }
    }
}

TEST_F(UserGridEditorTest, EveryKeystrokeReachesTheCellAndEnterClosesTheEditor) {
    Grid.SetCurrentCell(2, 0);
    Editor.GridKeyDown(49);
    // The handler gets the box's whole text, not the added character: after the 1 of the opening
    // key, typing 2 reports "12".
    Editor.EditTextChanged("12");
    EXPECT_EQ(Grid.Cell(2, 0), "12");
    Editor.EditTextChanged("12,");
    EXPECT_EQ(Grid.Cell(2, 0), "12,");
    // False leaves the key to the box, while true, as for Enter below, says that the editor has
    // dealt with it.
    EXPECT_FALSE(Editor.EditKeyDown(188)); // ordinary text editing
    EXPECT_TRUE(Box.Visible);

    // The counts are taken just before Enter, so the checks see its own calls: one that gives the
    // focus back to the grid and one that refreshes it.
    const int Focus = Grid.FocusCalls, Refreshes = Grid.Refreshes;
    EXPECT_TRUE(Editor.EditKeyDown(13));
    EXPECT_FALSE(Box.Visible);
    EXPECT_EQ(Grid.FocusCalls, Focus + 1);
    EXPECT_EQ(Grid.Refreshes, Refreshes + 1);
    EXPECT_EQ(Grid.Cell(2, 0), "12,");
    ExpectCurrent(2, 0);
}

struct ArrowCase {
    const char* Name;
    // A move that would leave the points' area ends where it began: up from row 1 stays off the
    // headings in row 0, and down from row 160 stays on 160. The editor closes in these cases too.
    int Row, Col, KeyCode, NewRow, NewCol;
};

TEST_F(UserGridEditorTest, AnArrowClosesTheEditorAndMovesOneCell) {
    const ArrowCase Cases[] = {
        {"down", 5, 0, 40, 6, 0},
        {"up", 5, 1, 38, 4, 1},
        {"right", 5, 0, 39, 5, 1},
        {"left", 5, 1, 37, 5, 0},
        {"up from row 1", 1, 0, 38, 1, 0},
        {"down from row 160", 160, 1, 40, 160, 1},
        {"left from the stations", 3, 0, 37, 3, 0},
        {"right from the elevations", 3, 1, 39, 3, 1},
    };
    for (const ArrowCase& Case : Cases) {
        Grid.SetCurrentCell(Case.Row, Case.Col);
        Editor.GridKeyDown(113);
        Editor.EditTextChanged("8");
        EXPECT_TRUE(Editor.EditKeyDown(Case.KeyCode)) << Case.Name;
        EXPECT_FALSE(Box.Visible) << Case.Name;
        EXPECT_EQ(Grid.Cell(Case.Row, Case.Col), "8") << Case.Name;
        EXPECT_EQ(Grid.CurrentRow(), Case.NewRow) << Case.Name;
        EXPECT_EQ(Grid.CurrentCol(), Case.NewCol) << Case.Name;
    }
}

TEST_F(UserGridEditorTest, DoubleClickOpensWithTheTextSelectedAndAClickKeepsTheEdit) {
    Points(3);
    Grid.SetCurrentCell(2, 1);
    Editor.GridDoubleClick();
    EXPECT_TRUE(Box.Visible);
    EXPECT_EQ(Box.Text, "102");
    EXPECT_TRUE(Box.SelectAll);
    Editor.EditTextChanged("102.75");

    // The grid makes the clicked cell current before it reports the click.
    Grid.SetCurrentCell(3, 0);
    const int Focus = Grid.FocusCalls;
    Editor.GridClick();
    EXPECT_FALSE(Box.Visible);
    EXPECT_EQ(Grid.FocusCalls, Focus + 1);
    EXPECT_EQ(Grid.Cell(2, 1), "102.75");
    // The clicked cell keeps its own 30; the edited text stays in the cell where the editor was
    // open.
    EXPECT_EQ(Grid.Cell(3, 0), "30");

    Editor.GridClick(); // with the editor hidden, a click is the grid's alone
    EXPECT_EQ(Grid.FocusCalls, Focus + 1);
}

// The mouse button's release after a double click reaches the grid as a
// click on the cell that the double click opened.
TEST_F(UserGridEditorTest, TheReleaseEndingADoubleClickKeepsTheEditorOpen) {
    Grid.SetCurrentCell(2, 1);
    Editor.GridClick();
    Editor.GridDoubleClick();
    // The current cell is still the one being edited, so this click does not close the box. In the
    // test above the click came with another cell current and closed it.
    Editor.GridClick();
    EXPECT_TRUE(Box.Visible);
}

// An editor left open over a cell that a button moved would write its old
// text into that cell at the next keystroke.
TEST_F(UserGridEditorTest, AButtonClosesAnOpenEditor) {
    Points(3);
    Grid.SetCurrentCell(2, 0);
    Editor.GridKeyDown(113);
    // Inserts at the row under the open box. Station 20 moves to row 3, and the box must be gone
    // because row 2 is now blank.
    Editor.InsertRow();
    EXPECT_FALSE(Box.Visible);
    EXPECT_EQ(Stations(4), (std::vector<std::string>{"10", "", "20", "30"}));
}

} // namespace
} // namespace fluvix
