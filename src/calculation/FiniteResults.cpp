/*
 * Tests results for NaN and infinity before they are shown, stopping at the first bad value. One
 * function covers the rating table and the project numbers behind it, the other the flows and
 * their profiles.
 */
#include "calculation/FiniteResults.h"

#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

// The columns are listed by hand, so a column added to RatingRow goes unchecked until it is added
// here.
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
    const ProjectData& Project = W.Project;
    if (!std::isfinite(DatumElev(Project)) || !std::isfinite(Project.MaxDepth) ||
        !std::isfinite(Project.DepthInc) || !std::isfinite(Project.ChannelSlope)) {
        return false;
    }
    // Rows past RowCount are not looked at; with no rows the project's numbers alone decide.
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        if (!RowFinite(W.Rating.Rows[I])) {
            return false;
        }
    }
    return true;
}

bool ProfilesFinite(const Workspace& W) {
    const ProjectData& Project = W.Project;
    const ProfileSet& Profiles = W.Profiles;
    for (int F = 1; F <= Project.FlowCount; ++F) {
        if (!std::isfinite(Project.Discharge[F]) || !std::isfinite(Project.TailwaterElev[F]) ||
            !std::isfinite(Profiles.NormalDepth[F]) || !std::isfinite(Profiles.CriticalDepth[F])) {
            return false;
        }
        // A flow without profile points skips this loop, but its discharge, tailwater and depths
        // have been checked above.
        for (int Pt = 1; Pt <= Profiles.ProfilePoints[F]; ++Pt) {
            if (!std::isfinite(Profiles.ProfileSta(Pt, F)) ||
                !std::isfinite(Profiles.ProfileWSElev(Pt, F))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace fluvix
