/*
 * Shows one table of texts through four table views on a shared model: a scrolling body and still
 * headings above it, left of it and in the corner. Calls from the program change the model or the
 * current cell and block, then ApplyLayout derives sizes and hidden cells from the counts and
 * widths, and ShowBlock copies the block into the body's Qt selection. What the user selects comes
 * back through the selection signals, and the Syncing flag keeps the two directions from feeding
 * each other. Widths are stored in twips and turned into pixels when they are needed.
 */
#include "platform/widgets/QtGrid.h"

#include "platform/GridCells.h"
#include "platform/widgets/Twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

// The width SetCols gives to added columns: 1200 twips are 1200/1440 of an inch, or 80 pixels at
// 96 dpi.
constexpr int DefaultColWidthTwips = 1200;

Qt::Alignment ToQtAlignment(CellAlignment Alignment) {
    switch (Alignment) {
    case CellAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Rounds to the nearest twip, so 1199.6 gives 1200 where a plain cast would give 1199.
int RoundTwips(double Twips) {
    return static_cast<int>(std::lround(Twips));
}

} // namespace

// The cells' texts for the four views, with the alignments and the heading
// look of the fixed cells.
class GridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Qt asks for the children of a cell by passing it as the parent. A flat table has none, so a
    // valid parent gets 0.
    int rowCount(const QModelIndex& Parent = {}) const override {
        return Parent.isValid() ? 0 : Cells.RowCount();
    }
    int columnCount(const QModelIndex& Parent = {}) const override {
        return Parent.isValid() ? 0 : Cells.ColCount();
    }

    // A cell is a heading when its row or its column is fixed, and its alignment then comes from
    // FixedAlign by column. With one fixed row, cell (0, 3) uses FixedAlign[3] and cell (1, 3)
    // uses ColAlign[3]. An empty QVariant leaves the choice to the view's own defaults.
    QVariant data(const QModelIndex& Index, int Role) const override {
        const int R = Index.row(), C = Index.column();
        const bool Fixed = R < FixedRows || C < FixedCols;
        switch (Role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(Cells.At(R, C));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                ToQtAlignment(AlignmentOf(Fixed ? FixedAlign : ColAlign, C)));
        case Qt::BackgroundRole:
            return Fixed ? QVariant(QApplication::palette().button()) : QVariant();
        case Qt::ForegroundRole:
            return Fixed ? QVariant(QApplication::palette().buttonText()) : QVariant();
        default:
            return {};
        }
    }

    // The reset makes the views drop their selection and current index, so the caller has to put
    // them back, as SetRows and SetCols do through SetCurrentCell. The alignment lists follow the
    // new column count: kept columns keep theirs and added ones start at the left.
    void Resize(int Rows, int Cols) {
        beginResetModel();
        Cells.Resize(Rows, Cols);
        ColAlign.resize(static_cast<size_t>(Cells.ColCount()), CellAlignment::Left);
        FixedAlign.resize(static_cast<size_t>(Cells.ColCount()), CellAlignment::Left);
        endResetModel();
    }

    // A cell outside the table is ignored, so no change is announced for an index that does not
    // exist.
    void SetCell(int Row, int Col, const std::string& Text) {
        if (Cells.Contains(Row, Col)) {
            Cells.Set(Row, Col, Text);
            emit dataChanged(index(Row, Col), index(Row, Col), {Qt::DisplayRole});
        }
    }

    // The whole table is announced as changed, since this method does not learn which cells the
    // text reached.
    void SetBlockText(const GridBlock& Block, const std::string& Text) {
        Cells.SetBlockText(Block, Text);
        ChangedAll();
    }

    void SetAlignment(bool Fixed, int Col, CellAlignment Alignment) {
        std::vector<CellAlignment>& Target = Fixed ? FixedAlign : ColAlign;
        if (Col >= 0 && Col < static_cast<int>(Target.size())) {
            Target[static_cast<size_t>(Col)] = Alignment;
            ChangedAll();
        }
    }

    // The model's copy of the fixed counts serves only colours and alignments; QtGrid holds its
    // own for the layout and passes both counts on each change.
    void SetFixed(int Rows, int Cols) {
        FixedRows = Rows;
        FixedCols = Cols;
        ChangedAll();
    }

    // Public for reading. Changes go through the methods above, which send the signals that make
    // the four views repaint.
    GridCells Cells;

  private:
    static CellAlignment AlignmentOf(const std::vector<CellAlignment>& Alignments, int Col) {
        return Col < static_cast<int>(Alignments.size()) ? Alignments[static_cast<size_t>(Col)]
                                                         : CellAlignment::Left;
    }

    // An empty table has no first or last cell to name in the signal, so nothing is sent.
    void ChangedAll() {
        if (Cells.RowCount() > 0 && Cells.ColCount() > 0) {
            emit dataChanged(index(0, 0), index(Cells.RowCount() - 1, Cells.ColCount() - 1));
        }
    }

    std::vector<CellAlignment> ColAlign, FixedAlign;
    int FixedRows = 0, FixedCols = 0;
};

