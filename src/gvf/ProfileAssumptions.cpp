/*
 * Collects, as warning sentences, the assumptions behind the profile just computed for
 * W.FlowIndex. ProfileAssumptions compares normal, critical and tailwater depths with each other,
 * with the rating table and with the section's points, then examines the step curve and the jump.
 * It must run while W.Work and W.Step still hold that flow's results. The jump check recomputes
 * W.Props and the energy terms of W.Step, which is why the workspace is not const.
 */
#include "gvf/ProfileAssumptions.h"

#include "gvf/DrawnJump.h"
#include "model/Messages.h"
#include "model/Units.h"
#include "model/Workspace.h"

#include <algorithm>

namespace fluvix {
namespace {

// A level typed at a limit is not above it: an elevation less its datum
// carries a rounding of some 1e-15 m.
constexpr double LevelTolerance = 1e-9;

// "1.234 m": a depth or length in the project's unit, three decimals.
std::string LengthText(const Workspace& W, double Value) {
    return LengthText(Value, W.WarningUnits, 3);
}

// For any other label CurveFoldsBack answers false without looking at the step table.
bool IsCurve(const std::string& Label) {
    return Label == "M1" || Label == "M2" || Label == "S1 - Jump - S2";
}

// The deepest water of the flow: its normal and critical depth and every
// point of its profile.
double DeepestWater(const ProfileWork& Work) {
    double Deepest = std::max(Work.Yn, Work.Yc);
    for (int P = 1; P <= Work.WorkCount; ++P) {
        Deepest = std::max(Deepest, Work.WorkDepth[P]);
    }
    return Deepest;
}

void UserSectionAssumptions(const Workspace& W, const std::string& Flow,
                            std::vector<std::string>& Out) {
    const ProjectData& Project = W.Project;
    if (Project.Shape != ChannelShape::UserDefined || Project.PointCount < 2) {
        return;
    }
    const double Lowest = LowestElevation(Project);
    const double Deepest = DeepestWater(W.Work);
    const double Surface = Deepest + Lowest;
    // Depths are raised by the lowest elevation to compare them with the points. With lowest 100,
    // deepest water 3.2 and end points at 103 and 104, the surface at 103.2 is above the first
    // point only.
    const bool First = Surface > Project.Elevation[1] + LevelTolerance;
    const bool Last = Surface > Project.Elevation[Project.PointCount] + LevelTolerance;
    if (First || Last) {
        const char* Which = First && Last ? Msg::AboveBothPoints
                            : First       ? Msg::AboveFirstPoint
                                          : Msg::AboveLastPoint;
        Out.push_back(Flow + Msg::AboveEndPointStart + LengthText(W, Deepest) +
                      Msg::AboveEndPointMiddle + Which + Msg::AboveEndPointEnd);
    }
    // Points are numbered from 1, so the range starts at Elevation[1]. An inner point may be
    // higher than both ends, so this warning can stay away when the one above is given.
    const double Highest =
        *std::max_element(&Project.Elevation[1], &Project.Elevation[1] + Project.PointCount);
    if (W.Work.Yn + Lowest > Highest + LevelTolerance) {
        Out.push_back(Flow + Msg::NormalAboveSectionStart + LengthText(W, W.Work.Yn) +
                      Msg::NormalAboveSectionMiddle + LengthText(W, Highest - Lowest) +
                      Msg::NormalAboveSectionEnd);
    }
}

} // namespace

// Distances have to grow or stay equal from row to row; a single step back counts as a fold.
bool CurveFoldsBack(const Workspace& W) {
    if (!IsCurve(W.Work.Label)) {
        return false;
    }
    const StepTable& T = W.Step.Table;
    for (int I = 2; I <= 20; ++I) {
        if (T.StepDist[I] < T.StepDist[I - 1]) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ProfileAssumptions(Workspace& W) {
    std::vector<std::string> Out;
    const ProfileWork& Work = W.Work;
    const std::string Flow = "Flow " + std::to_string(W.FlowIndex) + ": ";
    const double Tailwater = W.Project.TailwaterElev[W.FlowIndex] - Work.DatumElev;
    const bool Flowing = W.Project.Discharge[W.FlowIndex] > 0;
    // A flow without discharge is left out, and Yn below Yc, the steep case, does not get this
    // warning.
    if (Flowing && Work.Yn >= Work.Yc && Tailwater < Work.Yc) {
        Out.push_back(Flow + Msg::TailwaterBelowCriticalStart + LengthText(W, Tailwater) +
                      Msg::TailwaterBelowCriticalMiddle + LengthText(W, Work.Yc) +
                      Msg::TailwaterBelowCriticalEnd);
    }
    // Rows are numbered from 1, so the last is Rows[RowCount]; an empty table has no limit to
    // compare with.
    if (W.Rating.RowCount >= 1) {
        const double LastRow = W.Rating.Rows[W.Rating.RowCount].Depth;
        const std::string Row = Msg::AboveTableMiddle + LengthText(W, LastRow) + Msg::AboveTableEnd;
        if (Work.Yn > LastRow) {
            Out.push_back(Flow + Msg::NormalAboveTableStart + LengthText(W, Work.Yn) + Row);
        }
        // The tailwater depth is an elevation less its datum and so needs the tolerance; Yn is
        // compared directly.
        if (Tailwater > LastRow + LevelTolerance) {
            Out.push_back(Flow + Msg::TailwaterAboveTableStart + LengthText(W, Tailwater) + Row);
        }
    }
    UserSectionAssumptions(W, Flow, Out);
    if (CurveFoldsBack(W)) {
        // The first two characters name the curve, so "S1 - Jump - S2" is reported as S1.
        Out.push_back(Flow + Msg::CurveFoldsStart + Work.Label.substr(0, 2) + Msg::CurveFoldsEnd);
    }
    if (Work.Label == "S1 - Jump - S2") {
        const DrawnJump Jump = JumpAsDrawn(W);
        const double Loss = JumpEnergyLoss(W, Jump);
        // A negative loss means the drawn jump would gain energy; the sign is turned so that the
        // message shows a positive amount.
        if (Loss < 0) {
            Out.push_back(Flow + Msg::JumpGainsStart + LengthText(W, -Loss) + Msg::JumpGainsMiddle +
                          LengthText(W, Jump.EndDepth) + Msg::JumpGainsEnd);
        }
    }
    return Out;
}

// Carries no "Flow N:" prefix, unlike the sentences of ProfileAssumptions.
std::string UniformDischargeFallsWarning(const Workspace& W, double FromDepth, double ToDepth) {
    return Msg::UniformFallsStart + LengthText(W, FromDepth) + Msg::UniformFallsMiddle +
           LengthText(W, ToDepth) + Msg::UniformFallsEnd;
}

} // namespace fluvix
