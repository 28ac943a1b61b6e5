/*
 * Drives the user channel dialog through its widgets, as a user would, and checks the grid's
 * cells, the messages raised and the project that OK stores. The fixture puts a five-point project
 * in the Workspace, and Open builds a dialog from it, so a test that needs other data changes
 * W.Project before it calls Open. ScriptedUi takes the place of the message boxes and the
 * clipboard: the answer to a question is queued before the press that asks it, and the messages
 * are read afterwards. Edits stay in the dialog until OK succeeds, which lets a test reopen it and
 * find the stored points again.
 */
#include "input/usergeometry/UserChannel.h"

#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "platform/widgets/QtGrid.h"
#include "support/ScriptedUi.h"

#include "support/ProjectValues.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fluvix {
namespace {

using test::ExpectSameProject;

// A user-defined project of five points: stations 0, 10, ... 40, elevations
// 105, 101, 100, 102, 106.
ProjectData FivePoints() {
    ProjectData P;
    AppState App;
    ResetProject(P, App);
    P.Shape = ChannelShape::UserDefined;
    // ResetProject comes first because it would write over the values set below.
    P.RoughType = RoughnessType::Manning;
    P.PointCount = 5;
    const double Elevations[] = {105, 101, 100, 102, 106};
    // Points count from 1 and the array from 0: I = 1 gives station 0 and elevation 105, I = 5
    // gives station 40 and elevation 106.
    for (int I = 1; I <= 5; ++I) {
        P.Station[I] = 10.0 * (I - 1);
        P.Elevation[I] = Elevations[I - 1];
    }
    P.LeftRough = 0.05;
    P.MainRough = 0.035;
    P.RightRough = 0.06;
    P.LeftBankSta = 10;
    P.RightBankSta = 30;
    return P;
}

class UserChannelTest : public ::testing::Test {
  protected:
    UserChannelTest() { W.Project = FivePoints(); }

    // Builds a new dialog from W, replacing an earlier one, so a loop can call it once per case.
    // The child widgets are looked up again by object name, since the old pointers die with the
    // old dialog.
    void Open() {
        Dialog = std::make_unique<UserChannel>(W, Ui);
        Grid = Dialog->findChild<QtGrid*>("UserGrid");
        EditGrid = Dialog->findChild<QLineEdit*>("EditGrid");
        ASSERT_NE(Grid, nullptr);
        ASSERT_NE(EditGrid, nullptr);
    }
    // These three find a child by its object name. The name has to exist in the dialog, because a
    // null result is not checked before use.
    QLineEdit* Box(const char* Name) const { return Dialog->findChild<QLineEdit*>(Name); }
    QString Label(const char* Name) const { return Dialog->findChild<QLabel*>(Name)->text(); }
    void Press(const char* Name) const { Dialog->findChild<QPushButton*>(Name)->click(); }

    // The text of a cell; the current cell stays where it was.
    std::string Cell(int Row, int Col) const {
        // Text reads the current cell, so the wanted cell is made current for a moment and the old
        // one is then restored. Tests rely on this to read cells while the editor is open.
        const int CurRow = Grid->CurrentRow(), CurCol = Grid->CurrentCol();
        Grid->SetCurrentCell(Row, Col);
        const std::string Text = Grid->Text();
        Grid->SetCurrentCell(CurRow, CurCol);
        return Text;
    }
    std::vector<std::string> Stations(int Last) const {
        std::vector<std::string> Texts;
        // Row 0 holds the headings, so points start at row 1.
        for (int Row = 1; Row <= Last; ++Row) {
            Texts.push_back(Cell(Row, 0));
        }
        return Texts;
    }

    // Types a cell's text as a user does: F2 on the cell, the old text
    // deleted, the new one typed, Enter.
    void Type(int Row, int Col, const QString& Text) const {
        Grid->SetCurrentCell(Row, Col);
        // F2 opens the editor with the old text selected, so a single Delete empties it. With an
        // empty Text no key follows the Delete and Enter leaves the cell blank.
        Grid->SendKey(Qt::Key_F2);
        QTest::keyClick(EditGrid, Qt::Key_Delete);
        QTest::keyClicks(EditGrid, Text);
        QTest::keyClick(EditGrid, Qt::Key_Return);
    }

