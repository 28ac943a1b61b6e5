/*
 * Builds the small widgets that the dialogs place in their own layouts, so that frames, boxes and
 * buttons look and behave alike. Each widget is created with Parent and deleted along with it, so
 * callers can keep plain pointers. The layout in a ButtonRow has no parent until the caller adds
 * it to another layout.
 */
#include "input/dialogs/DialogParts.h"

#include "platform/widgets/Twips.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace fluvix {

void SetDialogFrame(QDialog& Dialog, bool CloseBox) {
    // CustomizeWindowHint turns off the default title bar hints, so just the ones listed here
    // apply.
    Qt::WindowFlags Flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (CloseBox) {
        Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    Dialog.setWindowFlags(Flags);
    Dialog.setModal(true);
    // Copied once, so the caller must set the window title before calling this.
    Dialog.setAccessibleName(Dialog.windowTitle());
}

QLineEdit* MakeNumberBox(QWidget* Parent, const QString& Name, const QString& AccessibleName) {
    auto* Box = new QLineEdit(Parent);
    Box->setObjectName(Name);
    Box->setFixedWidth(TwipsToPixelsX(Parent, 1000));
    if (!AccessibleName.isEmpty()) {
        Box->setAccessibleName(AccessibleName);
    }
    return Box;
}

QLabel* MakeHeading(QWidget* Parent, const QString& Text) {
    auto* Heading = new QLabel(Text, Parent);
    Heading->setAlignment(Qt::AlignCenter);
    QPalette Colours = Heading->palette();
    Colours.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Heading->setPalette(Colours);
    return Heading;
}

QLabel* MakeBoxLabel(QWidget* Parent, const QString& Text, QWidget* Box) {
    auto* Label = new QLabel(Text, Parent);
    Label->setBuddy(Box);
    return Label;
}

QPushButton* MakeButton(QWidget* Parent, const QString& Name, const QString& Caption) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(Name);
    // remove edits in place, hence the copy: the button shows "C&ancel" while its accessible name
    // is "Cancel".
    Button->setAccessibleName(QString(Caption).remove('&'));
    return Button;
}

ButtonRow MakeButtonRow(QWidget* Parent, const QString& ConfirmName, const QString& ConfirmCaption,
                        const QString& CancelName, const QString& CancelCaption) {
    ButtonRow Buttons{new QHBoxLayout, MakeButton(Parent, ConfirmName, ConfirmCaption),
                      MakeButton(Parent, CancelName, CancelCaption)};
    Buttons.Confirm->setDefault(true);
    Buttons.Row->addStretch(1);
    Buttons.Row->addWidget(Buttons.Confirm);
    Buttons.Row->addWidget(Buttons.Cancel);
    return Buttons;
}

void SetTabOrder(const QList<QWidget*>& Widgets) {
    // Links each widget to the one before it, so an empty list or a single widget changes nothing.
    for (qsizetype I = 1; I < Widgets.size(); ++I) {
        QWidget::setTabOrder(Widgets[I - 1], Widgets[I]);
    }
}

} // namespace fluvix
