/*
 * Lays out the editor for a user-defined channel section and connects its grid, cell box and
 * buttons to UserGridEditor, which does the work on the cells. Events that may have changed a cell
 * go to that editor first and then to RecordPoints, so a finished edit becomes one undo step. The
 * constructor fills the controls through Show before it creates the history, whose starting
 * snapshot is therefore the filled grid. PressOk collects the texts with Fields and hands them to
 * ConfirmUserChannel, which decides whether the dialog may close.
 */
#include "input/usergeometry/UserChannel.h"

#include "input/dialogs/DialogParts.h"
#include "input/dialogs/InputErrorBox.h"
#include "input/usergeometry/CellEditLine.h"
#include "input/usergeometry/KeyCodes.h"
#include "input/usergeometry/PointGridHistory.h"
#include "input/usergeometry/UserGridEditor.h"
#include "model/GeometryDialogForm.h"
#include "model/Messages.h"
#include "model/Units.h"
#include "model/UserChannelForm.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "platform/widgets/DialogPlacement.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/Twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace fluvix {
namespace {

// Rows of points the grid shows at once, under its heading row.
constexpr int VisibleRows = 15;

// 1.2 times the heading's width in the dialog's font, in whole twips.
int ColumnWidth(const QWidget& Dialog, const char* Heading) {
    // At 15 twips to the pixel, a heading 100 pixels wide is 1500 twips, which makes a column of
    // 1800.
    const int Pixels = QFontMetrics(Dialog.font()).horizontalAdvance(Heading);
    return static_cast<int>(std::lround(1.2 * PixelsToTwipsX(&Dialog, Pixels)));
}

QFrame* MakeBlueLine(QWidget* Parent) {
    auto* Line = new QFrame(Parent);
    Line->setFixedHeight(TwipsToPixelsY(Parent, 45));
    // Without this a child widget does not paint its Window colour, and the line would not show.
    Line->setAutoFillBackground(true);
    QPalette Colours = Line->palette();
    Colours.setColor(QPalette::Window, QColor(0, 0, 255));
    Line->setPalette(Colours);
    return Line;
}

// "Main Channel 'n'" for the label "Main Channel 'n' = ".
QString BoxName(const QLabel& Label) {
    return Label.text().remove('=').trimmed();
}

} // namespace

