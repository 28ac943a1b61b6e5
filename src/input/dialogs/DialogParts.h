#pragma once

#include <QList>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fluvix {

// The building blocks the input dialogs share.

// A fixed, modal dialog frame with a title and, when CloseBox is set, a close
// box; never a minimize or maximize box.
void SetDialogFrame(QDialog& Dialog, bool CloseBox);

// A text box for one number, 1000 twips wide, named for tests and assistive
// technology (an empty AccessibleName leaves the name to be set later).
QLineEdit* MakeNumberBox(QWidget* Parent, const QString& Name, const QString& AccessibleName);

// A blue, centred column heading; its & letter focuses its buddy.
QLabel* MakeHeading(QWidget* Parent, const QString& Text);

// The label beside a box, with the box as its buddy.
QLabel* MakeBoxLabel(QWidget* Parent, const QString& Text, QWidget* Box);

QPushButton* MakeButton(QWidget* Parent, const QString& Name, const QString& Caption);

// The confirming button, the default, and the cancelling one at the right of
// a row of their own.
struct ButtonRow {
    QHBoxLayout* Row;
    QPushButton *Confirm, *Cancel;
};
ButtonRow MakeButtonRow(QWidget* Parent, const QString& ConfirmName, const QString& ConfirmCaption,
                        const QString& CancelName, const QString& CancelCaption);

// Chains the tab order through Widgets in the order given.
void SetTabOrder(const QList<QWidget*>& Widgets);

} // namespace fluvix
