#pragma once

#include <string>

namespace fluvix {

// The six gradually varied flow curves of a positive slope.
enum class CurveType { M1, M2, M3, S1, S2, S3 };

// A curve's name ("M1" … "S3"), whether it is computed upstream from a
// downstream control (M1, M2, S1) or downstream from an upstream one, and the
// depth it ends at: within 0.1 % of normal depth or 1 % of critical depth.
struct CurveClass {
    CurveType Type = CurveType::M1;
    const char* Name = "M1";
    bool Upstream = true;
    double EndDepth = 0;
};

// The curve a control depth Y0 starts on. A slope with Yn >= Yc counts as
// mild, as in the profile computation; a control at critical depth starts an
// M2 or an S2 curve.
CurveClass ClassifyCurve(double Yn, double Yc, double Y0);

// True when the curve runs from Y0 towards its end depth, false when the
// control already lies between normal or critical depth and the end depth.
bool CurveHasLength(const CurveClass& Curve, double Y0);

} // namespace fluvix
