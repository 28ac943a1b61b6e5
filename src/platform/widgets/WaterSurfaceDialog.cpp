/*
 * Builds the form from the given choices, checks the boxes when OK is pressed and hands the
 * entries back as a ProfileRequest. The same box reader serves the check and the request, so both
 * see the same numbers. Request ignores the reader's verdict, so its result is meant to be used
 * once accept has let the dialog close.
 */
#include "platform/widgets/WaterSurfaceDialog.h"

#include "model/Messages.h"
#include "model/NumberText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace fluvix {
namespace {

QLineEdit* NumberBox(const char* Name, const std::optional<double>& Value, QWidget* Parent) {
    auto* Box = new QLineEdit(Parent);
    Box->setObjectName(Name);
    // Without a value the box stays empty, which lets its placeholder show.
    if (Value) {
        Box->setText(QString::fromStdString(RoundTripText(*Value)));
    }
    return Box;
}

// The box's number; nothing for an empty box. False for any other text.
bool ReadBox(const QLineEdit& Box, std::optional<double>& Value) {
    const std::string Text = Box.text().trimmed().toStdString();
    // Cleared first, so an empty box never leaves a number from an earlier read.
    Value.reset();
    if (Text.empty()) {
        return true;
    }
    Value = ReadNumber(Text);
    return Value && *Value > 0;
}

} // namespace

WaterSurfaceDialog::WaterSurfaceDialog(const WaterSurfaceChoices& Choices, UiServices& Ui,
                                       QWidget* Parent)
    : QDialog(Parent), Choices(Choices), Ui(Ui) {
    setObjectName("WaterSurfaceProfile");
    setWindowTitle("Water Surface Profile");
    Flow = new QComboBox(this);
    Flow->setObjectName("Flow");
    for (int F = 1; F <= Choices.FlowCount; ++F) {
        Flow->addItem(QString("Flow %1").arg(F));
    }
    // Flows count from 1 and list entries from 0: flow 7 of 3 selects index 2. The inner max keeps
    // the clamp's upper bound at 1 or more when there are no flows.
    Flow->setCurrentIndex(std::clamp(Choices.Start.Flow, 1, std::max(1, Choices.FlowCount)) - 1);
    Control = NumberBox("ControlDepth", Choices.Start.ControlDepth, this);
    Length = NumberBox("ReachLength", Choices.Start.Length, this);
    Length->setPlaceholderText("the whole curve");
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Flow, &QComboBox::currentIndexChanged, this, [this] { ShowTailwater(); });
    const QString Unit = QString(" (%1):").arg(UnitLabel(Quantity::Length, Choices.Units));
    auto* Form = new QFormLayout(this);
    Form->addRow("&Flow:", Flow);
    Form->addRow("&Control depth" + Unit, Control);
    Form->addRow("&Reach length" + Unit, Length);
    Form->addRow(Buttons);
    // The starting flow was selected before the signal was connected, so its tailwater has to be
    // shown here.
    ShowTailwater();
}

void WaterSurfaceDialog::ShowTailwater() {
    // With nothing selected the index is -1, which becomes a huge unsigned value and fails the
    // bounds check below.
    const auto Index = static_cast<std::size_t>(Flow->currentIndex());
    if (Index < Choices.TailwaterDepths.size()) {
        Control->setPlaceholderText(
            QString::fromStdString("tailwater, " + FormatFixed(Choices.TailwaterDepths[Index], 3)));
    }
}

ProfileRequest WaterSurfaceDialog::Request() const {
    ProfileRequest R;
    R.Flow = Flow->currentIndex() + 1;
    ReadBox(*Control, R.ControlDepth);
    ReadBox(*Length, R.Length);
    return R;
}

void WaterSurfaceDialog::accept() {
    std::optional<double> Value;
    // The control depth is checked first, so only one message appears even if both boxes are
    // wrong.
    const char* Wrong = !ReadBox(*Control, Value)  ? Msg::ProfileControlNotANumber
                        : !ReadBox(*Length, Value) ? Msg::ProfileLengthNotANumber
                                                   : nullptr;
    if (Wrong != nullptr) {
        Ui.ShowMessage(Wrong, Msg::InputErrorTitle, MessageIcon::Stop, MessageButtons::Ok);
        // Skipping QDialog::accept keeps the dialog open with the entries as typed.
        return;
    }
    QDialog::accept();
}

} // namespace fluvix
