/*
 * Checks the grid's cell texts, selection, layout and input. The block-text tests run on both the
 * Qt grid and a recording double through the shared GridControl calls, so the two must agree. The
 * other tests put a real grid in a shown window, build it to size, let pending events settle its
 * layout and then look at its inner table views by object name. Filling a grid writes each cell's
 * row and column into it, which lets an expected text name the cells it came from.
 */
#include "platform/widgets/QtGrid.h"
#include "support/RecordingGrid.h"
#include "support/WindowPicture.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fluvix {
namespace {

// Writes "rc" into every cell, so a block's text names its cells.
void FillWithAddresses(GridControl& Grid) {
    // Moves the current cell as it goes and leaves it on the last one, so a test sets its own
    // selection after filling. Cell (3, 2) gets \"32\"; from row or column 10 on the digits run
    // together, as in \"110\" for both (1, 10) and (11, 0).
    for (int R = 0; R < Grid.Rows(); ++R) {
        for (int C = 0; C < Grid.Cols(); ++C) {
            Grid.SetCurrentCell(R, C);
            Grid.SetText(std::to_string(R) + std::to_string(C));
        }
    }
}

// Replaces the selection with the entire grid, heading rows included, so anything a test wants to
// know about the selection must be read before this call.
std::string WholeGrid(GridControl& Grid) {
    Grid.SetSelection(0, Grid.Rows() - 1, 0, Grid.Cols() - 1);
    return Grid.BlockText();
}

// The block-text rules hold for the Qt grid and the test double alike.
template <typename Grid> class BlockTextTest : public ::testing::Test {
  protected:
    // Gives the texts 00 to 32 in four rows of three, with row 0 as a heading.
    BlockTextTest() {
        G.SetRows(4);
        G.SetCols(3);
        G.SetFixedRows(1);
        FillWithAddresses(G);
    }
    Grid G;
};
using GridTypes = ::testing::Types<QtGrid, test::RecordingGrid>;
// Each test below is built once for either grid type. They write this->G because the base class
// depends on the type parameter and a plain G would not be found.
TYPED_TEST_SUITE(BlockTextTest, GridTypes);

TYPED_TEST(BlockTextTest, ReadsCellsWithTabsAndCarriageReturns) {
    // The arguments are first row, last row, first column, last column, not two corner cells. Here
    // they mean rows 1 to 2 and columns 0 to 1, and the top left cell, (1, 0), becomes current.
    this->G.SetSelection(1, 2, 0, 1);
    EXPECT_EQ(this->G.BlockText(), "10\t11\r20\t21");
    EXPECT_EQ(this->G.CurrentRow(), 1);
    EXPECT_EQ(this->G.CurrentCol(), 0);
    // A heading cell can be selected and read like any other.
    this->G.SetSelection(0, 0, 2, 2);
    EXPECT_EQ(this->G.BlockText(), "02");
}

TYPED_TEST(BlockTextTest, CurrentCellIsTheSelection) {
    this->G.SetSelection(1, 3, 0, 2);
    // Setting the current cell shrinks the block of three rows by three columns to that one cell.
    this->G.SetCurrentCell(2, 1);
    const GridBlock Block = this->G.Selection();
    EXPECT_EQ(std::vector<int>({Block.FirstRow, Block.LastRow, Block.FirstCol, Block.LastCol}),
              std::vector<int>({2, 2, 1, 1}));
    EXPECT_EQ(this->G.BlockText(), "21");
}

TYPED_TEST(BlockTextTest, WritesFromTheTopLeftCell) {
    struct Row {
        const char* Name;
        GridBlock Block;
        std::string Text;
        std::string After; // the whole grid afterwards
    };
    // The block both places the text and limits it. For the short line case, \"x\\ry\" over rows 1
    // to 2 puts x in (1, 0) and y in (2, 0), while (1, 1) and (2, 1) keep 11 and 21 because their
    // lines have no tab. An empty line in the middle still counts as one empty cell, so
    // \"a\\r\\rc\" blanks (2, 0).
    const std::vector<Row> Rows = {
        {"cells and rows",
         {1, 2, 0, 1},
         "a\tb\rc\td",
         "00\t01\t02\ra\tb\t12\rc\td\t22\r30\t31\t32"},
        {"CR LF and LF line ends",
         {1, 3, 0, 1},
         "a\tb\r\nc\td\n",
         "00\t01\t02\ra\tb\t12\rc\td\t22\r30\t31\t32"},
        {"final CR starts no row",
         {1, 3, 0, 1},
         "a\tb\r",
         "00\t01\t02\ra\tb\t12\r20\t21\t22\r30\t31\t32"},
        {"rows beyond the block dropped",
         {1, 1, 1, 2},
         "a\tb\rc\td",
         "00\t01\t02\r10\ta\tb\r20\t21\t22\r30\t31\t32"},
        {"cells beyond the block dropped",
         {2, 3, 0, 1},
         "a\tb\tc",
         "00\t01\t02\r10\t11\t12\ra\tb\t22\r30\t31\t32"},
        {"short line keeps the other cells",
         {1, 2, 0, 1},
         "x\ry",
         "00\t01\t02\rx\t11\t12\ry\t21\t22\r30\t31\t32"},
        {"empty line blanks its first cell",
         {1, 3, 0, 1},
         "a\r\rc",
         "00\t01\t02\ra\t11\t12\r\t21\t22\rc\t31\t32"},
        {"empty cells written", {1, 1, 0, 2}, "\t\t", "00\t01\t02\r\t\t\r20\t21\t22\r30\t31\t32"},
        {"texts kept as they are",
         {3, 3, 0, 1},
         " 1,25 \t-0.000",
         "00\t01\t02\r10\t11\t12\r20\t21\t22\r 1,25 \t-0.000\t32"},
        {"empty text writes nothing",
         {1, 3, 0, 2},
         "",
         "00\t01\t02\r10\t11\t12\r20\t21\t22\r30\t31\t32"},
    };
    for (const Row& Case : Rows) {
        // Refilled for each case, since the one before has written into the grid. The selection
        // follows the fill, because filling moves the current cell and with it the selection.
        FillWithAddresses(this->G);
        this->G.SetSelection(Case.Block.FirstRow, Case.Block.LastRow, Case.Block.FirstCol,
                             Case.Block.LastCol);
        this->G.SetBlockText(Case.Text);
        EXPECT_EQ(WholeGrid(this->G), Case.After) << Case.Name;
    }
}

// A grid of Rows x Cols in a shown window, 600 x 300 pixels.
class QtGridTest : public ::testing::Test {
  protected:
    QtGridTest() : Grid(new QtGrid(&Window)) {
        Window.resize(640, 340);
        Grid->setGeometry(10, 10, 600, 300);
        Window.show();
    }