// One of the grid's four views of the cells. Only the body, the scrolling
// cells, takes the focus, selects and scrolls on its own; the heading views
// follow its scrolling and pass the wheel to it.
class GridView : public QTableView {
  public:
    GridView(QtGrid& Owner, bool IsBody) : QTableView(&Owner), Grid(Owner), Body(IsBody) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        // The hidden headers still hold the row and column sizes. Without this minimum the style's
        // own one would widen narrow columns beyond the width set for them.
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setFrameShape(QFrame::NoFrame);
        // The views' own bars stay out of sight but keep working: their ranges and values are what
        // the constructor of QtGrid ties to the visible bars.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        setCornerButtonEnabled(false);
        if (Body) {
            // A contiguous selection is one rectangle, which is all that a GridBlock can describe.
            setSelectionMode(QAbstractItemView::ContiguousSelection);
            setFocusPolicy(Qt::StrongFocus);
        } else {
            setSelectionMode(QAbstractItemView::NoSelection);
            setFocusPolicy(Qt::NoFocus);
            setAutoScroll(false);
        }
    }

    // Typing does not jump to a cell that begins with the key's text.
    void keyboardSearch(const QString&) override {}

    // A heading view that scrolled by itself would no longer line up with the body, so only the
    // body obeys.
    void scrollTo(const QModelIndex& Index, ScrollHint Hint) override {
        if (Body) {
            QTableView::scrollTo(Index, Hint);
        }
    }

  protected:
    // The callback runs first and sees the cell the key starts from: with Down in row 3 it reads
    // row 3, and then the base class moves to row 4. The key goes on to the table whatever the
    // callback does.
    void keyPressEvent(QKeyEvent* Event) override {
        if (Grid.OnKeyDown) {
            Grid.OnKeyDown(Event->key(), Event->modifiers());
        }
        QTableView::keyPressEvent(Event);
    }

    // A double click is a click, then the double click: the release that
    // ends the double click is no second click.
    void mouseReleaseEvent(QMouseEvent* Event) override {
        QTableView::mouseReleaseEvent(Event);
        // The flag is cleared before the callback runs, so a handler that opens a dialog and lets
        // more mouse events in finds it already reset.
        const bool EndsDoubleClick = DoubleClicked;
        DoubleClicked = false;
        if (Event->button() == Qt::LeftButton && !EndsDoubleClick && Grid.OnClick) {
            Grid.OnClick();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        QTableView::mouseDoubleClickEvent(Event);
        if (Event->button() == Qt::LeftButton) {
            // Set before the callback, so that the closing release is recognised even when it
            // arrives while the handler is still running.
            DoubleClicked = true;
            if (Grid.OnDoubleClick) {
                Grid.OnDoubleClick();
            }
        }
    }

    void wheelEvent(QWheelEvent* Event) override {
        if (Body) {
            QTableView::wheelEvent(Event);
        } else {
            // The wheel over a heading scrolls the body, and the heading then follows through the
            // scroll bar connections.
            QCoreApplication::sendEvent(Grid.BodyView->viewport(), Event);
        }
    }

  private:
    QtGrid& Grid;
    bool Body;
    bool DoubleClicked = false;
};

