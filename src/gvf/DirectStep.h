#pragma once

#include <vector>

namespace fluvix {

struct Workspace;

// Distance/depth rows of a direct-step curve, row 0 at station 0.
struct StepCurve {
    std::vector<double> Dist, Depth;
};

// The direct-step method from Y0 at station 0 towards YEnd in Steps equal
// depth increments, the last landing on YEnd, for Discharge[FlowIndex]:
// Steps + 1 rows.
StepCurve DirectStepCurve(Workspace& W, double Y0, double YEnd, int Steps);

// Direct-step integration over 19 equal depth increments from Y0 at station 0
// towards YEnd: fills rows 1..20 of W.Step.Table.
void DirectStep(Workspace& W, double Y0, double YEnd);

// Depth at distance X by linear interpolation in W.Step.Table.
double StepDepthAt(const Workspace& W, double X);

// Evenly spaced output stations for a curve of length StepDist[20] (which must
// be positive and finite): sets W.Work.WorkCount and WorkSta.
void PickStations(Workspace& W);

} // namespace fluvix
