/*
 * Names the flow curve a control depth starts on and sets the direction and end depth of its
 * computation. TypeOf picks the curve from the three depths, and the rule table supplies the rest.
 */
#include "watersurface/ProfileClass.h"

namespace fluvix {
namespace {

struct CurveRule {
    CurveType Type;
    const char* Name;
    bool Upstream;
    bool TowardsNormal; // ends near normal depth rather than critical depth
    double EndFactor;
};

// The rows must stand in the order of CurveType, whose value is the index in ClassifyCurve.
constexpr CurveRule Rules[] = {
    {CurveType::M1, "M1", true, true, 1.001},  {CurveType::M2, "M2", true, true, 0.999},
    {CurveType::M3, "M3", false, false, 0.99}, {CurveType::S1, "S1", true, false, 1.01},
    {CurveType::S2, "S2", false, true, 1.001}, {CurveType::S3, "S3", false, true, 0.999},
};

CurveType TypeOf(double Yn, double Yc, double Y0) {
    if (Yn >= Yc) {
        return Y0 > Yn ? CurveType::M1 : Y0 >= Yc ? CurveType::M2 : CurveType::M3;
    }
    return Y0 > Yc ? CurveType::S1 : Y0 >= Yn ? CurveType::S2 : CurveType::S3;
}

} // namespace

CurveClass ClassifyCurve(double Yn, double Yc, double Y0) {
    const CurveRule& Rule = Rules[static_cast<int>(TypeOf(Yn, Yc, Y0))];
    return {Rule.Type, Rule.Name, Rule.Upstream, Rule.EndFactor * (Rule.TowardsNormal ? Yn : Yc)};
}

// With Yn 1.5 and Yc 1, a control at 1.5005 is on M1, but that curve ends at 1.5015, so nothing is
// left to run.
bool CurveHasLength(const CurveClass& Curve, double Y0) {
    switch (Curve.Type) {
    case CurveType::M1:
    case CurveType::S1:
    case CurveType::S2:
        return Y0 > Curve.EndDepth;
    case CurveType::M2:
    case CurveType::M3:
    case CurveType::S3:
        return Y0 < Curve.EndDepth;
    }
    return false;
}

} // namespace fluvix
