/*
 * Copies a workspace so that a Sink aimed at the source's own log is aimed at the copy's log,
 * while an outside sink stays shared.
 */
#include "model/Workspace.h"

namespace fluvix {

Workspace::Workspace(const Workspace& Other)
    : Project(Other.Project), App(Other.App), Form(Other.Form), Props(Other.Props),
      Rating(Other.Rating), Profiles(Other.Profiles), FlowIndex(Other.FlowIndex),
      TrialDischarge(Other.TrialDischarge), ThalwegElev(Other.ThalwegElev),
      UserWork(Other.UserWork), Work(Other.Work), Step(Other.Step), Warnings(Other.Warnings),
      Sink(Other.Sink == &Other.Warnings ? &Warnings : Other.Sink) {}

Workspace& Workspace::operator=(const Workspace& Other) {
    // Self-assignment changes nothing.
    if (this != &Other) {
        Workspace Copy(Other);
        Project = Copy.Project;
        App = Copy.App;
        Form = Copy.Form;
        Props = Copy.Props;
        Rating = Copy.Rating;
        Profiles = Copy.Profiles;
        FlowIndex = Copy.FlowIndex;
        TrialDischarge = Copy.TrialDischarge;
        ThalwegElev = Copy.ThalwegElev;
        UserWork = Copy.UserWork;
        Work = Copy.Work;
        Step = Copy.Step;
        Warnings = Copy.Warnings;
        // Tested against Other, not Copy: Copy.Sink may point to Copy's own log, which is
        // destroyed at the end of this block.
        Sink = Other.Sink == &Other.Warnings ? &Warnings : Other.Sink;
    }
    return *this;
}

} // namespace fluvix