    // Can be called only after the constructor has shown the window. It ends by settling, so that
    // cell positions can be read straight afterwards.
    void Build(int Rows, int Cols, int FixedRows, int FixedCols) {
        Grid->SetRows(Rows);
        Grid->SetCols(Cols);
        Grid->SetFixedRows(FixedRows);
        Grid->SetFixedCols(FixedCols);
        FillWithAddresses(*Grid);
        Settle();
    }

    // Lets the views lay themselves out.
    static void Settle() { QCoreApplication::processEvents(); }

    QTableView* View(const char* Name) const { return Grid->findChild<QTableView*>(Name); }
    QScrollBar* Bar(Qt::Orientation Orientation) const {
        // The inner table views are scroll areas with scroll bars of their own. Looking only among
        // the grid's direct children leaves those out and finds the bars that move the whole grid.
        for (QScrollBar* Bar : Grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (Bar->orientation() == Orientation) {
                return Bar;
            }
        }
        return nullptr;
    }
    // CellRect answers in the grid's coordinates, but a test click is sent to the viewport of the
    // inner view and needs that widget's coordinates.
    QPoint CellCentreInCells(int Row, int Col) const {
        return View("Cells")->viewport()->mapFrom(Grid, Grid->CellRect(Row, Col).center());
    }