QtGrid::QtGrid(QWidget* Parent)
    : QFrame(Parent), Model(new GridModel(this)), BodyView(new GridView(*this, true)),
      TopView(new GridView(*this, false)), LeftView(new GridView(*this, false)),
      CornerView(new GridView(*this, false)), HBar(new QScrollBar(Qt::Horizontal, this)),
      VBar(new QScrollBar(Qt::Vertical, this)) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    for (GridView* View : Views()) {
        View->setModel(Model);
    }
    BodyView->setObjectName("Cells");
    TopView->setObjectName("ColumnHeadings");
    LeftView->setObjectName("RowHeadings");
    CornerView->setObjectName("CornerHeadings");
    // Focus given to the frame goes on to the body, the one view that accepts it.
    setFocusProxy(BodyView);

    auto* Layout = new QGridLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CornerView, 0, 0);
    Layout->addWidget(TopView, 0, 1);
    Layout->addWidget(LeftView, 1, 0);
    Layout->addWidget(BodyView, 1, 1);
    Layout->addWidget(VBar, 1, 2);
    Layout->addWidget(HBar, 2, 1);
    // Only the body's row and column stretch. The headings keep the fixed sizes from ApplyLayout,
    // and the scroll bars lie outside the headings.
    Layout->setRowStretch(1, 1);
    Layout->setColumnStretch(1, 1);

    // The visible scroll bars drive the body; the heading views follow it.
    auto Follow = [](QScrollBar* From, QScrollBar* To) {
        connect(From, &QScrollBar::valueChanged, To, &QScrollBar::setValue);
    };
    // Copies range and steps outwards and the value both ways. The exchange ends by itself because
    // setValue sends no signal when the value is unchanged.
    auto Mirror = [](QScrollBar* Inner, QScrollBar* Outer) {
        connect(Inner, &QScrollBar::rangeChanged, Outer, [Inner, Outer](int Min, int Max) {
            Outer->setRange(Min, Max);
            Outer->setPageStep(Inner->pageStep());
            Outer->setSingleStep(Inner->singleStep());
        });
        connect(Inner, &QScrollBar::valueChanged, Outer, &QScrollBar::setValue);
        connect(Outer, &QScrollBar::valueChanged, Inner, &QScrollBar::setValue);
    };
    Mirror(BodyView->horizontalScrollBar(), HBar);
    Mirror(BodyView->verticalScrollBar(), VBar);
    // One way is enough, as the headings do not scroll on their own. Equal bar values mean equal
    // columns because ApplyLayout hides the same columns in TopView as in the body, and the same
    // rows in LeftView.
    Follow(BodyView->horizontalScrollBar(), TopView->horizontalScrollBar());
    Follow(BodyView->verticalScrollBar(), LeftView->verticalScrollBar());
    for (QScrollBar* Bar : {BodyView->horizontalScrollBar(), BodyView->verticalScrollBar()}) {
        // Connected after Follow, so the headings are already in step when OnScroll runs. A move
        // that changes both bars calls it once for each.
        connect(Bar, &QScrollBar::valueChanged, this, [this] {
            if (OnScroll) {
                OnScroll();
            }
        });
    }

    // This selection model came with setModel above. Connecting earlier would attach to nothing,
    // and another setModel would leave these connections on the old one.
    QItemSelectionModel* Selection = BodyView->selectionModel();
    connect(Selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current) {
                // Changes made by ShowBlock are skipped. An invalid index leaves Row and Col as
                // they are, so the current cell outlives a cleared Qt index.
                if (!Syncing && Current.isValid()) {
                    Row = Current.row();
                    Col = Current.column();
                    Block = {Row, Row, Col, Col};
                }
            });
    connect(Selection, &QItemSelectionModel::selectionChanged, this,
            [this] { TakeUserSelection(); });

    // With no fixed rows or columns yet, this hides the three heading views.
    ApplyLayout();
}

QtGrid::~QtGrid() = default;

std::vector<GridView*> QtGrid::Views() const {
    return {BodyView, TopView, LeftView, CornerView};
}

