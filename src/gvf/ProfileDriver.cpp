#include "gvf/ProfileDriver.h"

#include "gvf/DirectStep.h"
#include "gvf/FlowEnergy.h"
#include "gvf/HydraulicJump.h"
#include "hydraulics/DepthSolvers.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Messages.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr double MildNormalLength = 100;
constexpr double SteepNormalLength = 20;
constexpr double JumpTailLength = 20;
// Beyond this length (m) the station spacing of a curve is no longer exact in
// doubles and could ask for more points than a profile holds.
constexpr double MaxCurveLength = 1e12;

void AddPoint(ProfileWork& Work, double Station, double Depth) {
    ++Work.WorkCount;
    Work.WorkSta[Work.WorkCount] = Station;
    Work.WorkDepth[Work.WorkCount] = Depth;
}

// Two points at normal depth: the profile of uniform flow for the slope class.
void UniformProfile(ProfileWork& Work) {
    const bool Mild = Work.Yn >= Work.Yc;
    Work.Label = Mild ? "Mild - Normal" : "Steep - Normal";
    Work.WorkCount = 0;
    AddPoint(Work, 0, Work.Yn);
    AddPoint(Work, Mild ? MildNormalLength : SteepNormalLength, Work.Yn);
}

bool CurveLengthUsable(const Workspace& W) {
    const double L = W.Step.Table.StepDist[20];
    return L > 0 && L <= MaxCurveLength;
}

// The points of an M1 or M2 curve from the tailwater depth to YEnd.
void GradualCurve(Workspace& W, const char* Label, double YEnd) {
    ProfileWork& Work = W.Work;
    DirectStep(W, Work.TailwaterDepth, YEnd);
    if (!CurveLengthUsable(W)) {
        // A curve of no length upstream (possible in a compound section) cannot be placed.
        UniformProfile(Work);
        return;
    }
    Work.Label = Label;
    PickStations(W);
    Work.WorkDepth[1] = Work.TailwaterDepth;
    for (int P = 2; P <= Work.WorkCount - 1; ++P) {
        Work.WorkDepth[P] = StepDepthAt(W, Work.WorkSta[P]);
    }
    Work.WorkDepth[Work.WorkCount] = YEnd;
}

void MildRule(Workspace& W) {
    ProfileWork& Work = W.Work;
    if (Work.TailwaterDepth < Work.Yc) {
        Work.TailwaterDepth = Work.Yc;
    }
    const double Yt = Work.TailwaterDepth;
    if (Yt > 1.01 * Work.Yn) {
        GradualCurve(W, "M1", 1.01 * Work.Yn);
    } else if (Yt >= 0.99 * Work.Yn) {
        UniformProfile(Work);
    } else {
        GradualCurve(W, "M2", 0.99 * Work.Yn);
    }
}

// The points of an S1 curve, the jump and normal depth upstream of it.
std::string JumpProfile(Workspace& W) {
    ProfileWork& Work = W.Work;
    const double Yt = Work.TailwaterDepth, Yn = Work.Yn;
    DirectStep(W, Yt, 1.01 * Work.Yc);
    if (!CurveLengthUsable(W)) {
        UniformProfile(Work);
        return {};
    }
    if (!FindJump(W, Yn)) {
        return Msg::JumpSearchTooLong + std::to_string(W.FlowIndex);
    }
    Work.Label = "S1 - Jump - S2";
    Work.WorkCount = 0;
    const double JumpSta = W.Step.JumpSta;
    if (JumpSta < 0) {
        // No station of the curve holds the jump: it stands at the tailwater itself.
        const double Length = 6 * (Yt - Yn);
        AddPoint(Work, 0, Yt);
        AddPoint(Work, Length, Yn);
        AddPoint(Work, Length + JumpTailLength, Yn);
        return {};
    }
    const double JumpLength = W.Step.JumpLength;
    const double D = JumpSta - JumpLength;
    if (D > 0) {
        AddPoint(Work, 0, Yt);
        const double S = std::floor(D / 20) + 1;
        for (int K = 1; K <= 10; ++K) {
            if (S * K >= D) {
                break;
            }
            AddPoint(Work, S * K, StepDepthAt(W, S * K));
        }
        AddPoint(Work, D, StepDepthAt(W, D));
    } else {
        AddPoint(Work, 0, Yn + (Yt - Yn) / JumpLength * JumpSta);
    }
    AddPoint(Work, JumpSta, Yn);
    AddPoint(Work, JumpSta + JumpTailLength, Yn);
    return {};
}

std::string SteepRule(Workspace& W) {
    ProfileWork& Work = W.Work;
    if (!TailwaterHoldsJump(W, Work.TailwaterDepth, Work.Yn, Work.Yc)) {
        UniformProfile(Work);
        return {};
    }
    return JumpProfile(W);
}

// Stations that do not increase, or a number that is not finite, cannot be shown.
bool PointsSound(const ProfileWork& Work) {
    for (int P = 1; P <= Work.WorkCount; ++P) {
        if (!std::isfinite(Work.WorkSta[P]) || !std::isfinite(Work.WorkDepth[P])) {
            return false;
        }
        if (P > 1 && Work.WorkSta[P] < Work.WorkSta[P - 1]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string ComputeProfile(Workspace& W) {
    ProfileWork& Work = W.Work;
    const std::string Flow = std::to_string(W.FlowIndex);
    const DepthResult Normal = SolveNormalDepth(W);
    if (!Normal.Found) {
        return Msg::NormalDepthNotFound + Flow;
    }
    const DepthResult Critical = SolveCriticalDepth(W);
    if (!Critical.Found) {
        return Msg::CriticalDepthNotFound + Flow;
    }
    Work.Yn = Normal.Depth;
    Work.Yc = Critical.Depth;
    Work.DatumElev = DatumElev(W.Project);
    Work.TailwaterDepth = W.Project.TailwaterElev[W.FlowIndex] - Work.DatumElev;

    // Without flow there is no curve to integrate: the energy terms divide by Q.
    if (!(W.Project.Discharge[W.FlowIndex] > 0)) {
        UniformProfile(Work);
        return {};
    }
    std::string Error;
    if (Work.Yn < Work.Yc) {
        Error = SteepRule(W);
    } else {
        MildRule(W);
    }
    if (Error.empty() && !PointsSound(Work)) {
        UniformProfile(Work);
    }
    return Error;
}

void StoreProfile(Workspace& W) {
    const ProfileWork& Work = W.Work;
    ProfileSet& Set = W.Profiles;
    const int F = W.FlowIndex;
    Set.ProfileType[F] = Work.Label;
    Set.NormalDepth[F] = Work.Yn;
    Set.CriticalDepth[F] = Work.Yc;
    Set.ProfilePoints[F] = static_cast<std::int16_t>(Work.WorkCount);
    const double Slope = W.Project.ChannelSlope;
    for (int P = 1; P <= Work.WorkCount; ++P) {
        Set.ProfileSta(P, F) = Work.WorkSta[P];
        Set.ProfileWSElev(P, F) = Work.WorkDepth[P] + Work.WorkSta[P] * Slope + Work.DatumElev;
    }
}

} // namespace fluvix
