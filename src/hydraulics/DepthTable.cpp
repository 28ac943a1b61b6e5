/*
 * Builds the depth table of a section and rates it. The row depths are settled first, in the units
 * the user typed; each is then converted to SI and the section's geometry at that depth is stored
 * in W.Rating. A separate pass turns the stored areas and perimeters into velocities and
 * discharges, so it must run after the table is built, and again when roughness or slope changes.
 */
#include "hydraulics/DepthTable.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

namespace fluvix {
namespace {

// Fills the geometry columns only; the row's velocities and discharges keep their former values
// until ComputeRating runs.
void StoreGeometry(RatingRow& Row, double Depth, const SectionProps& Props) {
    Row.Depth = Depth;
    Row.MainArea = Props.MainArea;
    Row.MainPerim = Props.MainPerim;
    Row.MainTop = Props.MainTop;
    Row.RightArea = Props.RightArea;
    Row.RightPerim = Props.RightPerim;
    Row.RightTop = Props.RightTop;
    Row.LeftArea = Props.LeftArea;
    Row.LeftPerim = Props.LeftPerim;
    Row.LeftTop = Props.LeftTop;
}

} // namespace

DepthRows DecideDepthRows(double MaxDepth, double DepthInc) {
    DepthRows Rows{MaxDepth, DepthInc};
    if (Rows.MaxDepth <= 0) {
        Rows.MaxDepth = 1;
    }
    if (Rows.DepthInc <= 0) {
        Rows.DepthInc = Rows.MaxDepth / 100;
    }
    // Too fine a step is coarsened, not refused: a depth of 5 with a step of 0.01 would take 500
    // steps, so the step becomes 0.05.
    if (Rows.MaxDepth / Rows.DepthInc > 100) {
        Rows.DepthInc = Rows.MaxDepth / 100;
    }
    int K = 1;
    // The stepping never passes 101 rows; the bound only guards the capacity.
    while (K < MaxRatingRows && !((K - 1) * Rows.DepthInc > Rows.MaxDepth)) {
        ++K;
    }
    Rows.Stepped = static_cast<std::int16_t>(K - 1);
    // With depth 1 and step 0.25 the fifth row lands on 1 and Count stays 5; with step 0.3 the
    // fourth row stops at 0.9, so Count is 5 to make room for one more.
    const bool HitMax = (Rows.Stepped - 1) * Rows.DepthInc == Rows.MaxDepth;
    Rows.Count = static_cast<std::int16_t>(HitMax ? Rows.Stepped : Rows.Stepped + 1);
    return Rows;
}

DepthRows BuildDepthTable(Workspace& W, double MaxDepth, double DepthInc, UnitSystem Typed) {
    RatingTable& Rating = W.Rating;
    Rating.DepthTableError = 0;
    const DepthRows Rows = DecideDepthRows(MaxDepth, DepthInc);
    W.Project.MaxDepth = ToSI(Quantity::Length, Rows.MaxDepth, Typed);
    W.Project.DepthInc = ToSI(Quantity::Length, Rows.DepthInc, Typed);
    for (int K = 1; K <= Rows.Count; ++K) {
        const double D = ToSI(Quantity::Length, Rows.Depth(K), Typed);
        // ComputeSectionProps takes the depth by reference and may adjust it; the copy keeps the
        // row at the depth that was asked for.
        double Copy = D;
        if (!ComputeSectionProps(W, Copy)) {
            // RowCount keeps its former value here although earlier rows are already overwritten,
            // so callers must check DepthTableError first.
            Rating.DepthTableError = 1;
            return Rows;
        }
        StoreGeometry(Rating.Rows[K], D, W.Props);
    }
    Rating.RowCount = Rows.Count;
    return Rows;
}

void ComputeRating(Workspace& W) {
    const ProjectData& Project = W.Project;
    const bool UserDefined = Project.Shape == ChannelShape::UserDefined;
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        RatingRow& R = W.Rating.Rows[I];
        // The depth test can pass where the geometry rounds an overbank's depth
        // to nothing (a depth a hair above a bank height); no area carries no flow.
        const bool LeftWet = (UserDefined || (Project.LeftWidth > 0 &&
                                              R.Depth > Project.LeftElev - Project.MainElev)) &&
                             R.LeftArea > 0;
        // With a bank 2 m above the main channel's bottom, a depth of 1.5 m leaves this side dry
        // and its velocity and discharge 0.
        const bool RightWet = (UserDefined || (Project.RightWidth > 0 &&
                                               R.Depth > Project.RightElev - Project.MainElev)) &&
                              R.RightArea > 0;
        const bool MainWet = (UserDefined || R.Depth > 0) && R.MainArea > 0;
        R.LeftVel = LeftWet ? SubsectionVelocity(Project.RoughType, Project.ChannelSlope,
                                                 R.LeftArea, R.LeftPerim, Project.LeftRough)
                            : 0;
        R.LeftQ = LeftWet ? R.LeftArea * R.LeftVel : 0;
        R.RightVel = RightWet ? SubsectionVelocity(Project.RoughType, Project.ChannelSlope,
                                                   R.RightArea, R.RightPerim, Project.RightRough)
                              : 0;
        R.RightQ = RightWet ? R.RightArea * R.RightVel : 0;
        R.MainVel = MainWet ? SubsectionVelocity(Project.RoughType, Project.ChannelSlope,
                                                 R.MainArea, R.MainPerim, Project.MainRough)
                            : 0;
        R.MainQ = MainWet ? R.MainArea * R.MainVel : 0;
        R.TotalQ = (R.LeftQ + R.RightQ) + R.MainQ;
    }
}

} // namespace fluvix
