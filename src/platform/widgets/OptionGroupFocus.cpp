/*
 * Gives one button of a group strong focus and the others click focus, and does so again when
 * another button is checked.
 */
#include "platform/widgets/OptionGroupFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace fluvix {
namespace {

void ApplyTabStops(QButtonGroup& Group) {
    const QList<QAbstractButton*> Options = Group.buttons();
    QAbstractButton* TabStop = Group.checkedButton();
    if (TabStop == nullptr && !Options.isEmpty()) {
        TabStop = Options.front();
    }
    for (QAbstractButton* Option : Options) {
        Option->setFocusPolicy(Option == TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void KeepTabOnCheckedOption(QButtonGroup& Group) {
    ApplyTabStops(Group);
    // The group is also the context object, so the connection ends with the group it refers to.
    QObject::connect(&Group, &QButtonGroup::buttonToggled, &Group,
                     [&Group](QAbstractButton*, bool Checked) {
                         // The button being unchecked needs no pass of its own.
                         if (Checked) {
                             ApplyTabStops(Group);
                         }
                     });
}

} // namespace fluvix
