/*
 * Builds a grid of MaxFlows rows, fills it from the project and hands the typed texts over when OK
 * is pressed. The texts travel as a GVFDataFields both ways: FillGVFData writes one for the
 * constructor, and Fields gathers one for ConfirmGVFData. The boxes have no validator, so input is
 * judged only on OK.
 */
#include "input/dialogs/GVFData.h"

#include "input/dialogs/DialogParts.h"
#include "input/dialogs/InputErrorBox.h"
#include "model/Units.h"
#include "model/Workspace.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fluvix {

GVFData::GVFData(Workspace& W, UiServices& Ui, QWidget* Parent) : QDialog(Parent), W(W), Ui(Ui) {
    setObjectName("GVFData");
    setWindowTitle("Boundary Condition Data");
    // Must follow setWindowTitle, because it copies the title into the accessible name.
    SetDialogFrame(*this, false);

    auto* Grid = new QGridLayout(this);
    Grid->setSizeConstraint(QLayout::SetFixedSize);
    const QString DischargeTitle =
        QString::fromStdString(InUnits("Discharge (cms)", W.Project.Units));
    const QString TailwaterTitle =
        QString::fromStdString(InUnits("TW Elevation (m)", W.Project.Units));
    Grid->addWidget(new QLabel(DischargeTitle, this), 0, 1, Qt::AlignCenter);
    Grid->addWidget(new QLabel(TailwaterTitle, this), 0, 2, Qt::AlignCenter);
    QList<QWidget*> Order;
    for (int I = 0; I < MaxFlows; ++I) {
        const QString Row = QString::number(I + 1);
        // Object names count from 0 and accessible names from 1: the first box is TQ_0, but its
        // spoken name ends in 1.
        TQ[I] = MakeNumberBox(this, QString("TQ_%1").arg(I), DischargeTitle + ' ' + Row);
        TB[I] = MakeNumberBox(this, QString("TB_%1").arg(I), TailwaterTitle + ' ' + Row);
        // The & makes Alt with the row number jump to that row's discharge box.
        Grid->addWidget(MakeBoxLabel(this, '&' + Row, TQ[I]), I + 1, 0, Qt::AlignRight);
        Grid->addWidget(TQ[I], I + 1, 1, Qt::AlignCenter);
        Grid->addWidget(TB[I], I + 1, 2, Qt::AlignCenter);
        Order << TQ[I] << TB[I];
    }

    const ButtonRow Buttons = MakeButtonRow(this, "BOK", "&OK", "BCancel", "C&ancel");
    QPushButton *BOK = Buttons.Confirm, *BCancel = Buttons.Cancel;
    // Row 0 holds the titles and rows 1 to MaxFlows the boxes, so the buttons take the next row,
    // across all three columns.
    Grid->addLayout(Buttons.Row, MaxFlows + 1, 0, 1, 3);
    connect(BOK, &QPushButton::clicked, this, &GVFData::PressOk);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Order << BOK << BCancel;
    SetTabOrder(Order);

    GVFDataFields Form;
    FillGVFData(W.Project, Form);
    for (int I = 0; I < MaxFlows; ++I) {
        TQ[I]->setText(QString::fromStdString(Form.TQ[static_cast<std::size_t>(I)]));
        TB[I]->setText(QString::fromStdString(Form.TB[static_cast<std::size_t>(I)]));
    }
}

GVFDataFields GVFData::Fields() const {
    GVFDataFields Form;
    for (int I = 0; I < MaxFlows; ++I) {
        Form.TQ[static_cast<std::size_t>(I)] = TQ[I]->text().toStdString();
        Form.TB[static_cast<std::size_t>(I)] = TB[I]->text().toStdString();
    }
    return Form;
}

bool GVFData::PressOk() {
    if (!ConfirmGVFData(Fields(), W.Project, W.App)) {
        ShowInputErrorBox(Ui, W.App);
        return false;
    }
    // Ends exec with Accepted, which the opener reports as stored input.
    accept();
    return true;
}

} // namespace fluvix
