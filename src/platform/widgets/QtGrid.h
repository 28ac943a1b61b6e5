#pragma once

#include "platform/GridControl.h"

#include <QFrame>

#include <functional>
#include <vector>

class QScrollBar;

namespace fluvix {

class GridModel;
class GridView;

// The grid on Qt Widgets: the fixed heading rows and columns stand still
// while the other cells scroll under them, both scroll bars are always
// there, and cells show their texts exactly as written. The grid does not
// edit its cells; a window that edits puts its own box over the current
// cell. Clicks and keys reach the window through the callbacks below, after
// the grid has made the clicked cell current and before it moves the
// current cell for a cursor key. Its table views are named "Cells" (the
// scrolling cells, which take the focus), "ColumnHeadings", "RowHeadings"
// and "CornerHeadings".
class QtGrid : public QFrame, public GridControl {
    Q_OBJECT

  public:
    explicit QtGrid(QWidget* Parent = nullptr);
    ~QtGrid() override;

    void SetRows(int Rows) override;
    int Rows() const override;
    void SetCols(int Cols) override;
    int Cols() const override;
    void SetFixedRows(int Rows) override;
    void SetFixedCols(int Cols) override;

    void SetCurrentCell(int Row, int Col) override;
    int CurrentRow() const override { return Row; }
    int CurrentCol() const override { return Col; }
    std::string Text() const override;
    void SetText(const std::string& Text) override;
    void ShowCurrentCell() override;

    void SetColWidth(int Col, int Twips) override;
    int ColWidth(int Col) const override;
    int RowHeight(int Row) const override;
    int ColPos(int Col) const override;
    int RowPos(int Row) const override;
    void SetColAlignment(int Col, CellAlignment Alignment) override;
    void SetFixedAlignment(int Col, CellAlignment Alignment) override;

    void SetSelection(int FirstRow, int LastRow, int FirstCol, int LastCol) override;
    GridBlock Selection() const override { return Block; }
    std::string BlockText() const override;
    void SetBlockText(const std::string& Text) override;

    void SetGeometry(int Left, int Top, int Width, int Height) override;
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void Refresh() override;
    void SetFocus() override;

    // Names the grid for assistive technology.
    void SetAccessibleName(const QString& Name);

    // Delivers a key to the grid as if it were pressed while the grid has
    // the focus, and returns when the grid has handled it (a cursor key has
    // moved the current cell).
    void SendKey(int QtKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

    // The rectangle of a cell inside the grid in pixels, where it stands now.
    QRect CellRect(int Row, int Col) const;

    // A key pressed while the grid has the focus: the Qt key code (digits of
    // the numeric keypad come with Qt::KeypadModifier) and the modifiers.
    std::function<void(int Key, Qt::KeyboardModifiers Modifiers)> OnKeyDown;
    // A mouse click or double click on a cell, which is already current.
    std::function<void()> OnClick, OnDoubleClick;
    // The scrolling cells moved under the fixed ones, by either scroll bar,
    // the wheel or a key.
    std::function<void()> OnScroll;
    // Text dropped on a grid that accepts drops (setAcceptDrops); without a
    // handler it takes none.
    std::function<void(const std::string& Text)> OnTextDropped;

  protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

  private:
    friend class GridView;

    // The views' column widths, hidden heading cells and fixed sizes after a
    // change of the cells' counts, the fixed counts or the widths.
    void ApplyLayout();
    // The Qt selection and current index of the scrolling cells follow
    // Block; and the other way round when the user selects with the mouse.
    void ShowBlock();
    void TakeUserSelection();
    bool IsScrollingCell(int Row, int Col) const;
    int FixedWidthPixels() const;
    int FixedHeightPixels() const;
    int RowHeightPixels() const;
    int ColWidthPixels(int Col) const;
    std::vector<GridView*> Views() const;

    GridModel* Model;
    // Scrolling cells, fixed rows above them, fixed columns left of them and
    // the fixed corner.
    GridView* BodyView;
    GridView* TopView;
    GridView* LeftView;
    GridView* CornerView;
    QScrollBar* HBar;
    QScrollBar* VBar;

    int FixedRows = 0, FixedCols = 0;
    int Row = 0, Col = 0;
    GridBlock Block;
    std::vector<int> WidthTwips;
    bool Syncing = false;
};

} // namespace fluvix
