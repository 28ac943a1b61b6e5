#pragma once

class QButtonGroup;

namespace fluvix {

// Makes Tab reach an option group at its checked option only (the first
// option while none is checked), as desktop users expect of option buttons;
// the arrow keys then move among the options and select as they move.
void KeepTabOnCheckedOption(QButtonGroup& Group);

} // namespace fluvix
