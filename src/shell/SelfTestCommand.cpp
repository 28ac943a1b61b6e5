/*
 * Runs the self-test cases under the busy pointer, then reports them in one message box whose icon
 * depends on whether all passed.
 */
#include "shell/SelfTestCommand.h"

#include "insight/SelfTest.h"
#include "platform/UiServices.h"

namespace fluvix::Command {

void SelfTest(UiServices& Ui) {
    Ui.SetBusy(true);
    const std::vector<SelfTestResult> Results = RunSelfTest(SelfTestCases());
    Ui.SetBusy(false);
    const bool Passed = AllPass(Results);
    Ui.ShowMessage(SelfTestReport(Results), "Self-Test",
                   Passed ? MessageIcon::Information : MessageIcon::Exclamation,
                   MessageButtons::Ok);
}

} // namespace fluvix::Command