    // Declared before the grid, whose initialiser takes the window's address as parent.
    QWidget Window;
    QtGrid* Grid;
};

TEST_F(QtGridTest, HeadingsStayWhileTheCellsScroll) {
    // Forty rows and twelve columns do not fit in 600 x 300 pixels, so both bars have somewhere to
    // go.
    Build(40, 12, 2, 1);
    QScrollBar* HBar = Bar(Qt::Horizontal);
    QScrollBar* VBar = Bar(Qt::Vertical);
    ASSERT_NE(HBar, nullptr);
    ASSERT_NE(VBar, nullptr);
    EXPECT_TRUE(HBar->isVisible());
    EXPECT_TRUE(VBar->isVisible());
    ASSERT_GT(HBar->maximum(), 0);
    ASSERT_GT(VBar->maximum(), 0);

    // These positions are taken before any scrolling: a heading that must stay put, and the first
    // scrolling row and column, which must move up and to the left.
    const QRect Heading = Grid->CellRect(1, 0);
    const int FirstRowTop = Grid->CellRect(2, 3).top();
    const int FirstColLeft = Grid->CellRect(5, 1).left();
    QTableView* Cells = View("Cells");
    for (const bool ToTheEnd : {false, true}) {
        // The first round scrolls a little and the second as far as it goes, since a heading could
        // keep step at one and slip at the other.
        HBar->setValue(ToTheEnd ? HBar->maximum() : 3);
        VBar->setValue(ToTheEnd ? VBar->maximum() : 5);
        Settle();
        EXPECT_EQ(Grid->CellRect(1, 0), Heading);
        EXPECT_LT(Grid->CellRect(2, 3).top(), FirstRowTop);
        EXPECT_LT(Grid->CellRect(5, 1).left(), FirstColLeft);
        // The heading views show the columns and rows where the cells are.
        for (int C = 1; C < 12; ++C) {
            EXPECT_EQ(View("ColumnHeadings")->columnViewportPosition(C),
                      Cells->columnViewportPosition(C))
                << "column " << C;
        }
        for (int R = 2; R < 40; ++R) {
            EXPECT_EQ(View("RowHeadings")->rowViewportPosition(R), Cells->rowViewportPosition(R))
                << "row " << R;
        }
    }
    // At the end the last row and column are wholly in sight.
    const QRect Last = Grid->CellRect(39, 11);
    EXPECT_LE(Last.bottom(), Cells->geometry().bottom());
    EXPECT_LE(Last.right(), Cells->geometry().right());
    // The heading cells are not among the scrolling ones.
    EXPECT_TRUE(Cells->isRowHidden(1));
    EXPECT_TRUE(Cells->isColumnHidden(0));
    EXPECT_FALSE(Cells->isRowHidden(2));
}

TEST_F(QtGridTest, ShowsTextsExactlyAsWritten) {
    Build(5, 3, 1, 0);
    // Several of these would change if they were read as numbers or trimmed: 1.500 to 1.5, 1e3 to
    // 1000, 007 to 7.
    const std::vector<std::string> Texts = {"  Station (m) ", "1.500", "1e3", "007", "-0", ""};
    QTableView* Cells = View("Cells");
    for (const std::string& Text : Texts) {
        Grid->SetCurrentCell(2, 1);
        Grid->SetText(Text);
        EXPECT_EQ(Grid->Text(), Text);
        EXPECT_EQ(Cells->model()->index(2, 1).data().toString().toStdString(), Text);
    }
}

TEST_F(QtGridTest, AlignsCellsAndHeadingsByColumn) {
    Build(5, 3, 1, 0);
    // Column 1 gets one alignment for its cells and another for its heading. Column 0 gets
    // neither, and shows that left is the default.
    Grid->SetColAlignment(1, CellAlignment::Centre);
    Grid->SetFixedAlignment(1, CellAlignment::Right);
    // The model behind the scrolling cells holds the heading row too, so row 0 can be asked for
    // through it.
    const QAbstractItemModel* Model = View("Cells")->model();
    auto Horizontal = [Model](int Row, int Col) {
        // The role also carries the vertical alignment, which the mask takes off before comparing.
        return Qt::Alignment(Model->index(Row, Col).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(Horizontal(3, 1), Qt::AlignHCenter);
    EXPECT_EQ(Horizontal(0, 1), Qt::AlignRight);
    EXPECT_EQ(Horizontal(3, 0), Qt::AlignLeft);
}

TEST_F(QtGridTest, ColumnPositionsAddUpTheWidths) {
    Build(10, 4, 1, 1);
    const std::vector<int> Widths = {1500, 900, 1200, 600};
    for (int C = 0; C < 4; ++C) {
        Grid->SetColWidth(C, Widths[C]);
    }
    Settle();
    // One pixel is 15 twips at 96 dpi.
    for (int C = 0; C < 3; ++C) {
        // The width reads back exactly as set, while positions are allowed to be off by one pixel,
        // or 15 twips.
        EXPECT_EQ(Grid->ColWidth(C), Widths[C]);
        EXPECT_NEAR(Grid->ColPos(C + 1) - Grid->ColPos(C), Widths[C], 15) << "column " << C;
    }
    EXPECT_EQ(Grid->ColPos(0), Grid->RowPos(0)); // both the frame's width
    for (int R = 0; R < 4; ++R) {
        EXPECT_NEAR(Grid->RowPos(R + 1) - Grid->RowPos(R), Grid->RowHeight(R), 15) << "row " << R;
    }
    // Column 2 was set to 1200 twips, and 1200 / 15 is 80 pixels.
    EXPECT_EQ(View("Cells")->columnWidth(2), 80);
}

TEST_F(QtGridTest, PlacedAndMeasuredInTwips) {
    // At 15 twips to a pixel this is 10, 20, 600 and 300 pixels. Reading the sides back gives the
    // same twips again.
    Grid->SetGeometry(150, 300, 9000, 4500);
    EXPECT_EQ(Grid->geometry(), QRect(10, 20, 600, 300));
    EXPECT_EQ(std::vector<int>({Grid->Left(), Grid->Top(), Grid->Width(), Grid->Height()}),
              std::vector<int>({150, 300, 9000, 4500}));
}

TEST_F(QtGridTest, ClickMakesTheCellCurrent) {
    Build(20, 4, 1, 0);
    int Clicks = 0, DoubleClicks = 0;
    Grid->OnClick = [&] { ++Clicks; };
    Grid->OnDoubleClick = [&] { ++DoubleClicks; };
    QWidget* Viewport = View("Cells")->viewport();

    QTest::mouseClick(Viewport, Qt::LeftButton, {}, CellCentreInCells(3, 2));
    EXPECT_EQ(Grid->CurrentRow(), 3);
    EXPECT_EQ(Grid->CurrentCol(), 2);
    EXPECT_EQ(Grid->Text(), "32");
    EXPECT_EQ(Grid->Selection().FirstRow, 3);
    EXPECT_EQ(Grid->Selection().LastCol, 2);
    EXPECT_EQ(Clicks, 1);

    // A double click as the platform reports it: a click, a press reported
    // as the double click, a release. It is one click and one double click.
    const QPoint Other = CellCentreInCells(5, 1);
    // Of these three events only the first adds to Clicks, taking it from 1 to 2. The release that
    // ends the double click must not count as another click.
    QTest::mouseClick(Viewport, Qt::LeftButton, {}, Other);
    QTest::mouseDClick(Viewport, Qt::LeftButton, {}, Other);
    QTest::mouseRelease(Viewport, Qt::LeftButton, {}, Other);
    EXPECT_EQ(Grid->CurrentRow(), 5);
    EXPECT_EQ(Grid->CurrentCol(), 1);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(DoubleClicks, 1);

    // A heading takes the click but does not become current.
    QTableView* Headings = View("ColumnHeadings");
    // Row 0 is shown by the heading view, so the click goes to that view's viewport. The current
    // cell stays at (5, 1) although the click is counted.
    QTest::mouseClick(Headings->viewport(), Qt::LeftButton, {},
                      Headings->viewport()->mapFrom(Grid, Grid->CellRect(0, 0).center()));
    EXPECT_EQ(Grid->CurrentRow(), 5);
    EXPECT_EQ(Clicks, 3);
}

TEST_F(QtGridTest, KeysReachTheWindowAndCursorKeysMoveTheCell) {
    Build(20, 2, 1, 0);
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Keys;
    Grid->OnKeyDown = [&](int Key, Qt::KeyboardModifiers Modifiers) {
        Keys.emplace_back(Key, Modifiers);
    };
    QTableView* Cells = View("Cells");
    Grid->SetCurrentCell(2, 1);
    Grid->SetCurrentCell(9, 0);
    Grid->SetText("7.5"); // typing 7 must not jump to this cell
    Grid->SetCurrentCell(2, 1);

    QTest::keyClick(Cells, Qt::Key_7);
    // The modifier is all that tells the 4 of the keypad from the 4 in the top row, so it has to
    // arrive with the key.
    QTest::keyClick(Cells, Qt::Key_4, Qt::KeypadModifier);
    ASSERT_EQ(Keys.size(), 2u);
    EXPECT_EQ(Keys[0].first, Qt::Key_7);
    EXPECT_FALSE(Keys[0].second & Qt::KeypadModifier);
    EXPECT_EQ(Keys[1].first, Qt::Key_4);
    EXPECT_TRUE(Keys[1].second & Qt::KeypadModifier);
    EXPECT_EQ(Grid->CurrentRow(), 2);
    EXPECT_EQ(Grid->CurrentCol(), 1);

    // A key sent by the program passes through OnKeyDown as well and then moves the cell, from (2,
    // 1) to (3, 1) and on to (3, 0) with the next one.
    Grid->SendKey(Qt::Key_Down);
    EXPECT_EQ(Keys.back().first, Qt::Key_Down);
    EXPECT_EQ(Grid->CurrentRow(), 3);
    Grid->SendKey(Qt::Key_Left);
    EXPECT_EQ(Grid->CurrentCol(), 0);
    EXPECT_EQ(Grid->Text(), "30");
    // The heading row is out of the cursor's reach.
    Grid->SetCurrentCell(1, 0);
    Grid->SendKey(Qt::Key_Up);
    EXPECT_EQ(Grid->CurrentRow(), 1);
}

TEST_F(QtGridTest, NewRowCountKeepsTheTexts) {
    Build(10, 2, 1, 0);
    // The current cell is in a row about to be removed, and moves to the last row left, 4 of 0 to
    // 4.
    Grid->SetCurrentCell(9, 1);
    Grid->SetRows(5);
    EXPECT_EQ(Grid->CurrentRow(), 4);
    // Growing again adds three empty rows, 5 to 7. The texts cut off by the smaller count do not
    // come back.
    Grid->SetRows(8);
    EXPECT_EQ(WholeGrid(*Grid), "00\t01\r10\t11\r20\t21\r30\t31\r40\t41\r\t\r\t\r\t");
}

TEST_F(QtGridTest, NamedForAssistiveTechnology) {
    Grid->SetAccessibleName("Points");
    EXPECT_EQ(Grid->accessibleName(), "Points");
    // The name is passed on to the inner cell view because that is the widget that takes the
    // keyboard focus. The heading views stay out of the tab order.
    EXPECT_EQ(View("Cells")->accessibleName(), "Points");
    EXPECT_EQ(View("Cells")->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(View("ColumnHeadings")->focusPolicy(), Qt::NoFocus);
}

// A table with two heading rows and a heading column, scrolled a little, for
// a person to look at.
TEST_F(QtGridTest, Screenshot) {
    Build(30, 11, 2, 1);
    const char* Groups[] = {"", "", "Left", "", "", "Main", "", "", "Right", "", "Total"};
    const char* Units[] = {"Elev. (m)", "A (sq.m)", "V (m/s)", "Q (cms)", "A (sq.m)", "V (m/s)",
                           "Q (cms)",   "A (sq.m)", "V (m/s)", "Q (cms)", "Q (cms)"};
    for (int C = 0; C < 11; ++C) {
        Grid->SetColWidth(C, 900);
        Grid->SetColAlignment(C, CellAlignment::Centre);
        Grid->SetFixedAlignment(C, CellAlignment::Centre);
        Grid->SetCurrentCell(0, C);
        Grid->SetText(Groups[C]);
        Grid->SetCurrentCell(1, C);
        Grid->SetText(Units[C]);
        for (int R = 2; R < 30; ++R) {
            Grid->SetCurrentCell(R, C);
            Grid->SetText(std::to_string(R * 10 + C) + ".000");
        }
    }
    // Comes after the filling loop, which moves the current cell with every text it writes.
    Grid->SetCurrentCell(6, 3);
    Bar(Qt::Vertical)->setValue(3);
    Bar(Qt::Horizontal)->setValue(1);
    Settle();
    test::WritePicture(Grid->grab(), "grid");
}

} // namespace
} // namespace fluvix