// The current row is pulled back into the table: with row 9 current, shrinking to 4 rows makes it
// 3, and 0 rows make it 0. SetCurrentCell also shrinks the block to that cell and restores the
// selection the model reset dropped.
void QtGrid::SetRows(int Rows) {
    Model->Resize(Rows, Model->Cells.ColCount());
    ApplyLayout();
    SetCurrentCell(std::clamp(Row, 0, std::max(0, Rows - 1)), Col);
}

int QtGrid::Rows() const {
    return Model->Cells.RowCount();
}

void QtGrid::SetCols(int Cols) {
    Model->Resize(Model->Cells.RowCount(), Cols);
    // The widths have to match the new count before ApplyLayout reads them, because ColWidth
    // answers 0 for a column without an entry.
    WidthTwips.resize(static_cast<size_t>(std::max(0, Cols)), DefaultColWidthTwips);
    ApplyLayout();
    SetCurrentCell(Row, std::clamp(Col, 0, std::max(0, Cols - 1)));
}

int QtGrid::Cols() const {
    return Model->Cells.ColCount();
}

// A negative count becomes 0. ShowBlock runs again because the current cell may have turned into a
// heading, or back into a scrolling cell.
void QtGrid::SetFixedRows(int Rows) {
    FixedRows = std::max(0, Rows);
    Model->SetFixed(FixedRows, FixedCols);
    ApplyLayout();
    ShowBlock();
}

void QtGrid::SetFixedCols(int Cols) {
    FixedCols = std::max(0, Cols);
    Model->SetFixed(FixedRows, FixedCols);
    ApplyLayout();
    ShowBlock();
}

// The cell is stored as given, even if it is a heading or lies outside the table; ShowBlock then
// shows no current cell in the body. This does not scroll, which is the task of ShowCurrentCell.
void QtGrid::SetCurrentCell(int NewRow, int NewCol) {
    Row = NewRow;
    Col = NewCol;
    Block = {Row, Row, Col, Col};
    ShowBlock();
}

std::string QtGrid::Text() const {
    return Model->Cells.At(Row, Col);
}

void QtGrid::SetText(const std::string& Text) {
    Model->SetCell(Row, Col, Text);
}

// Heading cells need no scrolling, and cells outside the table have nothing to show.
void QtGrid::ShowCurrentCell() {
    if (IsScrollingCell(Row, Col)) {
        BodyView->scrollTo(Model->index(Row, Col), QAbstractItemView::EnsureVisible);
    }
}

void QtGrid::SetColWidth(int C, int Twips) {
    if (C >= 0 && C < static_cast<int>(WidthTwips.size())) {
        WidthTwips[static_cast<size_t>(C)] = std::max(0, Twips);
        ApplyLayout();
    }
}

int QtGrid::ColWidth(int C) const {
    return C >= 0 && C < static_cast<int>(WidthTwips.size()) ? WidthTwips[static_cast<size_t>(C)]
                                                             : 0;
}

// All rows share one height, so the row number is not used.
int QtGrid::RowHeight(int) const {
    return RoundTwips(PixelsToTwipsY(this, RowHeightPixels()));
}

// The position follows the scrolling: it changes whenever the body moves, and a column scrolled
// off to the left lies left of the body's edge. Only the left side is used, so any row would do.
int QtGrid::ColPos(int C) const {
    return RoundTwips(PixelsToTwipsX(this, CellRect(0, C).left()));
}

int QtGrid::RowPos(int R) const {
    return RoundTwips(PixelsToTwipsY(this, CellRect(R, 0).top()));
}

void QtGrid::SetColAlignment(int C, CellAlignment Alignment) {
    Model->SetAlignment(false, C, Alignment);
}

void QtGrid::SetFixedAlignment(int C, CellAlignment Alignment) {
    Model->SetAlignment(true, C, Alignment);
}

// The first corner becomes the current cell. Block keeps the bounds as given and ShowBlock cuts
// them to the scrolling cells, so bounds in reverse order select nothing on screen.
void QtGrid::SetSelection(int FirstRow, int LastRow, int FirstCol, int LastCol) {
    Row = FirstRow;
    Col = FirstCol;
    Block = {FirstRow, LastRow, FirstCol, LastCol};
    ShowBlock();
}

std::string QtGrid::BlockText() const {
    return Model->Cells.BlockText(Block);
}

