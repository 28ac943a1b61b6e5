/*
 * Builds one dialog for two channel shapes, with RectChannel and TrapChannel only choosing the
 * shape. The constructor creates the boxes column by column, then fills a GeometryDialogFields
 * from the project and passes it to Show. On OK the texts go the other way: Fields gathers them
 * and the shape's confirm function reads them into the project. The side slope boxes exist for a
 * trapezoid alone, and their null pointers tell Show and Fields to leave them out.
 */
#include "input/dialogs/GeometryDialog.h"

#include "input/dialogs/DialogParts.h"
#include "input/dialogs/InputErrorBox.h"
#include "input/dialogs/SectionSketch.h"
#include "input/dialogs/SlopeTriangle.h"
#include "model/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fluvix {
namespace {

// The & marks the Alt key of each heading; it is removed wherever the title becomes part of an
// accessible name.
const char* const ColumnTitles[] = {"&Left Overbank", "&Main Channel", "&Right Overbank"};

// "Left Overbank 'n'" from the heading and the label "'n' = ".
QString RoughAccessibleName(int Column, const std::string& Label) {
    // Taking out the '=' leaves spaces at the end, which trimmed then drops.
    return QString(ColumnTitles[Column]).remove('&') + ' ' +
           QString::fromStdString(Label).remove('=').trimmed();
}

} // namespace

// The member pointers without an initializer are all set in the column loop, which has to run
// before Show or Fields can use them.
GeometryDialog::GeometryDialog(ChannelShape Shape, Workspace& W, UiServices& Ui, QWidget* Parent)
    : QDialog(Parent), Shape(Shape), W(W), Ui(Ui) {
    const bool Trapezoid = Shape == ChannelShape::Trapezoidal;
    setObjectName(Trapezoid ? "TrapChannel" : "RectChannel");
    setWindowTitle(Trapezoid ? "Edit Trapezoidal Channel Geometry"
                             : "Edit Rectangular Channel Geometry");
    // Reads the window title for the accessible name, so it stays below setWindowTitle.
    SetDialogFrame(*this, true);

    auto* Grid = new QGridLayout(this);
    // Keeps the dialog at its layout's preferred size, also when Show later changes the label
    // texts.
    Grid->setSizeConstraint(QLayout::SetFixedSize);
    // These arrays hold the addresses of the member pointers, so that the loop can create a widget
    // and store it in the member itself. Their order must match ColumnTitles and Prefixes.
    QLineEdit** RoughBoxes[] = {&TLeftRough, &TMainRough, &TRightRough};
    QLineEdit** WidthBoxes[] = {&TLeftWidth, &TMainWidth, &TRightWidth};
    QLineEdit** ElevBoxes[] = {&TLeftElev, &TMainElev, &TRightElev};
    QLabel** RoughLabels[] = {&LLeftRough, &LMainRough, &LRightRough};
    const char* const Prefixes[] = {"Left", "Main", "Right"};
    constexpr int SketchRow = 1, SlopeRow = 2, RoughRow = 3, WidthRow = 4, ElevRow = 5;

    // Each dialog column takes two grid columns, labels in 2 * Column and boxes in 2 * Column + 1.
    // The right overbank, Column 2, therefore uses grid columns 4 and 5, and anything as wide as
    // the dialog spans 6.
    for (int Column = 0; Column < 3; ++Column) {
        const QString Prefix = Prefixes[Column];
        const QString Title = QString(ColumnTitles[Column]).remove('&');
        *RoughBoxes[Column] = MakeNumberBox(this, "T" + Prefix + "Rough", {});
        *WidthBoxes[Column] = MakeNumberBox(this, "T" + Prefix + "Width", Title + " Width");
        *ElevBoxes[Column] = MakeNumberBox(this, "T" + Prefix + "Elev", Title + " Elev");
        *RoughLabels[Column] = new QLabel(this);
        (*RoughLabels[Column])->setObjectName("L" + Prefix + "Rough");
        (*RoughLabels[Column])->setBuddy(*RoughBoxes[Column]);

        // The heading's Alt key leads to the roughness box, the first box under it; the roughness
        // label has the same buddy but no & of its own in this code.
        auto* Heading = MakeHeading(this, ColumnTitles[Column]);
        Heading->setBuddy(*RoughBoxes[Column]);
        Grid->addWidget(Heading, 0, 2 * Column, 1, 2);
        Grid->addWidget(*RoughLabels[Column], RoughRow, 2 * Column, Qt::AlignRight);
        Grid->addWidget(*RoughBoxes[Column], RoughRow, 2 * Column + 1);
        Grid->addWidget(MakeBoxLabel(this, "Width", *WidthBoxes[Column]), WidthRow, 2 * Column,
                        Qt::AlignRight);
        Grid->addWidget(*WidthBoxes[Column], WidthRow, 2 * Column + 1);
        Grid->addWidget(MakeBoxLabel(this, "Elev", *ElevBoxes[Column]), ElevRow, 2 * Column,
                        Qt::AlignRight);
        Grid->addWidget(*ElevBoxes[Column], ElevRow, 2 * Column + 1);
    }
    Grid->addWidget(new SectionSketch(Shape, this), SketchRow, 0, 1, 6);

    // Both boxes must be created together, since Show and Fields test only the left one before
    // using the two. For a rectangle SlopeRow stays empty.
    if (Trapezoid) {
        TLeftSideSlope = MakeNumberBox(this, "TLeftSideSlope", "Left Sideslope");
        TRightSideSlope = MakeNumberBox(this, "TRightSideSlope", "Right Sideslope");
        auto* Slopes = new QHBoxLayout;
        Slopes->addStretch(1);
        Slopes->addWidget(new SlopeTriangle(true, this));
        Slopes->addWidget(TLeftSideSlope);
        Slopes->addStretch(1);
        Slopes->addWidget(TRightSideSlope);
        Slopes->addWidget(new SlopeTriangle(false, this));
        Slopes->addStretch(1);
        Grid->addLayout(Slopes, SlopeRow, 0, 1, 6);
    }

    const ButtonRow Buttons = MakeButtonRow(this, "OK", "OK", "Cancel", "Cancel");
    QPushButton *OK = Buttons.Confirm, *Cancel = Buttons.Cancel;
    Grid->addLayout(Buttons.Row, ElevRow + 1, 0, 1, 6);
    connect(OK, &QPushButton::clicked, this, &GeometryDialog::PressOk);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Row by row, left to right, as they stand.
    QList<QWidget*> Order;
    // The slopes stand above the roughness row, so they come first. For a rectangle they are null
    // and must not reach SetTabOrder.
    if (Trapezoid) {
        Order << TLeftSideSlope << TRightSideSlope;
    }
    Order << TLeftRough << TMainRough << TRightRough << TLeftWidth << TMainWidth << TRightWidth
          << TLeftElev << TMainElev << TRightElev << OK << Cancel;
    SetTabOrder(Order);

    // Filled last, because Show writes to every box and label made above.
    GeometryDialogFields Form;
    if (Trapezoid) {
        FillTrapDialog(W.Project, Form);
    } else {
        FillRectDialog(W.Project, Form);
    }
    Show(Form);
}

