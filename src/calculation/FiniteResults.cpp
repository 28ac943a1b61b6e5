#include "calculation/FiniteResults.h"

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

} // namespace

bool RatingFinite(const Workspace& W) {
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
    return true;
}

bool ProfilesFinite(const Workspace& W) {
    const ProjectData& P = W.Project;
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

} // namespace fluvix
