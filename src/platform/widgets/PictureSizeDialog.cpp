/*
 * Builds a small form of two pixel spin boxes filled from a starting size, whose values the caller
 * reads back through Size after the dialog is accepted.
 */
#include "platform/widgets/PictureSizeDialog.h"

#include "platform/qt/PictureFiles.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace fluvix {
namespace {

QSpinBox* SideBox(const char* Name, int Value, QWidget* Parent) {
    auto* Box = new QSpinBox(Parent);
    Box->setObjectName(Name);
    // The range comes before the value because setValue clamps to the range in force: a start of 0
    // becomes 1, and with the spin box's own default range 800 would be cut to 99.
    Box->setRange(1, MaxPictureSide);
    Box->setSuffix(" px");
    Box->setValue(Value);
    return Box;
}

} // namespace

PictureSizeDialog::PictureSizeDialog(PixelSize Start, QWidget* Parent) : QDialog(Parent) {
    setObjectName("PictureSize");
    setWindowTitle("Picture Size");
    Width = SideBox("Width", Start.Width, this);
    Height = SideBox("Height", Start.Height, this);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Form = new QFormLayout(this);
    Form->addRow("&Width:", Width);
    Form->addRow("&Height:", Height);
    Form->addRow(Buttons);
}

PixelSize PictureSizeDialog::Size() const {
    return {Width->value(), Height->value()};
}

} // namespace fluvix