void GeometryDialog::Show(const GeometryDialogFields& Form) {
    const QString Label = QString::fromStdString(Form.RoughLabel);
    QLabel* const Labels[] = {LLeftRough, LMainRough, LRightRough};
    QLineEdit* const Boxes[] = {TLeftRough, TMainRough, TRightRough};
    for (int Column = 0; Column < 3; ++Column) {
        Labels[Column]->setText(Label);
        // The roughness boxes were made without an accessible name because it depends on the
        // label, which is known only once the form is filled.
        Boxes[Column]->setAccessibleName(RoughAccessibleName(Column, Form.RoughLabel));
    }
    TLeftRough->setText(QString::fromStdString(Form.TLeftRough));
    TMainRough->setText(QString::fromStdString(Form.TMainRough));
    TRightRough->setText(QString::fromStdString(Form.TRightRough));
    TLeftWidth->setText(QString::fromStdString(Form.TLeftWidth));
    TMainWidth->setText(QString::fromStdString(Form.TMainWidth));
    TRightWidth->setText(QString::fromStdString(Form.TRightWidth));
    TLeftElev->setText(QString::fromStdString(Form.TLeftElev));
    TMainElev->setText(QString::fromStdString(Form.TMainElev));
    TRightElev->setText(QString::fromStdString(Form.TRightElev));
    // Null for a rectangle, whose form texts for the slopes are not shown.
    if (TLeftSideSlope != nullptr) {
        TLeftSideSlope->setText(QString::fromStdString(Form.TLeftSideSlope));
        TRightSideSlope->setText(QString::fromStdString(Form.TRightSideSlope));
    }
}

GeometryDialogFields GeometryDialog::Fields() const {
    GeometryDialogFields Form;
    // Show gives all three labels the same text, so the left one can stand for them.
    Form.RoughLabel = LLeftRough->text().toStdString();
    Form.TLeftRough = TLeftRough->text().toStdString();
    Form.TMainRough = TMainRough->text().toStdString();
    Form.TRightRough = TRightRough->text().toStdString();
    Form.TLeftWidth = TLeftWidth->text().toStdString();
    Form.TMainWidth = TMainWidth->text().toStdString();
    Form.TRightWidth = TRightWidth->text().toStdString();
    Form.TLeftElev = TLeftElev->text().toStdString();
    Form.TMainElev = TMainElev->text().toStdString();
    Form.TRightElev = TRightElev->text().toStdString();
    // For a rectangle the two slope fields keep the values a new GeometryDialogFields starts with.
    if (TLeftSideSlope != nullptr) {
        Form.TLeftSideSlope = TLeftSideSlope->text().toStdString();
        Form.TRightSideSlope = TRightSideSlope->text().toStdString();
    }
    return Form;
}

bool GeometryDialog::PressOk() {
    const GeometryDialogFields Form = Fields();
    // Chooses by the shape the dialog was built for, so the form read matches the boxes on show.
    const bool Stored = Shape == ChannelShape::Trapezoidal
                            ? ConfirmTrapDialog(Form, W.Project, W.App)
                            : ConfirmRectDialog(Form, W.Project, W.App);
    // W.App went to the confirm function and now supplies the message text. Returning before
    // accept keeps the dialog open for another try.
    if (!Stored) {
        ShowInputErrorBox(Ui, W.App);
        return false;
    }
    // Makes exec return Accepted, so OpenGeometryDialog gives true.
    accept();
    return true;
}

RectChannel::RectChannel(Workspace& W, UiServices& Ui, QWidget* Parent)
    : GeometryDialog(ChannelShape::Rectangular, W, Ui, Parent) {}

// Passing Trapezoidal is what adds the slope boxes and selects the trapezoid's titles and its fill
// and confirm functions.
TrapChannel::TrapChannel(Workspace& W, UiServices& Ui, QWidget* Parent)
    : GeometryDialog(ChannelShape::Trapezoidal, W, Ui, Parent) {}

} // namespace fluvix
