#include "hydraulics/DepthTable.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

namespace fluvix {
namespace {

void StoreGeometry(RatingRow& Row, double Depth, const SectionProps& S) {
    Row.Depth = Depth;
    Row.MainArea = S.MainArea;
    Row.MainPerim = S.MainPerim;
    Row.MainTop = S.MainTop;
    Row.RightArea = S.RightArea;
    Row.RightPerim = S.RightPerim;
    Row.RightTop = S.RightTop;
    Row.LeftArea = S.LeftArea;
    Row.LeftPerim = S.LeftPerim;
    Row.LeftTop = S.LeftTop;
}

} // namespace

void BuildDepthTable(Workspace& W, double MaxDepth, double DepthInc) {
    ProjectData& P = W.Project;
    RatingTable& T = W.Rating;
    T.DepthTableError = 0;
    P.MaxDepth = MaxDepth;
    P.DepthInc = DepthInc;
    if (P.MaxDepth <= 0) {
        P.MaxDepth = 1;
    }
    if (P.DepthInc <= 0) {
        P.DepthInc = P.MaxDepth / 100;
    }
    if (P.MaxDepth / P.DepthInc > 100) {
        P.DepthInc = P.MaxDepth / 100;
    }

    int K = 1;
    // The stepping never passes 101 rows; the bound only guards the capacity.
    for (; K < MaxRatingRows; ++K) {
        const double D = (K - 1) * P.DepthInc;
        if (D > P.MaxDepth) {
            break;
        }
        double Copy = D;
        if (!ComputeSectionProps(W, Copy)) {
            T.DepthTableError = 1;
            return;
        }
        StoreGeometry(T.Rows[K], D, W.Props);
    }
    if (T.Rows[K - 1].Depth == P.MaxDepth) {
        T.RowCount = static_cast<std::int16_t>(K - 1);
        return;
    }
    double Copy = P.MaxDepth;
    if (!ComputeSectionProps(W, Copy)) {
        T.DepthTableError = 1;
        return;
    }
    StoreGeometry(T.Rows[K], P.MaxDepth, W.Props);
    T.RowCount = static_cast<std::int16_t>(K);
}

void ComputeRating(Workspace& W) {
    const ProjectData& P = W.Project;
    const bool UserDefined = P.Shape == ChannelShape::UserDefined;
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        RatingRow& R = W.Rating.Rows[I];
        // The depth test can pass where the geometry rounds an overbank's depth
        // to nothing (a depth a hair above a bank height); no area carries no flow.
        const bool LeftWet =
            (UserDefined || (P.LeftWidth > 0 && R.Depth > P.LeftElev - P.MainElev)) &&
            R.LeftArea > 0;
        const bool RightWet =
            (UserDefined || (P.RightWidth > 0 && R.Depth > P.RightElev - P.MainElev)) &&
            R.RightArea > 0;
        const bool MainWet = (UserDefined || R.Depth > 0) && R.MainArea > 0;
        R.LeftVel = LeftWet ? SubsectionVelocity(P.RoughType, P.ChannelSlope, R.LeftArea,
                                                 R.LeftPerim, P.LeftRough)
                            : 0;
        R.LeftQ = LeftWet ? R.LeftArea * R.LeftVel : 0;
        R.RightVel = RightWet ? SubsectionVelocity(P.RoughType, P.ChannelSlope, R.RightArea,
                                                   R.RightPerim, P.RightRough)
                              : 0;
        R.RightQ = RightWet ? R.RightArea * R.RightVel : 0;
        R.MainVel = MainWet ? SubsectionVelocity(P.RoughType, P.ChannelSlope, R.MainArea,
                                                 R.MainPerim, P.MainRough)
                            : 0;
        R.MainQ = MainWet ? R.MainArea * R.MainVel : 0;
        R.TotalQ = (R.LeftQ + R.RightQ) + R.MainQ;
    }
}

} // namespace fluvix