void QtGrid::SetBlockText(const std::string& Text) {
    Model->SetBlockText(Block, Text);
}

void QtGrid::SetGeometry(int L, int T, int W, int H) {
    const int X = TwipsToPixelsX(this, L), Y = TwipsToPixelsY(this, T);
    // Both edges are converted and then subtracted. The right edge thus falls on the same pixel as
    // the left edge of a control placed at L + W, with no gap from rounding.
    setGeometry(X, Y, TwipsToPixelsX(this, L + W) - X, TwipsToPixelsY(this, T + H) - Y);
}

int QtGrid::Left() const {
    return RoundTwips(PixelsToTwipsX(this, x()));
}

int QtGrid::Top() const {
    return RoundTwips(PixelsToTwipsY(this, y()));
}

int QtGrid::Width() const {
    return RoundTwips(PixelsToTwipsX(this, width()));
}

int QtGrid::Height() const {
    return RoundTwips(PixelsToTwipsY(this, height()));
}

void QtGrid::Refresh() {
    for (GridView* View : Views()) {
        // The cells are painted on the viewport, so updating the view itself would not redraw
        // them.
        View->viewport()->update();
    }
}

void QtGrid::SetFocus() {
    BodyView->setFocus();
}

void QtGrid::SetAccessibleName(const QString& Name) {
    setAccessibleName(Name);
    // The body takes the focus, so it needs the name as well for a screen reader to announce it.
    BodyView->setAccessibleName(Name);
}

// sendEvent returns after the event is handled, so the events can live on the stack. The press
// passes through the body's keyPressEvent and so reaches OnKeyDown too.
void QtGrid::SendKey(int QtKey, Qt::KeyboardModifiers Modifiers) {
    QKeyEvent Press(QEvent::KeyPress, QtKey, Modifiers);
    QCoreApplication::sendEvent(BodyView, &Press);
    QKeyEvent Release(QEvent::KeyRelease, QtKey, Modifiers);
    QCoreApplication::sendEvent(BodyView, &Release);
}

// Heading cells are placed by adding up sizes, scrolling cells by asking the body where they stand
// now. With a frame of 1, one fixed column of 50 and others of 80 pixels, column 2 starts at 1 +
// 50 + 80 = 131, and at 51 once the body has scrolled by one column.
QRect QtGrid::CellRect(int R, int C) const {
    const int Frame = frameWidth();
    int X = Frame, Y = Frame;
    if (C < FixedCols) {
        for (int I = 0; I < C; ++I) {
            X += ColWidthPixels(I);
        }
    } else {
        X += FixedWidthPixels() + BodyView->columnViewportPosition(C);
    }
    if (R < FixedRows) {
        Y += R * RowHeightPixels();
    } else {
        Y += FixedHeightPixels() + BodyView->rowViewportPosition(R);
    }
    return {X, Y, ColWidthPixels(C), RowHeightPixels()};
}

void QtGrid::ApplyLayout() {
    const int Height = RowHeightPixels();
    for (GridView* View : Views()) {
        // Every view gets the same sizes, which is what keeps headings and cells in line.
        View->verticalHeader()->setDefaultSectionSize(Height);
        for (int C = 0; C < Cols(); ++C) {
            View->setColumnWidth(C, ColWidthPixels(C));
        }
    }
    // The body and the heading views beside and above it leave out the
    // heading cells that another view shows.
    for (int R = 0; R < Rows(); ++R) {
        BodyView->setRowHidden(R, R < FixedRows);
        LeftView->setRowHidden(R, R < FixedRows);
    }
    for (int C = 0; C < Cols(); ++C) {
        BodyView->setColumnHidden(C, C < FixedCols);
        TopView->setColumnHidden(C, C < FixedCols);
    }
    const int FixedWidth = FixedWidthPixels(), FixedHeight = FixedHeightPixels();
    // TopView still contains the rows below the headings. It stays at its top, and this height
    // cuts it off after the fixed rows. LeftView is cut in the same way by its width, and
    // CornerView by both.
    TopView->setFixedHeight(FixedHeight);
    CornerView->setFixedSize(FixedWidth, FixedHeight);
    LeftView->setFixedWidth(FixedWidth);
    TopView->setVisible(FixedHeight > 0);
    LeftView->setVisible(FixedWidth > 0);
    CornerView->setVisible(FixedWidth > 0 && FixedHeight > 0);
}

