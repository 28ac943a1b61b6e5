/*
 * Computes the profile of one flow and reports it at evenly spaced stations, or gives the reason
 * it cannot. The request is checked first, then the work is done in SI: normal and critical depth,
 * the control depth, the class of the curve, its integration and the stations. A project in other
 * units is converted on the way in and its profile on the way out. Error texts need no such step,
 * since they are written in the project's units from the start.
 */
#include "watersurface/WaterSurfaceProfile.h"

#include "hydraulics/DepthSolvers.h"
#include "model/Messages.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "watersurface/CurveIntegration.h"
#include "watersurface/ProfileClass.h"

#include <cmath>

namespace fluvix {
namespace {

// A length of the engine (m) as the project shows it, with its unit.
std::string LengthText(double Metres, UnitSystem Units) {
    return LengthText(Metres, Units, 6);
}

// Empty when the request can be computed on Project.
std::string CheckRequest(const ProjectData& Project, const ProfileRequest& Request) {
    // Flow numbers count from 1. This test has to come first, because the flow indexes the
    // Discharge array below.
    if (Request.Flow < 1 || Request.Flow > Project.FlowCount) {
        return Msg::ProfileNoFlow + std::to_string(Request.Flow) + Msg::ProfileNoFlowHas +
               std::to_string(Project.FlowCount) + ")";
    }
    // Written as a negated test so that NaN is refused along with zero, negative and infinite
    // values. A request without a control depth passes here; ProfileInSI takes the depth from the
    // tailwater.
    if (Request.ControlDepth &&
        !(*Request.ControlDepth > 0 && std::isfinite(*Request.ControlDepth))) {
        return Msg::ProfileControlNotPositive;
    }
    if (Request.Length && !(*Request.Length > 0 && std::isfinite(*Request.Length))) {
        return Msg::ProfileLengthNotPositive;
    }
    if (!(Project.ChannelSlope > 0)) {
        return Msg::ProfileNeedsSlope;
    }
    if (!(Project.Discharge[Request.Flow] > 0)) {
        return Msg::ProfileNeedsDischarge + std::to_string(Request.Flow);
    }
    return {};
}

ProfileStation StationAt(Workspace& W, const WaterSurfaceProfile& Profile, double Station,
                         double Depth) {
    const SectionEnergy At = EnergyAt(W, Depth);
    // Station is the distance from the control in either direction, so the bed rises along an
    // upstream curve and falls along a downstream one. At a slope of 0.001, station 500 lies 0.5
    // above the datum upstream and 0.5 below it downstream.
    const double Rise = (Profile.Upstream ? 1 : -1) * W.Project.ChannelSlope * Station;
    const double Bed = DatumElev(W.Project) + Rise;
    ProfileStation S;
    S.Station = Station;
    S.Depth = Depth;
    S.WSElev = Bed + Depth;
    S.Velocity = Profile.Discharge / At.Area;
    S.SpecificEnergy = At.Energy;
    S.FrictionSlope = At.FrictionSlope;
    S.EnergyElev = Bed + At.Energy;
    return S;
}

// The profile of an SI project; Shown is the system the messages name
// lengths in.
ProfileOutcome ProfileInSI(const ProjectData& Project, const ProfileRequest& Request,
                           UnitSystem Shown) {
    ProfileOutcome Outcome;
    // A workspace of its own, since the solvers and EnergyAt write to it; the caller's project
    // stays as it was.
    Workspace W;
    W.Project = Project;
    // Must be set before the depth solvers and the integration, which work on the discharge this
    // index selects. The request check has already held it between 1 and FlowCount.
    W.FlowIndex = static_cast<std::int16_t>(Request.Flow);
    const std::string Flow = std::to_string(Request.Flow);
    const DepthResult Normal = SolveNormalDepth(W);
    if (!Normal.Found) {
        Outcome.Error = Msg::NormalDepthNotFound + Flow;
        return Outcome;
    }
    const DepthResult Critical = SolveCriticalDepth(W);
    if (!Critical.Found) {
        Outcome.Error = Msg::CriticalDepthNotFound + Flow;
        return Outcome;
    }

    WaterSurfaceProfile& Profile = Outcome.Profile;
    Profile.Flow = Request.Flow;
    Profile.Discharge = Project.Discharge[Request.Flow];
    Profile.NormalDepth = Normal.Depth;
    Profile.CriticalDepth = Critical.Depth;
    // A given control depth wins; otherwise a tailwater at 102.5 over a datum of 100 gives 2.5.
    // The result is tested again because a tailwater at or below the datum gives no positive
    // depth, which the request check does not see.
    Profile.ControlDepth =
        Request.ControlDepth.value_or(Project.TailwaterElev[Request.Flow] - DatumElev(Project));
    if (!(Profile.ControlDepth > 0)) {
        Outcome.Error = Msg::ProfileControlNotPositive;
        return Outcome;
    }
    // A closed conduit has a free surface only below its crown, so a control at the crown itself
    // is refused too.
    if (IsClosedConduit(Project.Shape) && Profile.ControlDepth >= CrownDepth(Project)) {
        Outcome.Error = Msg::ProfileControlAtCrown + LengthText(CrownDepth(Project), Shown);
        return Outcome;
    }
    const CurveClass Curve =
        ClassifyCurve(Profile.NormalDepth, Profile.CriticalDepth, Profile.ControlDepth);
    Profile.Type = Curve.Name;
    Profile.Upstream = Curve.Upstream;
    if (!CurveHasLength(Curve, Profile.ControlDepth)) {
        Outcome.Error = Msg::ProfileNoCurveStart + LengthText(Profile.ControlDepth, Shown) +
                        Msg::ProfileNoCurveMiddle + Profile.Type + Msg::ProfileNoCurveEnd +
                        LengthText(Curve.EndDepth, Shown);
        return Outcome;
    }

    CurveIntegration Integration(W, Profile.ControlDepth, Curve.EndDepth, Curve.Upstream);
    // Fold and Unsettled are asked before the length, because after either one the panels cover
    // only part of the curve.
    if (const auto& Fold = Integration.Fold()) {
        Outcome.Error = Msg::CurveFoldsAtStation + LengthText(Fold->Station, Shown) +
                        Msg::CurveFoldsAtDepth + LengthText(Fold->Depth, Shown);
        return Outcome;
    }
    if (Integration.Unsettled()) {
        Outcome.Error = Msg::CurveUnsettled;
        return Outcome;
    }
    Profile.Length = Integration.Length();
    Profile.EndDepth = Curve.EndDepth;
    // A request can only shorten the curve: 800 m of a 1200 m curve ends at the depth found there,
    // while a request for 2000 m keeps all 1200 m and the curve's own end depth.
    if (Request.Length && *Request.Length < Profile.Length) {
        Profile.Length = *Request.Length;
        Profile.EndDepth = Integration.DepthAt(Profile.Length);
    }
    // Both ends are stations, so there is one interval fewer than stations.
    const int Intervals = ProfileStationCount - 1;
    for (int K = 0; K <= Intervals; ++K) {
        const double Station = K * Profile.Length / Intervals;
        // The two ends take their known depths directly, so the first and last station agree
        // exactly with ControlDepth and EndDepth; only those between are searched for.
        const double Depth = K == 0           ? Profile.ControlDepth
                             : K == Intervals ? Profile.EndDepth
                                              : Integration.DepthAt(Station);
        Profile.Stations.push_back(StationAt(W, Profile, Station, Depth));
    }
    return Outcome;
}

// An absent value stays absent, so the defaults for control depth and length still apply after the
// conversion.
std::optional<double> LengthInSI(std::optional<double> Value, UnitSystem Units) {
    return Value ? std::optional(ToSI(Quantity::Length, *Value, Units)) : std::nullopt;
}

// Every value of Profile with Convert(Kind, Value).
template <class Conversion> void ConvertProfile(WaterSurfaceProfile& Profile, Conversion Convert) {
    Profile.Discharge = Convert(Quantity::Discharge, Profile.Discharge);
    for (double* Length : {&Profile.NormalDepth, &Profile.CriticalDepth, &Profile.ControlDepth,
                           &Profile.EndDepth, &Profile.Length}) {
        *Length = Convert(Quantity::Length, *Length);
    }
    // FrictionSlope is left alone because it has no dimension. Energies are heads, so they convert
    // as lengths.
    for (ProfileStation& S : Profile.Stations) {
        for (double* Length : {&S.Station, &S.Depth, &S.WSElev, &S.SpecificEnergy, &S.EnergyElev}) {
            *Length = Convert(Quantity::Length, *Length);
        }
        S.Velocity = Convert(Quantity::Velocity, S.Velocity);
    }
}

} // namespace

ProfileOutcome ComputeWaterSurfaceProfile(const ProjectData& Project,
                                          const ProfileRequest& Request) {
    ProfileOutcome Outcome;
    Outcome.Error = CheckRequest(Project, Request);
    if (!Outcome.Error.empty()) {
        return Outcome;
    }
    const UnitSystem Units = Project.Units;
    if (Units == UnitSystem::SI) {
        return ProfileInSI(Project, Request, Units);
    }
    ProfileRequest InSI = Request;
    InSI.ControlDepth = LengthInSI(Request.ControlDepth, Units);
    InSI.Length = LengthInSI(Request.Length, Units);
    // The engine gets an SI project and request, while Units goes along only for the lengths named
    // in error texts.
    Outcome = ProfileInSI(ProjectInUnits(Project, UnitSystem::SI), InSI, Units);
    ConvertProfile(Outcome.Profile,
                   [Units](Quantity Kind, double Value) { return FromSI(Kind, Value, Units); });
    // Set last, once the values are in these units; ProfileInSI does not set it.
    Outcome.Profile.Units = Units;
    return Outcome;
}

} // namespace fluvix