UserChannel::UserChannel(Workspace& W, UiServices& Ui, QWidget* Parent)
    : QDialog(Parent), W(W), Ui(Ui) {
    setObjectName("UserChannel");
    setWindowTitle("Edit User Defined Channel Geometry");
    SetDialogFrame(*this, true);

    UserGrid = new QtGrid(this);
    UserGrid->setObjectName("UserGrid");
    UserGrid->SetAccessibleName("Station and Elevation");
    EditGrid = new CellEditLine(this);
    EditGrid->setObjectName("EditGrid");
    EditGrid->setAccessibleName("Cell Entry");
    // Made before the handlers below and before Show, since they all work through GridEditor.
    GridEditor = std::make_unique<UserGridEditor>(*UserGrid, *EditGrid, Ui);

    // The roughness boxes and their labels start without a text, because the wording depends on
    // the project's RoughType; Show sets it.
    TMainRough = MakeNumberBox(this, "TMainRough", {});
    TLeftRough = MakeNumberBox(this, "TLeftRough", {});
    TRightRough = MakeNumberBox(this, "TRightRough", {});
    const auto Shown = [&W](const char* Text) {
        return QString::fromStdString(InUnits(Text, W.Project.Units));
    };
    TLeftBank = MakeNumberBox(this, "TLeftBank", Shown("Station of Left Bank (m)"));
    TRightBank = MakeNumberBox(this, "TRightBank", Shown("Station of Right Bank (m)"));
    LMainRough = MakeBoxLabel(this, {}, TMainRough);
    LLeftRough = MakeBoxLabel(this, {}, TLeftRough);
    LRightRough = MakeBoxLabel(this, {}, TRightRough);
    LMainRough->setObjectName("LMainRough");
    LLeftRough->setObjectName("LLeftRough");
    LRightRough->setObjectName("LRightRough");

    auto* Boxes = new QGridLayout;
    Boxes->addWidget(LMainRough, 0, 0, Qt::AlignRight);
    Boxes->addWidget(TMainRough, 0, 1);
    Boxes->addWidget(LLeftRough, 1, 0, Qt::AlignRight);
    Boxes->addWidget(TLeftRough, 1, 1);
    Boxes->addWidget(LRightRough, 2, 0, Qt::AlignRight);
    Boxes->addWidget(TRightRough, 2, 1);
    Boxes->addWidget(MakeBlueLine(this), 3, 0, 1, 2);
    Boxes->addWidget(MakeBoxLabel(this, Shown("Station of Left Bank (m)"), TLeftBank), 4, 0,
                     Qt::AlignRight);
    Boxes->addWidget(TLeftBank, 4, 1);
    Boxes->addWidget(MakeBoxLabel(this, Shown("Station of Right Bank (m)"), TRightBank), 5, 0,
                     Qt::AlignRight);
    Boxes->addWidget(TRightBank, 5, 1);

    auto* Insert = MakeButton(this, "Insert", "Insert Row");
    auto* Delete = MakeButton(this, "Delete", "Delete Row");
    auto* Import = MakeButton(this, "Import", "Import");
    auto* Export = MakeButton(this, "Export", "Export");
    auto* BClear = MakeButton(this, "BClear", "Clear");
    auto* OK = MakeButton(this, "OK", "OK");
    auto* Cancel = MakeButton(this, "Cancel", "Cancel");
    auto* Buttons = new QGridLayout;
    Buttons->addWidget(Insert, 0, 0);
    Buttons->addWidget(Delete, 0, 1);
    Buttons->addWidget(Import, 1, 0);
    Buttons->addWidget(Export, 1, 1);
    Buttons->addWidget(BClear, 2, 0);
    // The empty row 3 sets OK and Cancel apart from the buttons that work on the points.
    Buttons->setRowMinimumHeight(3, TwipsToPixelsY(this, 240));
    Buttons->addWidget(OK, 4, 0);
    Buttons->addWidget(Cancel, 4, 1);
    // Enter closes the cell editor; it must not press a button as well.
    for (QPushButton* Button : {Insert, Delete, Import, Export, BClear, OK, Cancel}) {
        Button->setAutoDefault(false);
    }

    auto* Right = new QVBoxLayout;
    Right->addLayout(Boxes);
    Right->addStretch(1);
    Right->addLayout(Buttons);
    auto* Whole = new QHBoxLayout(this);
    // Holds the dialog at the size its layout asks for, which follows the fixed grid size set in
    // Show.
    Whole->setSizeConstraint(QLayout::SetFixedSize);
    Whole->addWidget(UserGrid);
    Whole->addSpacing(TwipsToPixelsX(this, 240));
    Whole->addLayout(Right);

    // A digit or F2 opens the cell box, and RecordPoints then stores nothing until the box has
    // closed.
    UserGrid->OnKeyDown = [this](int Key, Qt::KeyboardModifiers Modifiers) {
        GridEditor->GridKeyDown(KeyCodeOf(Key, Modifiers));
        RecordPoints("Cell Edit");
    };
    UserGrid->OnClick = [this] {
        GridEditor->GridClick();
        RecordPoints("Cell Edit");
    };
    // Opening the box this way puts the cell's own text back into it, so there is no change to
    // record yet.
    UserGrid->OnDoubleClick = [this] { GridEditor->GridDoubleClick(); };
    UserGrid->OnScroll = [this] {
        GridEditor->GridScrolled();
        RecordPoints("Cell Edit");
    };
    // A block of station and elevation text dropped on the grid imports as Import does.
    UserGrid->OnTextDropped = [this](const std::string& Text) {
        GridEditor->ImportText(Text);
        RecordPoints("Import");
    };
    UserGrid->setAcceptDrops(true);
    // The box is shut first; only then does RecordPoints accept the finished edit.
    EditGrid->OnFocusLost = [this] {
        GridEditor->EditorLeft();
        RecordPoints("Cell Edit");
    };
    // Each change of the box's text goes straight into the cell, so closing the box has nothing
    // left to store, and it does not bring the old text back either.
    connect(EditGrid, &QLineEdit::textChanged, this,
            [this](const QString& Text) { GridEditor->EditTextChanged(Text.toStdString()); });
    // The result tells the box whether the key is used up. Enter and the arrows close the box, so
    // the recording between the two lines can store the edit; other keys leave it open and record
    // nothing.
    EditGrid->OnKeyDown = [this](int KeyCode) {
        const bool Handled = GridEditor->EditKeyDown(KeyCode);
        RecordPoints("Cell Edit");
        return Handled;
    };
    // Ties a button to one method of the editor and to the name of its undo step. Act and What are
    // captured by value because the parameters are gone by the time the button is clicked.
    auto Step = [this](QPushButton* Button, void (UserGridEditor::*Act)(), const char* What) {
        connect(Button, &QPushButton::clicked, this, [this, Act, What] {
            ((*GridEditor).*Act)();
            RecordPoints(What);
        });
    };
    Step(Insert, &UserGridEditor::InsertRow, "Insert Row");
    Step(Delete, &UserGridEditor::DeleteRow, "Delete Row");
    Step(BClear, &UserGridEditor::Clear, "Clear");
    Step(Import, &UserGridEditor::Import, "Import");
    // Does not go through Step, since an export changes no cell and needs no undo step.
    connect(Export, &QPushButton::clicked, this, [this] { GridEditor->Export(); });
    connect(OK, &QPushButton::clicked, this, &UserChannel::PressOk);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // EditGrid is not in this list: it takes the focus itself when it opens over a cell.
    SetTabOrder({UserGrid, TMainRough, TLeftRough, TRightRough, TLeftBank, TRightBank, Insert,
                 Delete, Import, Export, BClear, OK, Cancel});

    UserChannelFields Form;
    FillUserChannel(W.Project, Form);
    Show(Form);
    // The history reads the grid while it is being constructed, so it has to come after Show. Made
    // earlier, its first step would lead back to an unfilled grid.
    Points = new PointGridHistory(
        [this](UserChannelFields& Cells) { GridEditor->ReadCells(Cells); },
        [this](const UserChannelFields& Cells) { GridEditor->WriteCells(Cells); }, this);
    // The grid's own Undo and Redo, while no cell is being edited (the cell
    // editor has its own).
    auto* UndoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    auto* RedoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
    connect(UndoKey, &QShortcut::activated, this, [this] {
        if (!GridEditor->Editing()) {
            Points->Stack().undo();
        }
    });
    connect(RedoKey, &QShortcut::activated, this, [this] {
        if (!GridEditor->Editing()) {
            Points->Stack().redo();
        }
    });
    // The layout places the grid now, so the cell editor finds it before the
    // dialog is first shown.
    adjustSize();
}

