#include "tables/SummaryDocument.h"

#include "insight/HydraulicSummary.h"
#include "tables/SummaryFormats.h"

#include <algorithm>
#include <functional>

namespace fluvix {
namespace {

using FlowCell = std::function<std::string(const FlowSummary&)>;

struct FlowRow {
    const char* Name;
    FlowCell Cell;
};

std::optional<double> CurveValue(const FlowSummary& F, double CurveCheck::*Member) {
    if (!F.Curve) {
        return std::nullopt;
    }
    return (*F.Curve).*Member;
}

std::optional<double> JumpValue(const FlowSummary& F, std::optional<double> JumpCheck::*Member) {
    if (!F.Jump) {
        return std::nullopt;
    }
    return (*F.Jump).*Member;
}

std::string YesNo(bool Value) {
    return Value ? "yes" : "no";
}

std::string RootsText(const FlowSummary& F) {
    std::string Text;
    for (const CriticalRoot& Root : F.CriticalDepths) {
        Text += Text.empty() ? "" : ", ";
        Text += MetresText(Root.Depth);
        if (Root.Kind == RootKind::Maximum) {
            Text += " (max)";
        }
    }
    return Text;
}

// Marks a flow whose section has more than one true critical depth.
std::string RootsNote(const FlowSummary& F) {
    const auto Minima =
        std::count_if(F.CriticalDepths.begin(), F.CriticalDepths.end(),
                      [](const CriticalRoot& R) { return R.Kind == RootKind::Minimum; });
    if (Minima < 2) {
        return "";
    }
    return std::to_string(F.CriticalDepths.size()) + " critical depths; the solver found " +
           MetresText(F.CriticalDepth) + " m";
}

const std::vector<FlowRow>& FlowRows() {
    static const std::vector<FlowRow> Rows = {
        {"Discharge (cms)", [](const FlowSummary& F) { return DischargeText(F.Discharge); }},
        {"Profile", [](const FlowSummary& F) { return F.ProfileType; }},
        {"Normal depth (m)", [](const FlowSummary& F) { return MetresText(F.NormalDepth); }},
        {"Critical depth (m)", [](const FlowSummary& F) { return MetresText(F.CriticalDepth); }},
        {"Critical depths (m)", RootsText},
        {"Critical depths note", RootsNote},
        {"Critical slope", [](const FlowSummary& F) { return SlopeText(F.CriticalSlope); }},
        {"Velocity at yn (m/s)",
         [](const FlowSummary& F) { return VelocityText(F.AtNormalDepth.Velocity); }},
        {"Froude at yn", [](const FlowSummary& F) { return RatioText(F.AtNormalDepth.Froude); }},
        {"Alpha at yn", [](const FlowSummary& F) { return RatioText(F.AtNormalDepth.Alpha); }},
        {"Hydraulic radius at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.HydRadius); }},
        {"Hydraulic depth at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.HydDepth); }},
        {"Specific energy at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.SpecificEnergy); }},
        {"Shear stress at yn (Pa)",
         [](const FlowSummary& F) { return ShearText(F.AtNormalDepth.ShearStress); }},
        {"Velocity at yc (m/s)",
         [](const FlowSummary& F) { return VelocityText(F.AtCriticalDepth.Velocity); }},
        {"Specific energy at yc (m)",
         [](const FlowSummary& F) { return MetresText(F.AtCriticalDepth.SpecificEnergy); }},
        {"Curve length (m)",
         [](const FlowSummary& F) { return MetresText(CurveValue(F, &CurveCheck::Length)); }},
        {"2,000-step length (m)",
         [](const FlowSummary& F) {
             return MetresText(CurveValue(F, &CurveCheck::ReferenceLength));
         }},
        {"Curve length error",
         [](const FlowSummary& F) {
             return PercentText(CurveValue(F, &CurveCheck::RelativeError));
         }},
        {"Jump in the profile",
         [](const FlowSummary& F) { return F.Jump ? YesNo(F.Jump->ProgramJump) : ""; }},
        {"Sequent depth (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::SequentDepth)); }},
        {"Jump station (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::UpstreamSta)); }},
        {"Jump length (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::Length)); }},
        {"Depth below the jump (m)",
         [](const FlowSummary& F) {
             return MetresText(JumpValue(F, &JumpCheck::DownstreamDepth));
         }},
        {"Jump energy loss (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::EnergyLoss)); }},
    };
    return Rows;
}

SummaryTable FlowTable(const HydraulicSummary& S) {
    SummaryTable Table;
    std::vector<std::string> Heading = {"Flow"};
    for (const FlowSummary& F : S.Flows) {
        Heading.push_back(std::to_string(F.Flow));
    }
    Table.Rows.push_back(std::move(Heading));
    for (const FlowRow& Row : FlowRows()) {
        std::vector<std::string> Cells = {Row.Name};
        for (const FlowSummary& F : S.Flows) {
            Cells.push_back(Row.Cell(F));
        }
        Table.Rows.push_back(std::move(Cells));
    }
    return Table;
}

SummaryTable RatingRowTable(const HydraulicSummary& S) {
    SummaryTable Table;
    Table.HeadingRows = 2;
    Table.Rows.push_back({"Depth", "Hydraulic radius", "Hydraulic depth", "Velocity", "Alpha",
                          "Froude", "Specific energy", "Conveyance"});
    Table.Rows.push_back({"(m)", "(m)", "(m)", "(m/s)", "", "", "(m)", "(cms)"});
    for (const RatingRowSummary& R : S.RatingRows) {
        Table.Rows.push_back({MetresText(R.Depth), MetresText(R.HydRadius), MetresText(R.HydDepth),
                              VelocityText(R.Velocity), RatioText(R.Alpha), RatioText(R.Froude),
                              MetresText(R.SpecificEnergy), DischargeText(R.Conveyance)});
    }
    return Table;
}

std::string RatingWarning(const RatingCheck& C) {
    const std::string Span =
        " from " + MetresText(C.FromDepth) + " m to " + MetresText(C.ToDepth) + " m: ";
    if (C.Kind == RatingCheckKind::DischargeFalls) {
        return "The discharge falls" + Span +
               "the rating curve loops back where the water spreads over the bank.";
    }
    return "The conveyance falls" + Span +
           "the wetted perimeter grows faster than the area where the water spreads over the "
           "bank.";
}

} // namespace

SummaryDocument BuildSummaryDocument(const HydraulicSummary& Summary) {
    SummaryDocument Doc;
    for (const RatingCheck& C : Summary.RatingChecks) {
        Doc.Warnings.push_back(RatingWarning(C));
    }
    Doc.Flows = FlowTable(Summary);
    Doc.Rating = RatingRowTable(Summary);
    return Doc;
}

} // namespace fluvix