    // The scrolling view that shows a cell, and the cell's centre in it.
    QWidget* CellViewport(int Row, int Col, QPoint& Centre) const {
        // CellRect is in the grid's coordinates, but a mouse event has to go to the child widget
        // under the point, in that child's coordinates. The cell must therefore be in view.
        const QPoint InGrid = Grid->CellRect(Row, Col).center();
        QWidget* Viewport = Grid->childAt(InGrid);
        Centre = Viewport->mapFrom(Grid, InGrid);
        return Viewport;
    }
    void Click(int Row, int Col) const {
        QPoint Centre;
        QTest::mouseClick(CellViewport(Row, Col, Centre), Qt::LeftButton, {}, Centre);
    }
    // As a mouse gives it: a click, then a press that the platform reports as
    // a double click, then the release.
    void DoubleClick(int Row, int Col) const {
        QPoint Centre;
        QWidget* Viewport = CellViewport(Row, Col, Centre);
        QTest::mouseClick(Viewport, Qt::LeftButton, {}, Centre);
        QTest::mouseDClick(Viewport, Qt::LeftButton, {}, Centre);
        QTest::mouseRelease(Viewport, Qt::LeftButton, {}, Centre);
    }

    // W and Ui are declared before Dialog, which is built on them, so they outlive it on
    // destruction.
    Workspace W;
    test::ScriptedUi Ui;
    std::unique_ptr<UserChannel> Dialog;
    // Grid and EditGrid belong to the dialog and are valid until the next Open.
    QtGrid* Grid = nullptr;
    QLineEdit* EditGrid = nullptr;
};

TEST_F(UserChannelTest, OpensWithThePointsTheBoxesAndTheLabelsOfTheRoughnessType) {
    // The roughness type picks the letter in the three labels: n for Manning, f for Darcy, k for
    // Height.
    const struct {
        RoughnessType Type;
        const char *Main, *Left, *Right;
    } Cases[] = {
        {RoughnessType::Manning,
         "Main Channel 'n' = ", "Left Overbank 'n' = ", "Right overbank 'n' = "},
        {RoughnessType::Darcy,
         "Main Channel 'f' = ", "Left Overbank 'f' = ", "Right overbank 'f' = "},
        {RoughnessType::Height,
         "Main Channel 'k' = ", "Left Overbank 'k' = ", "Right overbank 'k' = "},
    };
    for (const auto& Case : Cases) {
        W.Project.RoughType = Case.Type;
        // A left bank station of 0 is expected to give an empty box, checked after the loop beside
        // the right bank's 30, which does show.
        W.Project.LeftBankSta = 0;
        Open();
        EXPECT_EQ(Dialog->windowTitle(), "Edit User Defined Channel Geometry");
        EXPECT_EQ(Label("LMainRough"), Case.Main);
        EXPECT_EQ(Label("LLeftRough"), Case.Left);
        EXPECT_EQ(Label("LRightRough"), Case.Right);
        // The box's accessible name is its label without the equals sign: "Main Channel 'n' = "
        // becomes "Main Channel 'n'".
        EXPECT_EQ(Box("TMainRough")->accessibleName(), QString(Case.Main).remove(" = ").trimmed());
    }
    // From here on the checks read the dialog of the last case. The boxes show a number with a
    // leading space and no zero before the point, so 0.035 becomes " .035", while the grid's cells
    // have no such space.
    EXPECT_EQ(Box("TMainRough")->text(), " .035");
    EXPECT_EQ(Box("TLeftRough")->text(), " .05");
    EXPECT_EQ(Box("TRightRough")->text(), " .06");
    EXPECT_EQ(Box("TLeftBank")->text(), "");
    EXPECT_EQ(Box("TRightBank")->text(), " 30");
    EXPECT_EQ(Box("TRightBank")->accessibleName(), "Station of Right Bank (m)");
    EXPECT_EQ(Cell(0, 0), "  Station (m) ");
    EXPECT_EQ(Cell(0, 1), "  Elevation (m) ");
    EXPECT_EQ(Stations(6), (std::vector<std::string>{"0", "10", "20", "30", "40", ""}));
    EXPECT_EQ(Cell(3, 1), "100");
    // One heading row and 160 rows for points.
    EXPECT_EQ(Grid->Rows(), 161);
    EXPECT_TRUE(EditGrid->isHidden());
    for (const char* Name : {"Insert", "Delete", "Import", "Export", "BClear", "OK", "Cancel"}) {
        EXPECT_NE(Dialog->findChild<QPushButton*>(Name), nullptr) << Name;
    }
}

TEST_F(UserChannelTest, OkStoresTheRowsDownToTheFirstBlankStation) {
    Open();
    Type(5, 0, ""); // rows 1-4 filled, row 5 empty, row 6 filled
    Type(6, 0, "60");
    Type(6, 1, "110");
    // A decimal comma is accepted: the text 104,5 is stored as 104.5.
    Type(1, 1, "104,5");
    Box("TLeftBank")->setText("5");
    EXPECT_TRUE(Dialog->PressOk());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Ui.Messages.empty());
    // Reading ends at row 5, whose station is blank though its elevation 106 is still there. Row 6
    // with 60 and 110 is complete but lies below the gap, so it is left out and the count is 4.
    EXPECT_EQ(W.Project.PointCount, 4);
    EXPECT_EQ(W.Project.Elevation[1], 104.5);
    EXPECT_EQ(W.Project.Station[4], 30);
    EXPECT_EQ(W.Project.LeftBankSta, 5);
    EXPECT_EQ(W.Project.Shape, ChannelShape::UserDefined);
}

