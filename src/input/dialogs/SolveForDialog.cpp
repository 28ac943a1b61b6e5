/*
 * Lays out the request's controls, keeps their enabled states in step with the choices and shows
 * the solved answer. Fields gathers the controls into one SolveForFields, which both FollowChoices
 * and PressSolve read. PressSolve keeps the answer in Solved and PressApply passes it to OnApply,
 * while ClearAnswer empties Solved, the text and the Apply button together. The list positions are
 * cast straight to enums, so the titles must keep the order of those enums.
 */
#include "input/dialogs/SolveForDialog.h"

#include "model/Workspace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace fluvix {
namespace {

// The unknowns in the order of SolveFor, as the list shows them.
constexpr const char* UnknownTitles[] = {
    "Discharge",
    "Slope",
    "Roughness factor (all three values)",
    "Main channel roughness",
    "Overbank roughness (both)",
    "Main channel width",
};
// In the order of SolveTarget, because Fields casts the list position to it; a new target needs
// its title at the matching position.
constexpr const char* TargetTitles[] = {"Depth", "Water-surface elevation", "Bank-full depth"};

QLabel* UnitLabelOf(Quantity Kind, const Workspace& W, QWidget* Parent) {
    return new QLabel(QString::fromUtf8(UnitLabel(Kind, W.Project.Units)), Parent);
}

} // namespace

SolveForDialog::SolveForDialog(const Workspace& W, QWidget* Parent) : QDialog(Parent), W(W) {
    setObjectName("SolveFor");
    setWindowTitle("Solve For");
    BuildControls();
    // BuildControls connects its signals last, so the choices it sets reach no slot. This call
    // gives the controls their first enabled states and closes Apply.
    FollowChoices();
}

void SolveForDialog::BuildControls() {
    auto* Column = new QVBoxLayout(this);
    auto* Request = new QFormLayout;
    Column->addLayout(Request);

    Unknown = new QComboBox(this);
    Unknown->setObjectName("Unknown");
    for (const char* Title : UnknownTitles) {
        Unknown->addItem(QString::fromUtf8(Title));
    }
    Request->addRow("&Solve for", Unknown);

    Target = new QComboBox(this);
    Target->setObjectName("Target");
    for (const char* Title : TargetTitles) {
        Target->addItem(QString::fromUtf8(Title));
    }
    TargetValue = new QLineEdit(this);
    TargetValue->setObjectName("TargetValue");
    TargetValue->setAccessibleName("Depth or elevation");
    TargetUnit = UnitLabelOf(Quantity::Length, W, this);
    auto* TargetRow = new QHBoxLayout;
    TargetRow->addWidget(Target);
    TargetRow->addWidget(TargetValue);
    TargetRow->addWidget(TargetUnit);
    auto* TargetLabel = new QLabel("&At", this);
    // The row's field is a layout, for which QFormLayout sets no buddy, so the label's mnemonic is
    // tied to Target by hand.
    TargetLabel->setBuddy(Target);
    Request->addRow(TargetLabel, TargetRow);

    FromFlow = new QRadioButton("&Flow", this);
    FromFlow->setObjectName("FromFlow");
    Flow = new QSpinBox(this);
    Flow->setObjectName("Flow");
    // The upper end is held at 1 or more: a project without flows gives the range 1 to 1 instead
    // of an inverted one.
    Flow->setRange(1, std::max<int>(1, W.Project.FlowCount));
    GivenDischarge = new QRadioButton("&Discharge", this);
    GivenDischarge->setObjectName("GivenDischarge");
    DischargeValue = new QLineEdit(this);
    DischargeValue->setObjectName("DischargeValue");
    DischargeValue->setAccessibleName("Discharge");
    auto* Carried = new QGridLayout;
    Carried->addWidget(FromFlow, 0, 0);
    Carried->addWidget(Flow, 0, 1);
    Carried->addWidget(GivenDischarge, 1, 0);
    Carried->addWidget(DischargeValue, 1, 1);
    Carried->addWidget(UnitLabelOf(Quantity::Discharge, W, this), 1, 2);
    Request->addRow("Carrying", Carried);
    (W.Project.FlowCount > 0 ? FromFlow : GivenDischarge)->setChecked(true);

    auto* Solve = new QPushButton("S&olve", this);
    Solve->setObjectName("Solve");
    Solve->setDefault(true);
    Solve->setToolTip("Solve (Ctrl+Enter)");
    Column->addWidget(Solve, 0, Qt::AlignRight);
    // Qt gives the main Enter key and the one on the keypad different codes, so each needs its own
    // shortcut.
    for (const int Key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* Shortcut = new QShortcut(QKeySequence(Qt::CTRL | Key), this);
        connect(Shortcut, &QShortcut::activated, this, &SolveForDialog::PressSolve);
    }

    Answer = new QPlainTextEdit(this);
    Answer->setObjectName("Answer");
    Answer->setAccessibleName("Answer");
    Answer->setReadOnly(true);
    Answer->setMinimumSize(460, 110);
    Column->addWidget(Answer, 1);

    auto* Buttons = new QDialogButtonBox(this);
    Apply = Buttons->addButton("&Apply", QDialogButtonBox::ApplyRole);
    Apply->setObjectName("Apply");
    Apply->setToolTip("Writes the solved value into the project");
    QPushButton* Close = Buttons->addButton(QDialogButtonBox::Close);
    Close->setObjectName("Close");
    Column->addWidget(Buttons);

    connect(Solve, &QPushButton::clicked, this, &SolveForDialog::PressSolve);
    connect(Apply, &QPushButton::clicked, this, &SolveForDialog::PressApply);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    // A new choice can open or close boxes, so it goes through FollowChoices, which also clears
    // the answer. Edited values further down need only the clearing.
    for (QComboBox* Box : {Unknown, Target}) {
        connect(Box, &QComboBox::currentIndexChanged, this, &SolveForDialog::FollowChoices);
    }
    // Switching the option toggles both buttons, so FollowChoices runs twice; it works from the
    // current state alone, and the second run gives the same result.
    for (QRadioButton* Button : {FromFlow, GivenDischarge}) {
        connect(Button, &QRadioButton::toggled, this, &SolveForDialog::FollowChoices);
    }
    for (QLineEdit* Box : {TargetValue, DischargeValue}) {
        connect(Box, &QLineEdit::textEdited, this, &SolveForDialog::ClearAnswer);
    }
    connect(Flow, &QSpinBox::valueChanged, this, &SolveForDialog::ClearAnswer);
}

