/*
 * Turns a mode number and a flow count into a complete set of flags and hands that set to the
 * window in one call.
 */
#include "shell/ViewMode.h"

#include "model/Workspace.h"
#include "shell/ShellWindows.h"

namespace fluvix {

ViewModeLayout ViewModeFor(int Mode, int FlowCount) {
    // Any mode other than 1 gives the input layout.
    const bool Results = Mode == 1;
    // Flags start false, so the gaps and the two picture holders stay hidden without being named
    // below.
    ViewModeLayout L;
    L.ButtonShown[NewButton] = !Results;
    L.ButtonShown[OpenButton] = !Results;
    L.ButtonShown[SaveButton] = !Results;
    L.ButtonShown[RunButton] = true;
    L.ButtonShown[RatingTableButton] = Results;
    L.ButtonShown[RatingPlotButton] = Results;
    // Mode 1 with a FlowCount of 0 shows the rating buttons but not this pair.
    L.ButtonShown[ProfileTableButton] = Results && FlowCount > 0;
    L.ButtonShown[ProfilePlotButton] = Results && FlowCount > 0;
    L.ButtonShown[SummaryButton] = Results;
    L.ButtonShown[CopyButton] = Results;
    L.ButtonShown[PrintButton] = Results;
    L.RunShowsBack = Results;
    L.FileMenu = !Results;
    L.CalcRes = !Results;
    L.BackInpt = Results;
    L.ViewMenu = Results;
    L.CopyAndPrint = Results;
    return L;
}

void SetViewMode(const Workspace& W, ShellWindows& Windows, int Mode) {
    Windows.ApplyViewMode(ViewModeFor(Mode, W.Project.FlowCount));
}

} // namespace fluvix
