#pragma once

namespace fluvix {

class UiServices;

namespace Command {

// Help > Self-Test: calculates the bundled self-test cases and shows, in a
// "Self-Test" box, each case's reference and computed value and whether it
// passes; the box warns when one does not.
void SelfTest(UiServices& Ui);

} // namespace Command
} // namespace fluvix
