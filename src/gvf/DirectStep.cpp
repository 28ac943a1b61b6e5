/*
 * Integrates a water surface curve by the direct-step method and turns it into a table and output
 * stations. DirectStepCurve does the stepping, DirectStep copies its rows into W.Step.Table, and
 * StepDepthAt and PickStations read that table, so they need DirectStep to have run. The stepping
 * overwrites W.Props and the energy terms of W.Step, leaving them at the last depth.
 */
#include "gvf/DirectStep.h"

#include "gvf/FlowEnergy.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr int StepCount = 19;
constexpr int TableRows = StepCount + 1;

// Rounds a raw spacing up to a rounder one, never below V: 4 stays 4, 12 gives 15 and 260 gives
// 300.
double StationSpacing(double V) {
    struct Band {
        double UpTo, Spacing;
    };
    static constexpr Band Bands[] = {{10, 10},   {15, 15},   {20, 20},   {25, 25},
                                     {30, 30},   {40, 40},   {50, 50},   {75, 75},
                                     {100, 100}, {150, 150}, {200, 200}, {250, 250}};
    if (V <= 5) {
        return V;
    }
    for (const Band& B : Bands) {
        if (V <= B.UpTo) {
            return B.Spacing;
        }
    }
    return 100 * (std::floor(V / 100) + 1);
}

} // namespace

StepCurve DirectStepCurve(Workspace& W, double Y0, double YEnd, int Steps) {
    StepCurve Curve;
    Curve.Dist.reserve(Steps + 1);
    Curve.Depth.reserve(Steps + 1);
    const double Slope = W.Project.ChannelSlope;
    double Copy = Y0;
    ComputeSectionProps(W, Copy);
    // FlowEnergy works from W.Props, so the section has to be computed for the same depth just
    // before it.
    FlowEnergy(W);
    double EPrev = Y0 + W.Step.VelocityHead;
    double SfPrev = W.Step.FrictionSlope;
    double X = 0;
    Curve.Dist.push_back(0);
    Curve.Depth.push_back(Y0);
    for (int I = 1; I <= Steps; ++I) {
        // The last step lands on YEnd itself, which the formula may miss by a bit.
        const double Y = I == Steps ? YEnd : Y0 - (Y0 - YEnd) / Steps * I;
        Copy = Y;
        ComputeSectionProps(W, Copy);
        FlowEnergy(W);
        const double E = Y + W.Step.VelocityHead;
        const double Sf = W.Step.FrictionSlope;
        // The distance is the change in specific energy divided by the mean friction slope of both
        // ends less the bed slope.
        X = X + (E - EPrev) / (0.5 * (Sf + SfPrev) - Slope);
        Curve.Dist.push_back(X);
        Curve.Depth.push_back(Y);
        EPrev = E;
        SfPrev = Sf;
    }
    return Curve;
}

void DirectStep(Workspace& W, double Y0, double YEnd) {
    const StepCurve Curve = DirectStepCurve(W, Y0, YEnd, StepCount);
    StepTable& T = W.Step.Table;
    for (int Row = 1; Row <= TableRows; ++Row) {
        T.StepDist[Row] = Curve.Dist[Row - 1];
        T.StepDepth[Row] = Curve.Depth[Row - 1];
    }
}

double StepDepthAt(const Workspace& W, double X) {
    const StepTable& T = W.Step.Table;
    int N = TableRows;
    // Searches down from the last row; an X below every row stops at row 1 and is extrapolated
    // along the first interval.
    while (N > 1 && !(X >= T.StepDist[N])) {
        --N;
    }
    // Row 21 is never written and holds zeros; at X = StepDist[20] the
    // interpolation towards it adds nothing.
    const double Run = T.StepDist[N + 1] - T.StepDist[N];
    if (Run == 0) {
        return T.StepDepth[N];
    }
    return T.StepDepth[N] + (T.StepDepth[N + 1] - T.StepDepth[N]) / Run * (X - T.StepDist[N]);
}

void PickStations(Workspace& W) {
    const double L = W.Step.Table.StepDist[TableRows];
    // For L = 190 the raw spacing is 10 + 1 = 11, rounded up to 15. That gives 12.67 intervals and
    // 14 stations: 0, 15 and so on to 180, then 190. As S exceeds L / 19, Count stays at 20 or
    // less.
    const double S = StationSpacing(std::floor(L / StepCount) + 1);
    const double Intervals = L / S;
    int Count = static_cast<int>(std::floor(Intervals)) + 1;
    if (Intervals != std::floor(Intervals)) {
        ++Count;
    }
    ProfileWork& Work = W.Work;
    Work.WorkCount = Count;
    Work.WorkSta[1] = 0;
    for (int P = 2; P <= Count - 1; ++P) {
        Work.WorkSta[P] = (P - 1) * S;
    }
    Work.WorkSta[Count] = L;
}

} // namespace fluvix
