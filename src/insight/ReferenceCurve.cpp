/*
 * Looks up a depth by scanning the curve back from its end and interpolating linearly; the curve
 * needs at least one row.
 */
#include "insight/ReferenceCurve.h"

namespace fluvix {

double CurveDepthAt(const StepCurve& Curve, double X) {
    std::size_t N = Curve.Dist.size() - 1;
    while (N > 0 && !(X >= Curve.Dist[N])) {
        --N;
    }
    if (N + 1 == Curve.Dist.size()) {
        return Curve.Depth[N];
    }
    const double Run = Curve.Dist[N + 1] - Curve.Dist[N];
    // Guards the division below when two rows share a distance.
    if (Run == 0) {
        return Curve.Depth[N];
    }
    return Curve.Depth[N] + (Curve.Depth[N + 1] - Curve.Depth[N]) / Run * (X - Curve.Dist[N]);
}

} // namespace fluvix