TEST_F(UserChannelTest, AFailedOkThenCancelLeavesTheProjectAsItWas) {
    // A shape other than UserDefined, so that a failed OK which had already changed the shape
    // would show up in the comparison.
    W.Project.Shape = ChannelShape::Rectangular;
    const ProjectData Before = W.Project;
    Open();
    // Row 6 is a valid new point and row 7 has the error. If points were stored while they are
    // being read, row 6 would already be in the project when row 7 fails.
    Type(6, 0, "50");
    Type(6, 1, "107");
    Type(7, 0, "60");
    Type(7, 1, "1O8"); // a letter O
    Box("TLeftRough")->setText("0.07");
    EXPECT_FALSE(Dialog->PressOk());
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "Entry for Elevation #  7 is not a number");
    EXPECT_EQ(Ui.Messages[0].Title, "Input Error");
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(W.App.InputError, 1);
    ExpectSameProject(W.Project, Before);
    // The dialog keeps what was typed.
    EXPECT_EQ(Cell(7, 1), "1O8");
    EXPECT_EQ(Box("TLeftRough")->text(), "0.07");

    Press("Cancel");
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    ExpectSameProject(W.Project, Before);
}

TEST_F(UserChannelTest, ABadRightBankStationIsReportedTwice) {
    Open();
    Box("TRightBank")->setText("right");
    EXPECT_FALSE(Dialog->PressOk());
    // One bad entry gives two messages with the same text. They differ in title and icon, and
    // their order is part of the check: the application's title without an icon comes first, then
    // "Input Error" with the stop icon.
    ASSERT_EQ(Ui.Messages.size(), 2u);
    EXPECT_EQ(Ui.Messages[0].Text, "Entry for Right Bank Station is not a number");
    EXPECT_EQ(Ui.Messages[0].Title, Msg::AppTitle);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(Ui.Messages[1].Text, "Entry for Right Bank Station is not a number");
    EXPECT_EQ(Ui.Messages[1].Title, "Input Error");
    EXPECT_EQ(Ui.Messages[1].Icon, MessageIcon::Stop);
}