// Defined here, where UserGridEditor is a complete type, because the unique_ptr needs that to
// delete it.
UserChannel::~UserChannel() = default;

void UserChannel::keyPressEvent(QKeyEvent* Event) {
    // QDialog would answer Escape with reject, and the points typed so far would be lost.
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// Puts the form's texts into the controls, words the roughness labels after the project's
// roughness type and fixes the grid's size. Each roughness box takes its label without the equals
// sign as its accessible name.
void UserChannel::Show(const UserChannelFields& Form) {
    const QString Kind = RoughLabelText(W.Project.RoughType);
    LMainRough->setText("Main Channel " + Kind);
    LLeftRough->setText("Left Overbank " + Kind);
    LRightRough->setText("Right overbank " + Kind);
    TMainRough->setAccessibleName(BoxName(*LMainRough));
    TLeftRough->setAccessibleName(BoxName(*LLeftRough));
    TRightRough->setAccessibleName(BoxName(*LRightRough));

    const int StationWidth = ColumnWidth(*this, "Station (m) ");
    const int ElevationWidth = ColumnWidth(*this, "Elevation (m) ");
    // Fill sets up the rows and columns, so it comes before RowHeight is asked below.
    GridEditor->Fill(Form, StationWidth, ElevationWidth, W.Project.Units);
    const int Bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, UserGrid);
    const int Frame = 2 * UserGrid->frameWidth();
    // The height holds 15 points and the heading. With rows of 240 twips and 15 twips to the pixel
    // that is 16 * 240 = 3840 twips, or 256 pixels. The thickness of a scroll bar and of the frame
    // on both sides is added in each direction.
    UserGrid->setFixedSize(TwipsToPixelsX(this, StationWidth + ElevationWidth) + Bar + Frame,
                           TwipsToPixelsY(this, UserGrid->RowHeight(0) * (VisibleRows + 1)) + Bar +
                               Frame);

    TMainRough->setText(QString::fromStdString(Form.TMainRough));
    TLeftRough->setText(QString::fromStdString(Form.TLeftRough));
    TRightRough->setText(QString::fromStdString(Form.TRightRough));
    TLeftBank->setText(QString::fromStdString(Form.TLeftBank));
    TRightBank->setText(QString::fromStdString(Form.TRightBank));
}

void UserChannel::RecordPoints(const char* What) {
    // Points is null until the constructor has filled the grid. While the box is open the cell
    // holds a half-typed text: typing 1, 2 and 5 must give one step to 125, not three.
    if (Points != nullptr && !GridEditor->Editing()) {
        Points->Record(What);
    }
}

QUndoStack& UserChannel::PointsHistory() {
    return Points->Stack();
}

// Not const, because ReadCells moves the grid's current cell while it reads, then puts it back.
UserChannelFields UserChannel::Fields() {
    UserChannelFields Form;
    GridEditor->ReadCells(Form);
    Form.TMainRough = TMainRough->text().toStdString();
    Form.TLeftRough = TLeftRough->text().toStdString();
    Form.TRightRough = TRightRough->text().toStdString();
    Form.TLeftBank = TLeftBank->text().toStdString();
    Form.TRightBank = TRightBank->text().toStdString();
    return Form;
}

bool UserChannel::PressOk() {
    // A cell box still open does no harm to the reading, as its cell already has the text typed so
    // far. On failure the message comes from W.App.
    if (!ConfirmUserChannel(Fields(), W.Project, W.App)) {
        if (W.App.ErrorMessage == Msg::BadRightBank) {
            Ui.ShowMessage(W.App.ErrorMessage, Msg::AppTitle, MessageIcon::None,
                           MessageButtons::Ok);
        }
        ShowInputErrorBox(Ui, W.App);
        return false;
    }
    accept();
    return true;
}

bool OpenUserGeometryEditor(Workspace& W, UiServices& Ui, QWidget* Parent) {
    UserChannel Dialog(W, Ui, Parent);
    // The adjustSize at the end of the constructor has given the dialog its size, so it can be
    // centred before it is shown.
    CentreOnScreen(Dialog);
    return Dialog.exec() == QDialog::Accepted;
}

} // namespace fluvix