SolveForFields SolveForDialog::Fields() const {
    SolveForFields F;
    // An empty list would give -1, which matches no title, so BuildControls must have filled both
    // lists before this is called.
    F.For = static_cast<SolveFor>(Unknown->currentIndex());
    F.Target = static_cast<SolveTarget>(Target->currentIndex());
    F.TargetText = TargetValue->text().toStdString();
    F.GivenDischarge = GivenDischarge->isChecked();
    F.Flow = Flow->value();
    F.DischargeText = DischargeValue->text().toStdString();
    return F;
}

// Only the boxes the request uses are open: no value for bank-full, no
// discharge to carry when it is the unknown, no flow to take it from when
// the project has none.
void SolveForDialog::FollowChoices() {
    const SolveForFields F = Fields();
    const bool ForDischarge = F.For == SolveFor::Discharge;
    TargetValue->setEnabled(F.Target != SolveTarget::Bankfull);
    TargetUnit->setEnabled(F.Target != SolveTarget::Bankfull);
    FromFlow->setEnabled(!ForDischarge && W.Project.FlowCount > 0);
    GivenDischarge->setEnabled(!ForDischarge);
    // With discharge as the unknown the flow number stays open whatever the radio buttons say, and
    // SolveFromFields passes it on in every request. For another unknown in a project without
    // flows, only the discharge box can be open.
    Flow->setEnabled(ForDischarge || (F.GivenDischarge == false && W.Project.FlowCount > 0));
    DischargeValue->setEnabled(!ForDischarge && F.GivenDischarge);
    ClearAnswer();
}

void SolveForDialog::ClearAnswer() {
    Solved.reset();
    Answer->clear();
    Apply->setEnabled(false);
}

void SolveForDialog::PressSolve() {
    SolveForShown Shown = SolveFromFields(W, Fields());
    // Only the Answer member is moved from, so Shown.Text can still be read on the next line.
    Solved = std::move(Shown.Answer);
    Answer->setPlainText(QString::fromStdString(Shown.Text));
    // The text may be an answer or the reason there is none; Solved tells the two apart, and Apply
    // opens only for an answer.
    Apply->setEnabled(Solved.has_value());
}

void SolveForDialog::PressApply() {
    // The button is disabled without an answer, but a direct call can still arrive here.
    if (!Solved) {
        return;
    }
    if (OnApply) {
        OnApply(*Solved);
    }
    // Keeps a second click from applying the same answer again; the next successful solve opens
    // the button.
    Apply->setEnabled(false);
    Answer->appendPlainText("Applied to the project.");
}

} // namespace fluvix