TEST_F(UserChannelTest, ADigitOpensTheEditorAndEveryKeystrokeReachesTheCell) {
    Open();
    Grid->SetCurrentCell(2, 1);
    // The digit replaces the cell's old text, 101, instead of being added to it.
    Grid->SendKey(Qt::Key_7);
    EXPECT_FALSE(EditGrid->isHidden());
    EXPECT_EQ(EditGrid->text(), "7");
    // With the cursor behind the 7 and nothing selected, the next key adds to the text. A selected
    // 7 would be overwritten by the 5 typed below.
    EXPECT_EQ(EditGrid->cursorPosition(), 1);
    EXPECT_FALSE(EditGrid->hasSelectedText());
    EXPECT_EQ(Cell(2, 1), "7");
    // Over the cell it edits.
    EXPECT_EQ(EditGrid->geometry().topLeft(),
              Grid->geometry().topLeft() + Grid->CellRect(2, 1).topLeft());

    QTest::keyClicks(EditGrid, "5.2");
    EXPECT_EQ(Cell(2, 1), "75.2");
    QTest::keyClick(EditGrid, Qt::Key_Backspace);
    // An unfinished number is stored as it stands; the text is not checked while it is typed.
    EXPECT_EQ(Cell(2, 1), "75.");
    QTest::keyClick(EditGrid, Qt::Key_Escape); // discards nothing
    EXPECT_FALSE(EditGrid->isHidden());
    QTest::keyClick(EditGrid, Qt::Key_Return);
    EXPECT_TRUE(EditGrid->isHidden());
    EXPECT_EQ(Cell(2, 1), "75.");
    EXPECT_EQ(Dialog->result(), 0); // Enter pressed no button
}

TEST_F(UserChannelTest, OnlyDigitsAndF2OpenTheEditorFromTheGrid) {
    // Text is what the cell holds after the key and, if the editor opens, what the editor holds
    // too. Keypad 3 turns 20 into 3 with nothing selected, F2 keeps 20 and selects it, and the
    // other keys leave the cell alone.
    const struct {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Opens;
        const char* Text;
        bool Selected;
    } Cases[] = {
        {"keypad 3", Qt::Key_3, Qt::KeypadModifier, true, "3", false},
        {"F2", Qt::Key_F2, Qt::NoModifier, true, "20", true},
        {"decimal point", Qt::Key_Period, Qt::NoModifier, false, "20", false},
        {"minus", Qt::Key_Minus, Qt::NoModifier, false, "20", false},
        {"letter", Qt::Key_A, Qt::NoModifier, false, "20", false},
    };
    for (const auto& Case : Cases) {
        // A fresh dialog brings back the 20 that the case before may have replaced.
        Open();
        Grid->SetCurrentCell(3, 0);
        Grid->SendKey(Case.Key, Case.Modifiers);
        EXPECT_EQ(!EditGrid->isHidden(), Case.Opens) << Case.Name;
        EXPECT_EQ(Cell(3, 0), Case.Text) << Case.Name;
        if (Case.Opens) {
            EXPECT_EQ(EditGrid->text().toStdString(), Case.Text) << Case.Name;
            EXPECT_EQ(EditGrid->hasSelectedText(), Case.Selected) << Case.Name;
        }
    }
}

TEST_F(UserChannelTest, AnArrowInTheEditorClosesItAndMovesTheCurrentCell) {
    // Row and Col are where the current cell ends after starting at row 4, column 0. Left has no
    // column to go to, so the cell stays, but the editor still closes.
    const struct {
        Qt::Key Key;
        int Row, Col;
    } Cases[] = {
        {Qt::Key_Down, 5, 0}, {Qt::Key_Up, 3, 0}, {Qt::Key_Right, 4, 1}, {Qt::Key_Left, 4, 0}};
    for (const auto& Case : Cases) {
        Open();
        Grid->SetCurrentCell(4, 0);
        Grid->SendKey(Qt::Key_9);
        QTest::keyClick(EditGrid, Case.Key);
        EXPECT_TRUE(EditGrid->isHidden()) << Case.Key;
        EXPECT_EQ(Cell(4, 0), "9") << Case.Key;
        EXPECT_EQ(Grid->CurrentRow(), Case.Row) << Case.Key;
        EXPECT_EQ(Grid->CurrentCol(), Case.Col) << Case.Key;
    }
}

