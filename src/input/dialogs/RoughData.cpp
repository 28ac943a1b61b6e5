/*
 * Offers three radio buttons and writes the chosen one to the project on OK. The choice travels as
 * an index in RoughDataFields, which FillRoughData supplies at the start and ReadRoughData takes
 * at the end. That index is also the button's place in RoughOpt and its id in the group, so the
 * order of the captions carries meaning.
 */
#include "input/dialogs/RoughData.h"

#include "input/dialogs/DialogParts.h"
#include "model/Workspace.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fluvix {

RoughData::RoughData(Workspace& W, QWidget* Parent) : QDialog(Parent), W(W) {
    setObjectName("RoughData");
    setWindowTitle("Roughness Options");
    // Needs the title set first, as it becomes the accessible name.
    SetDialogFrame(*this, true);

    auto* Frame = new QGroupBox("Roughness Type", this);
    auto* Options = new QVBoxLayout(Frame);
    auto* Group = new QButtonGroup(this);
    const char* const Captions[] = {"Manning coefficient 'n'", "Darcy friction factor 'f'",
                                    "Roughness height 'k'"};
    for (int I = 0; I < 3; ++I) {
        RoughOpt[I] = new QRadioButton(Captions[I], Frame);
        RoughOpt[I]->setObjectName(QString("RoughOpt_%1").arg(I));
        RoughOpt[I]->setAccessibleName(Captions[I]);
        // The group lets only one button be checked at a time, so Fields finds at most one.
        Group->addButton(RoughOpt[I], I);
        Options->addWidget(RoughOpt[I]);
    }

    auto* BOK = MakeButton(this, "BOK", "&OK");
    auto* BCancel = MakeButton(this, "BCancel", "C&ancel");
    BOK->setDefault(true);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(BOK);
    Buttons->addWidget(BCancel);

    auto* Column = new QVBoxLayout(this);
    Column->setSizeConstraint(QLayout::SetFixedSize);
    Column->addWidget(Frame);
    Column->addLayout(Buttons);
    connect(BOK, &QPushButton::clicked, this, &RoughData::PressOk);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetTabOrder({RoughOpt[0], RoughOpt[1], RoughOpt[2], BOK, BCancel});

    RoughDataFields Form;
    FillRoughData(W.Project, Form);
    // An index outside 0 to 2 leaves all three buttons unchecked instead of reaching past the
    // array.
    if (Form.RoughOpt >= 0 && Form.RoughOpt < 3) {
        RoughOpt[Form.RoughOpt]->setChecked(true);
    }
}

RoughDataFields RoughData::Fields() const {
    RoughDataFields Form;
    // Stays -1 when no button is checked; with the third one checked the result is 2.
    Form.RoughOpt = -1;
    for (int I = 0; I < 3; ++I) {
        if (RoughOpt[I]->isChecked()) {
            Form.RoughOpt = I;
        }
    }
    return Form;
}

bool RoughData::PressOk() {
    // Writes straight into the project with no result to test, so the dialog closes on each OK.
    ReadRoughData(Fields(), W.Project);
    accept();
    return true;
}

} // namespace fluvix