void QtGrid::ShowBlock() {
    // While this is set, the signals sent below do not overwrite Row, Col and Block with what Qt
    // reports.
    Syncing = true;
    QItemSelectionModel* Selection = BodyView->selectionModel();
    // With automatic scrolling on, a new current index would move the body under the user.
    BodyView->setAutoScroll(false);
    if (IsScrollingCell(Row, Col)) {
        Selection->setCurrentIndex(Model->index(Row, Col), QItemSelectionModel::NoUpdate);
    } else {
        Selection->clearCurrentIndex();
    }
    // Only the scrolling part can be selected. With one fixed row and column, a block of rows 0 to
    // 4 and columns 0 to 2 selects rows 1 to 4 and columns 1 to 2, while Block keeps its full
    // bounds.
    const int R1 = std::max(Block.FirstRow, FixedRows), R2 = std::min(Block.LastRow, Rows() - 1);
    const int C1 = std::max(Block.FirstCol, FixedCols), C2 = std::min(Block.LastCol, Cols() - 1);
    if (R1 <= R2 && C1 <= C2) {
        Selection->select(QItemSelection(Model->index(R1, C1), Model->index(R2, C2)),
                          QItemSelectionModel::ClearAndSelect);
    } else {
        Selection->clearSelection();
    }
    BodyView->setAutoScroll(true);
    Syncing = false;
}

void QtGrid::TakeUserSelection() {
    if (Syncing) {
        return;
    }
    const QModelIndexList Selected = BodyView->selectionModel()->selectedIndexes();
    // With nothing selected, the block falls back to the current cell, so it is never left on an
    // old rectangle.
    if (Selected.isEmpty()) {
        Block = {Row, Row, Col, Col};
        return;
    }
    // Starts from any selected cell and widens to take in the rest, since the order of the list is
    // not relied on. Cells (5, 4) and (3, 2) give rows 3 to 5 and columns 2 to 4.
    Block = {Selected.front().row(), Selected.front().row(), Selected.front().column(),
             Selected.front().column()};
    for (const QModelIndex& Index : Selected) {
        Block.FirstRow = std::min(Block.FirstRow, Index.row());
        Block.LastRow = std::max(Block.LastRow, Index.row());
        Block.FirstCol = std::min(Block.FirstCol, Index.column());
        Block.LastCol = std::max(Block.LastCol, Index.column());
    }
}

bool QtGrid::IsScrollingCell(int R, int C) const {
    return R >= FixedRows && R < Rows() && C >= FixedCols && C < Cols();
}

int QtGrid::FixedWidthPixels() const {
    int Width = 0;
    for (int C = 0; C < std::min(FixedCols, Cols()); ++C) {
        Width += ColWidthPixels(C);
    }
    return Width;
}

int QtGrid::FixedHeightPixels() const {
    // There may be more fixed rows than rows: 3 fixed rows in a grid of 2 take the height of 2.
    return std::min(FixedRows, Rows()) * RowHeightPixels();
}

// Rows follow the grid's font: a font height of 16 gives rows of 20 pixels.
int QtGrid::RowHeightPixels() const {
    return fontMetrics().height() + 4;
}

int QtGrid::ColWidthPixels(int C) const {
    return TwipsToPixelsX(this, ColWidth(C));
}

void QtGrid::dragEnterEvent(QDragEnterEvent* Event) {
    if (OnTextDropped && Event->mimeData()->hasText()) {
        Event->acceptProposedAction();
    }
}

void QtGrid::dragMoveEvent(QDragMoveEvent* Event) {
    // Qt asks again as the pointer moves, so the test is the same as on entry.
    if (OnTextDropped && Event->mimeData()->hasText()) {
        Event->acceptProposedAction();
    }
}

void QtGrid::dropEvent(QDropEvent* Event) {
    if (OnTextDropped && Event->mimeData()->hasText()) {
        Event->acceptProposedAction();
        OnTextDropped(Event->mimeData()->text().toStdString());
    }
}

} // namespace fluvix