// Only Cancel and the close box close the dialog: Escape, wherever the
// focus is, discards no edit.
TEST_F(UserChannelTest, EscapeClosesNothing) {
    const struct {
        const char* Focus;
        bool EditorOpen;
    } Cases[] = {{"grid", false}, {"cell editor", true}, {"roughness box", false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Focus);
        Open();
        Dialog->show();
        // Keyboard focus is given to widgets of the active window, so the dialog is made active
        // before the keys are sent.
        QApplication::setActiveWindow(Dialog.get());
        Grid->SetCurrentCell(2, 1);
        Grid->SendKey(Qt::Key_7);
        if (!Case.EditorOpen) {
            // Enter stores the 7 and closes the editor, so the two cases without an editor start
            // from the same cell text as the one with it.
            QTest::keyClick(EditGrid, Qt::Key_Return);
        }
        // Picks the widget that gets the Escape key. For the grid it is the child named Cells, not
        // the grid widget itself.
        QWidget* Focus = std::string(Case.Focus) == "roughness box" ? Box("TMainRough")
                         : Case.EditorOpen ? static_cast<QWidget*>(EditGrid)
                                           : Grid->findChild<QWidget*>("Cells");
        QTest::keyClick(Focus, Qt::Key_Escape);
        // Visibility is what tells the cases apart here: a dialog closed by Escape would be
        // hidden, yet its result would also be 0, the value of QDialog::Rejected.
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), 0);
        EXPECT_EQ(EditGrid->isHidden(), !Case.EditorOpen);
        EXPECT_EQ(Cell(2, 1), "7");
    }
}

