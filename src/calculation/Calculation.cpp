#include "calculation/Calculation.h"

#include "calculation/CalcInputCheck.h"
#include "calculation/FormDepthTable.h"
#include "gvf/ProfileDriver.h"
#include "hydraulics/DepthTable.h"
#include "model/Messages.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

bool RowFinite(const RatingRow& R) {
    const double Values[] = {R.Depth,      R.MainArea, R.MainPerim, R.MainTop,   R.RightArea,
                             R.RightPerim, R.RightTop, R.LeftArea,  R.LeftPerim, R.LeftTop,
                             R.LeftVel,    R.MainVel,  R.RightVel,  R.LeftQ,     R.MainQ,
                             R.RightQ,     R.TotalQ};
    for (double V : Values) {
        if (!std::isfinite(V)) {
            return false;
        }
    }
    return true;
}

bool ResultsFinite(const Workspace& W) {
    const ProjectData& P = W.Project;
    if (!std::isfinite(DatumElev(P)) || !std::isfinite(P.MaxDepth) || !std::isfinite(P.DepthInc) ||
        !std::isfinite(P.ChannelSlope)) {
        return false;
    }
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        if (!RowFinite(W.Rating.Rows[I])) {
            return false;
        }
    }
    const ProfileSet& S = W.Profiles;
    for (int F = 1; F <= P.FlowCount; ++F) {
        if (!std::isfinite(P.Discharge[F]) || !std::isfinite(P.TailwaterElev[F]) ||
            !std::isfinite(S.NormalDepth[F]) || !std::isfinite(S.CriticalDepth[F])) {
            return false;
        }
        for (int Pt = 1; Pt <= S.ProfilePoints[F]; ++Pt) {
            if (!std::isfinite(S.ProfileSta(Pt, F)) || !std::isfinite(S.ProfileWSElev(Pt, F))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

CalcOutcome CalculateResults(Workspace& W) {
    ReadProjectForm(W.Form, W.Project, W.App);
    if (W.App.InputError != 0) {
        return CalcOutcome::Failure(CalcFailureKind::Input, W.App.ErrorMessage);
    }
    if (const auto Problem = CheckCalcInputs(W.Project)) {
        return CalcOutcome::Failure(CalcFailureKind::Input, *Problem);
    }
    W.App.ResultsMode = 1;
    // The depth table reads the project form, which the calculation has closed:
    // reading it loads it afresh from the project.
    FillProjectForm(W.Project, W.Form);
    BuildDepthTableFromForm(W);
    if (W.Rating.DepthTableError != 0) {
        W.App.ResultsMode = 0;
        return CalcOutcome::Failure(CalcFailureKind::Calculation, Msg::DepthTableFailed);
    }
    ComputeRating(W);
    W.App.ProfilesComputed = 0;
    W.App.PlotFlow = 1;
    W.App.RatTabOpen = 1;
    W.App.CurrentView = 1;
    return CalcOutcome::Success();
}

void PrepareRatingTableRows(Workspace& W) {
    if (W.Rating.RowCount < 1) {
        return;
    }
    RatingRow& R = W.Rating.Rows[1];
    R.Depth = 0;
    R.MainArea = R.MainPerim = R.MainTop = 0;
    R.RightArea = R.RightPerim = R.RightTop = 0;
    R.LeftArea = R.LeftPerim = R.LeftTop = 0;
}

CalcOutcome EnsureProfiles(Workspace& W) {
    if (W.App.ProfilesComputed == 1) {
        return CalcOutcome::Success();
    }
    for (int F = 1; F <= W.Project.FlowCount; ++F) {
        W.FlowIndex = static_cast<std::int16_t>(F);
        const std::string Error = ComputeProfile(W);
        if (!Error.empty()) {
            return CalcOutcome::Failure(CalcFailureKind::Calculation, Error);
        }
        StoreProfile(W);
    }
    W.App.ProfilesComputed = 1;
    return CalcOutcome::Success();
}

CalcOutcome RunBatchCalculation(Workspace& W) {
    FillProjectForm(W.Project, W.Form);
    CalcOutcome Outcome = CalculateResults(W);
    if (!Outcome.Ok) {
        return Outcome;
    }
    PrepareRatingTableRows(W);
    Outcome = EnsureProfiles(W);
    if (!Outcome.Ok) {
        return Outcome;
    }
    if (!ResultsFinite(W)) {
        return CalcOutcome::Failure(CalcFailureKind::Calculation, Msg::NotFinite);
    }
    return Outcome;
}

} // namespace fluvix
