/*
 * Builds the geometry dialog of a single-channel shape, fills it from the project and hands the
 * typed texts back on OK. The constructor takes the dimensions from ShapeDimensions, so one layout
 * serves every such shape, and a slot left null in TDimension marks a dimension the shape lacks.
 * Texts travel as SingleChannelFields both ways: FillSingleChannelDialog supplies them, Fields
 * collects them and ConfirmSingleChannelDialog decides whether they are stored. The fill has to
 * come last in the constructor, since it writes into boxes the earlier steps create.
 */
#include "input/dialogs/SingleChannelDialog.h"

#include "input/dialogs/DialogParts.h"
#include "input/dialogs/InputErrorBox.h"
#include "input/dialogs/SectionSketch.h"
#include "model/ShapeDimensions.h"
#include "model/Units.h"
#include "model/Workspace.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fluvix {
namespace {

// "Diameter (m)", "Left Sideslope": a dimension's label in the project's units.
QString DimensionLabel(const ShapeDimension& Dimension, UnitSystem Units) {
    const std::string Label = Dimension.Label;
    // Only a length gets a unit, which InUnits then words for the project; a ratio keeps its bare
    // label.
    return QString::fromStdString(Dimension.Length ? InUnits(Label + " (m)", Units) : Label);
}

} // namespace

SingleChannelDialog::SingleChannelDialog(ChannelShape Shape, Workspace& W, UiServices& Ui,
                                         QWidget* Parent)
    : QDialog(Parent), Shape(Shape), W(W), Ui(Ui) {
    const QString Title = ShapeTitle(Shape);
    setObjectName(Title + "Channel");
    setWindowTitle("Edit " + Title + " Channel Geometry");
    SetDialogFrame(*this, true);

    auto* Grid = new QGridLayout(this);
    Grid->setSizeConstraint(QLayout::SetFixedSize);
    Grid->addWidget(new SectionSketch(Shape, this), 0, 0, 1, 2);
    QList<QWidget*> Order;
    int Row = 1;
    int Box = 0;
    // ShapeDimensions may give at most two entries, the size of TDimension. Row and Box advance
    // together, so the second dimension lands in grid row 2 and slot 1.
    for (const ShapeDimension& Dimension : ShapeDimensions(Shape)) {
        const QString Label = DimensionLabel(Dimension, W.Project.Units);
        TDimension[Box] = MakeNumberBox(this, Dimension.BoxName, QString(Dimension.Label));
        Grid->addWidget(MakeBoxLabel(this, Label, TDimension[Box]), Row, 0, Qt::AlignRight);
        Grid->addWidget(TDimension[Box], Row++, 1);
        Order << TDimension[Box++];
    }
    TInvertElev = MakeNumberBox(this, "TInvertElev", "Invert Elevation");
    Grid->addWidget(
        MakeBoxLabel(this, QString::fromStdString(InUnits("Invert Elev (m)", W.Project.Units)),
                     TInvertElev),
        Row, 0, Qt::AlignRight);
    Grid->addWidget(TInvertElev, Row++, 1);
    TMainRough = MakeNumberBox(this, "TMainRough", {});
    // Label and box start without a text or an accessible name, because both come from
    // Form.RoughLabel further down.
    LMainRough = new QLabel(this);
    LMainRough->setObjectName("LMainRough");
    LMainRough->setBuddy(TMainRough);
    Grid->addWidget(LMainRough, Row, 0, Qt::AlignRight);
    Grid->addWidget(TMainRough, Row++, 1);

    const ButtonRow Buttons = MakeButtonRow(this, "OK", "OK", "Cancel", "Cancel");
    QPushButton *OK = Buttons.Confirm, *Cancel = Buttons.Cancel;
    Grid->addLayout(Buttons.Row, Row, 0, 1, 2);
    connect(OK, &QPushButton::clicked, this, &SingleChannelDialog::PressOk);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Order << TInvertElev << TMainRough << OK << Cancel;
    SetTabOrder(Order);

    SingleChannelFields Form;
    FillSingleChannelDialog(Shape, W.Project, Form);
    LMainRough->setText(QString::fromStdString(Form.RoughLabel));
    // The equals sign is dropped for screen readers: a label "n =" would be spoken as "Main
    // Channel n".
    TMainRough->setAccessibleName("Main Channel " +
                                  QString::fromStdString(Form.RoughLabel).remove('=').trimmed());
    for (int I = 0; I < 2 && TDimension[I] != nullptr; ++I) {
        TDimension[I]->setText(QString::fromStdString(Form.TDimension[I]));
    }
    TInvertElev->setText(QString::fromStdString(Form.TInvertElev));
    TMainRough->setText(QString::fromStdString(Form.TMainRough));
}

SingleChannelFields SingleChannelDialog::Fields() const {
    SingleChannelFields Form;
    Form.RoughLabel = LMainRough->text().toStdString();
    // Stops at the first null slot, so a shape with one dimension leaves the second text empty.
    for (int I = 0; I < 2 && TDimension[I] != nullptr; ++I) {
        Form.TDimension[I] = TDimension[I]->text().toStdString();
    }
    Form.TInvertElev = TInvertElev->text().toStdString();
    Form.TMainRough = TMainRough->text().toStdString();
    return Form;
}

bool SingleChannelDialog::PressOk() {
    if (!ConfirmSingleChannelDialog(Shape, Fields(), W.Project, W.App)) {
        ShowInputErrorBox(Ui, W.App);
        return false;
    }
    // Reached only after a successful confirm, so an accepted dialog means a stored project. The
    // clicked signal drops the return value, which serves direct callers.
    accept();
    return true;
}

} // namespace fluvix
