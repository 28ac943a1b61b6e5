/*
 * Builds a fixed-size dialog of centred labels and one button, placed in twips and converted to
 * pixels, and runs it modally.
 */
#include "shell/AboutBox.h"

#include "platform/widgets/Twips.h"
#include "platform/widgets/TwipsGeometry.h"

#include <QLabel>
#include <QPushButton>

namespace fluvix {
namespace {

// Top and Height are in twips. The label is owned by Parent, so the returned pointer needs no
// delete.
QLabel* NewLabel(QWidget* Parent, const char* Name, const char* Text, double Top,
                 double Height = 300) {
    auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
    Label->setObjectName(QString::fromUtf8(Name));
    Label->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(*Label, 240, Top, 4800, Height);
    return Label;
}

} // namespace

// Customised window hints with only the title leave out the system menu and its close button.
AboutBox::AboutBox(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("About");
    setWindowTitle("About Fluvix");
    setAccessibleName("About Fluvix");
    setFixedSize(TwipsToPixelsX(this, 5280), TwipsToPixelsY(this, 3840));

    QLabel* Product = NewLabel(this, "LProduct", "Fluvix", 240, 600);
    QFont Large = Product->font();
    // Scales the font the label already has, so the product name follows the user's font size: 9
    // points become 18.
    Large.setPointSizeF(Large.pointSizeF() * 2);
    Large.setBold(true);
    Product->setFont(Large);
    // Joined at compile time, so FLUVIX_VERSION must be a string literal.
    NewLabel(this, "LVersion", "Fluvix  v" FLUVIX_VERSION, 900);
    NewLabel(this, "LDate", "May 17, 2001", 1200);
    NewLabel(this, "LDescription", "Hydraulics for Prismatic Channels", 1680);
    NewLabel(this, "LMaker", "The Fluvix developers", 1980);

    auto* Ok = new QPushButton("OK", this);
    Ok->setObjectName("OK");
    Ok->setAccessibleName("OK");
    Ok->setDefault(true);
    SetTwipsGeometry(*Ok, 2040, 3120, 1200, 405);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowAboutBox(QWidget* Parent) {
    // On the stack, since exec returns only once the dialog is closed.
    AboutBox Box(Parent);
    Box.exec();
}

} // namespace fluvix