// The editor closes as Enter closes it, its text in its cell, when the focus
// leaves it or the grid scrolls, so it never stands over another cell.
TEST_F(UserChannelTest, TheEditorClosesWhenItLosesTheFocusOrTheGridScrolls) {
    // Three ways to leave the editor without Enter: a key that moves the focus, a click on another
    // box, and a scroll that moves the cell away from under the editor.
    const struct {
        const char* Case;
        std::function<void()> Act;
    } Cases[] = {
        {"Tab", [this] { QTest::keyClick(EditGrid, Qt::Key_Tab); }},
        {"click on a box", [this] { QTest::mouseClick(Box("TLeftBank"), Qt::LeftButton); }},
        {"grid scrolled",
         [this] {
             // The search is limited to the grid's own scroll bars, and the vertical one moves by
             // 3 steps. The horizontal one is left alone.
             for (QScrollBar* Bar :
                  Grid->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
                 if (Bar->orientation() == Qt::Vertical) {
                     Bar->setValue(Bar->value() + 3);
                 }
             }
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        Open();
        Dialog->show();
        QApplication::setActiveWindow(Dialog.get());
        Grid->SetCurrentCell(2, 1);
        Grid->SendKey(Qt::Key_7);
        // The cell already holds 75 before Act runs, so the check below shows that closing the
        // editor neither drops nor changes the text.
        QTest::keyClicks(EditGrid, "5");
        Case.Act();
        EXPECT_TRUE(EditGrid->isHidden());
        EXPECT_EQ(Cell(2, 1), "75");
        EXPECT_EQ(Dialog->result(), 0);
    }
}

// An arrow in the editor that moves the current cell beyond the rows in view
// scrolls the grid to it, so that F2 opens the editor over the cell.
TEST_F(UserChannelTest, AnArrowScrollsTheCurrentCellIntoView) {
    Open();
    Dialog->show();
    QApplication::setActiveWindow(Dialog.get());
    const QWidget* Cells = Grid->findChild<QWidget*>("Cells");
    Grid->SetCurrentCell(1, 0);
    // 24 moves down take the current cell from row 1 to row 25, and 24 moves up bring it back to
    // row 1, so scrolling is checked in both directions.
    for (const Qt::Key Arrow : {Qt::Key_Down, Qt::Key_Up}) {
        for (int Move = 0; Move < 24; ++Move) {
            // The first F2 opens the editor so that the arrow is handled there; the arrow closes
            // it and moves the current cell. The second F2 opens it again over the new cell, where
            // its place can be measured.
            Grid->SendKey(Qt::Key_F2);
            QTest::keyClick(EditGrid, Arrow);
            Grid->SendKey(Qt::Key_F2);
            // Taking off the grid's corner turns the editor's position into the grid's
            // coordinates, the ones that CellRect and the geometry of Cells use.
            const QRect Placed = EditGrid->geometry().translated(-Grid->geometry().topLeft());
            // The whole editor has to lie in the cell area, so a row that is half cut off at the
            // edge fails too.
            EXPECT_TRUE(Cells->geometry().contains(Placed))
                << "row " << Grid->CurrentRow() << " after " << Move + 1 << " moves";
            EXPECT_EQ(Placed.topLeft(), Grid->CellRect(Grid->CurrentRow(), 0).topLeft());
            QTest::keyClick(EditGrid, Qt::Key_Return);
        }
    }
    EXPECT_EQ(Grid->CurrentRow(), 1);
}

TEST_F(UserChannelTest, DoubleClickOpensTheCellAndAClickElsewhereKeepsTheEdit) {
    Open();
    Dialog->show();
    DoubleClick(2, 1);
    EXPECT_FALSE(EditGrid->isHidden());
    EXPECT_EQ(Grid->CurrentRow(), 2);
    EXPECT_EQ(Grid->CurrentCol(), 1);
    EXPECT_EQ(EditGrid->text(), "101");
    EXPECT_TRUE(EditGrid->hasSelectedText());
    // The old 101 is selected, so typing replaces it and the cell ends as 99.5 rather than
    // 10199.5.
    QTest::keyClicks(EditGrid, "99.5");

    Click(4, 0);
    EXPECT_TRUE(EditGrid->isHidden());
    EXPECT_EQ(Cell(2, 1), "99.5");
    EXPECT_EQ(Grid->CurrentRow(), 4);
    EXPECT_EQ(Grid->CurrentCol(), 0);
}

TEST_F(UserChannelTest, InsertAndDeleteRowFromTheCurrentRow) {
    Open();
    Grid->SetCurrentCell(3, 0);
    Press("Insert");
    // The blank row takes place 3 and the stations 20, 30 and 40 each move down one row.
    EXPECT_EQ(Stations(7), (std::vector<std::string>{"0", "10", "", "20", "30", "40", ""}));
    // Row 2 holds station 10. The column does not matter for Delete: the current cell is in the
    // elevations and the station goes too.
    Grid->SetCurrentCell(2, 1);
    Press("Delete");
    EXPECT_EQ(Stations(6), (std::vector<std::string>{"0", "", "20", "30", "40", ""}));
    EXPECT_EQ(Cell(2, 1), "");
    // Elevation 100 has moved down and up again together with its station 20.
    EXPECT_EQ(Cell(3, 1), "100");
}

TEST_F(UserChannelTest, InsertRowInAFullGridShowsTheMessage) {
    W.Project.PointCount = MaxPoints;
    for (int I = 1; I <= MaxPoints; ++I) {
        // A station equal to its row number makes a shifted row visible: after a wrong insert at
        // row 10, row 11 would no longer read 11.
        W.Project.Station[I] = I;
        W.Project.Elevation[I] = 100;
    }
    Open();
    Grid->SetCurrentCell(10, 0);
    Press("Insert");
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "The maximum number of points has been exceeded!");
    EXPECT_EQ(Ui.Messages[0].Title, Msg::AppTitle);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(Cell(10, 0), "10");
    EXPECT_EQ(Cell(11, 0), "11");
}

TEST_F(UserChannelTest, ExportThenClearThenImportGivesBackThePoints) {
    const ProjectData Before = W.Project;
    Open();
    Press("Export");
    // A tab stands between the two columns and a carriage return ends each row, the last one
    // included.
    EXPECT_EQ(Ui.Clipboard, "0\t105\r10\t101\r20\t100\r30\t102\r40\t106\r");
    Press("BClear");
    EXPECT_EQ(Stations(6), std::vector<std::string>(6, ""));

    // The first Import is refused and must leave the cleared grid blank. The second is accepted,
    // so two messages are recorded in all.
    Ui.AnswerNextMessage(MessageAnswer::Cancel);
    Press("Import");
    EXPECT_EQ(Stations(1), std::vector<std::string>{""});
    Ui.AnswerNextMessage(MessageAnswer::Ok);
    Press("Import");
    ASSERT_EQ(Ui.Messages.size(), 2u);
    EXPECT_EQ(Ui.Messages[1].Buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(Dialog->PressOk());
    // The points come back from the clipboard text, while the roughness and bank values are still
    // in their boxes, so the stored project equals the first one.
    ExpectSameProject(W.Project, Before);
}

TEST_F(UserChannelTest, ImportTakesASpreadsheetBlock) {
    Open();
    // A block with decimal commas and CR LF line ends. The cell keeps the text 12,25 as it came,
    // and OK turns it into the number 12.25.
    Ui.Clipboard = "0\t105,5\r\n12,25\t100\r\n30\t104,75\r\n";
    Ui.AnswerNextMessage(MessageAnswer::Ok);
    Press("Import");
    EXPECT_EQ(Cell(2, 0), "12,25");
    EXPECT_TRUE(Dialog->PressOk());
    EXPECT_EQ(W.Project.PointCount, 3);
    EXPECT_EQ(W.Project.Station[2], 12.25);
    EXPECT_EQ(W.Project.Elevation[1], 105.5);
    EXPECT_EQ(W.Project.Elevation[3], 104.75);
}

TEST_F(UserChannelTest, EachCellEditInsertDeleteClearAndImportIsOneUndoStep) {
    Open();
    QUndoStack& History = Dialog->PointsHistory();
    Ui.Clipboard = "1\t2\r3\t4\r";
    struct Case {
        const char* Name;
        std::function<void()> Act;
    };
    // The order matters, since a case starts from the grid that the one before it left. Clear
    // comes just before Import, so undoing the import gives a blank grid, which the key check
    // after the loop expects.
    const std::vector<Case> Cases = {
        {"CellEdit", [&] { Type(2, 0, "15"); }},
        {"Insert",
         [&] {
             Grid->SetCurrentCell(3, 0);
             Press("Insert");
         }},
        {"Delete",
         [&] {
             Grid->SetCurrentCell(1, 0);
             Press("Delete");
         }},
        {"Clear", [&] { Press("BClear"); }},
        {"Import",
         [&] {
             Ui.AnswerNextMessage(MessageAnswer::Ok);
             Press("Import");
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::vector<std::string> Before = Stations(6);
        const int Steps = History.count();
        C.Act();
        const std::vector<std::string> After = Stations(6);
        // A case that changed nothing would make the undo and redo checks below pass without
        // proof, so the test stops here.
        ASSERT_NE(After, Before);
        // Typing a cell takes several key events, one per character, and still adds a single step.
        EXPECT_EQ(History.count(), Steps + 1);
        History.undo();
        EXPECT_EQ(Stations(6), Before);
        // Redo also prepares the next case: QUndoStack discards undone steps when a new one is
        // pushed, so without it the count would not grow by one.
        History.redo();
        EXPECT_EQ(Stations(6), After);
    }
    // The keys: Ctrl+Z undoes the import, Ctrl+Shift+Z redoes it.
    Dialog->show();
    // Shortcuts work in an active window, so the test waits for activation before it sends the
    // keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
    Grid->setFocus();
    QTest::keyClick(Grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stations(1), std::vector<std::string>{""});
    QTest::keyClick(Grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Stations(2), (std::vector<std::string>{"1", "3"}));
}

TEST_F(UserChannelTest, TextDroppedOnTheGridImportsAsImportDoes) {
    Open();
    // The clipboard holds other numbers than the dropped text. If the drop read the clipboard,
    // station 99 would appear in row 1.
    Ui.Clipboard = "99\t99\r";
    QMimeData Block;
    Block.setText("0\t105\r\n12\t100\r\n30\t104\r\n");
    // A drop follows an accepted drag, so the grid has to accept the enter event first. Both
    // events are sent straight to the grid, without a real drag.
    QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Block, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid, &Enter);
    EXPECT_TRUE(Enter.isAccepted());
    Ui.AnswerNextMessage(MessageAnswer::Ok);
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Block, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid, &Drop);
    // A drop asks the same OK or Cancel question as the Import button, answered here by the queued
    // Ok.
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::OkCancel);
    EXPECT_EQ(Stations(4), (std::vector<std::string>{"0", "12", "30", ""}));
    EXPECT_EQ(Cell(3, 1), "104");
}

TEST_F(UserChannelTest, ScreenshotWithTheEditorOpen) {
    W.Project.RoughType = RoughnessType::Darcy;
    Open();
    Dialog->show();
    Grid->SetCurrentCell(3, 1);
    Grid->SendKey(Qt::Key_F2);
    test::WritePicture(*Dialog, "UserChannel");
    // The whole grid and the boxes fit in the window.
    EXPECT_TRUE(Dialog->rect().contains(Grid->geometry()));
    EXPECT_TRUE(Dialog->rect().contains(Box("TRightBank")->geometry()));
}

} // namespace
} // namespace fluvix
