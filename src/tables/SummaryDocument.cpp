/*
 * Turns a computed hydraulic summary into display texts: a list of warnings and three tables of
 * formatted cells. BuildSummaryDocument collects the warnings, builds the tables and, as its last
 * step, passes the finished texts through InUnits when the summary is not in SI, so the helpers
 * above it write SI and leave conversion alone. The flow table is driven by a list of rows, each a
 * name and a function that turns one flow into a cell, while the other two tables are laid out
 * directly. Absent values travel as empty optionals down to the format functions, which turn them
 * into empty cells.
 */
#include "tables/SummaryDocument.h"

#include "insight/HydraulicSummary.h"
#include "model/Messages.h"
#include "tables/SummaryFormats.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fluvix {
namespace {

using FlowCell = std::function<std::string(const FlowSummary&)>;

// One row of the flow table: Name fills the first column and Cell is called once per flow for the
// others. Name is a bare pointer, so its text must outlive the row, as the string literals in
// FlowRows do.
struct FlowRow {
    const char* Name;
    FlowCell Cell;
};

// Reads the member that Member points to, or gives nothing when the flow has no curve, so the
// caller's cell comes out empty instead of reading through an absent Curve.
std::optional<double> CurveValue(const FlowSummary& F, double CurveCheck::*Member) {
    if (!F.Curve) {
        return std::nullopt;
    }
    return (*F.Curve).*Member;
}

// The members read here are optional themselves, so an empty result means either that the flow has
// no jump or that its jump lacks this value. The two cases look the same in the table.
std::optional<double> JumpValue(const FlowSummary& F, std::optional<double> JumpCheck::*Member) {
    if (!F.Jump) {
        return std::nullopt;
    }
    return (*F.Jump).*Member;
}

std::string YesNo(bool Value) {
    return Value ? "yes" : "no";
}

// Lists the roots in the order CriticalDepths holds them, marking maxima and discontinuities and
// leaving a minimum plain. A minimum at 0.5, a maximum at 0.8 and a minimum at 1.2 give "0.500,
// 0.800 (max), 1.200".
std::string RootsText(const FlowSummary& F) {
    std::string Text;
    for (const CriticalRoot& Root : F.CriticalDepths) {
        Text += Text.empty() ? "" : ", ";
        Text += MetresText(Root.Depth);
        if (Root.Kind == RootKind::Maximum) {
            Text += " (max)";
        } else if (Root.Kind == RootKind::Discontinuity) {
            Text += " (step)";
        }
    }
    return Text;
}

// Marks a flow whose section has more than one true critical depth.
std::string RootsNote(const FlowSummary& F) {
    // Minima alone decide whether the note appears: one minimum beside a maximum or a step still
    // leaves the cell empty.
    const auto Minima =
        std::count_if(F.CriticalDepths.begin(), F.CriticalDepths.end(),
                      [](const CriticalRoot& R) { return R.Kind == RootKind::Minimum; });
    if (Minima < 2) {
        return "";
    }
    return std::to_string(F.CriticalDepths.size()) + " critical depths; the solver found " +
           MetresText(F.CriticalDepth) + " m";
}

// A circle's discharge between its full and its part-full capacity flows at
// two depths: the normal depth is the lower, and the text says so.
std::string NormalDepthText(const FlowSummary& F) {
    if (!F.UpperNormalDepth) {
        return MetresText(F.NormalDepth);
    }
    // Depths of 1.5 and 1.9 read "1.500, the lower of two; also 1.900 near the crown". The unit is
    // left out because the row's name carries it.
    return MetresText(F.NormalDepth) + ", the lower of two; also " +
           MetresText(*F.UpperNormalDepth) + " near the crown";
}

// The jump's rows come right after the depths, so that a window of the
// default size shows them without scrolling.
const std::vector<FlowRow>& FlowRows() {
    // Built on the first call and shared by the later ones. The order here is the order in the
    // table, and the names state SI units because BuildSummaryDocument converts names and values
    // together afterwards.
    static const std::vector<FlowRow> Rows = {
        {"Discharge (cms)", [](const FlowSummary& F) { return DischargeText(F.Discharge); }},
        {"Profile", [](const FlowSummary& F) { return F.ProfileType; }},
        {"Normal depth (m)", NormalDepthText},
        {"Critical depth (m)", [](const FlowSummary& F) { return MetresText(F.CriticalDepth); }},
        {"Critical depths (m)", RootsText},
        {"Critical depths note", RootsNote},
        {"Critical slope (m/m)", [](const FlowSummary& F) { return SlopeText(F.CriticalSlope); }},
        {"Jump in the profile",
         [](const FlowSummary& F) { return F.Jump ? YesNo(F.Jump->ProgramJump) : ""; }},
        {"Jump type", [](const FlowSummary& F) { return F.Jump ? F.Jump->JumpType : ""; }},
        {"Jump toe at normal depth: station (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::UpstreamSta)); }},
        {"Test depth at the toe (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::TestDepth)); }},
        {"Sequent depth by the momentum balance (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::SequentDepth)); }},
        {"Jump length (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::Length)); }},
        {"Depth where the drawn jump ends (m)",
         [](const FlowSummary& F) {
             return MetresText(JumpValue(F, &JumpCheck::DownstreamDepth));
         }},
        {"Jump energy loss (m)",
         [](const FlowSummary& F) { return MetresText(JumpValue(F, &JumpCheck::EnergyLoss)); }},
        {"Velocity at yn (m/s)",
         [](const FlowSummary& F) { return VelocityText(F.AtNormalDepth.Velocity); }},
        {"Froude at yn, without α",
         [](const FlowSummary& F) { return RatioText(F.AtNormalDepth.Froude); }},
        {"Froude with α at yn",
         [](const FlowSummary& F) {
             // The velocity head with α is α·V²/2g, so α enters the Froude number as its square
             // root: α = 1.21 and a plain Froude number of 0.8 give 1.1 x 0.8, shown as 0.880. At
             // α = 1 this row equals the one above.
             return RatioText(std::sqrt(F.AtNormalDepth.Alpha) * F.AtNormalDepth.Froude);
         }},
        {"Alpha at yn", [](const FlowSummary& F) { return RatioText(F.AtNormalDepth.Alpha); }},
        {"Hydraulic radius at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.HydRadius); }},
        {"Hydraulic depth at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.HydDepth); }},
        {"Specific energy at yn (m)",
         [](const FlowSummary& F) { return MetresText(F.AtNormalDepth.SpecificEnergy); }},
        {"Shear stress at yn (N/m²)",
         [](const FlowSummary& F) { return ShearText(F.AtNormalDepth.ShearStress); }},
        {"Bed shear at the deepest point at yn (N/m²)",
         [](const FlowSummary& F) { return ShearText(F.AtNormalDepth.MaxShearStress); }},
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
        {"Curve length against 2,000 steps",
         [](const FlowSummary& F) {
             // RelativeError is a ratio, so it needs PercentText, which scales it by 100, and not
             // a length format like its neighbours.
             return PercentText(CurveValue(F, &CurveCheck::RelativeError));
         }},
    };
    return Rows;
}

// Puts the flows across and the quantities down: three flows make rows of four cells, and no flows
// leave the column of names alone. The heading must have as many cells as the rows below, because
// SummaryTable::Cols measures the first row only.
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
    // Names and units take a row each, so the data starts at row index 2. The grid uses this count
    // to fix the headings and to find the first data cell.
    Table.HeadingRows = 2;
    Table.Rows.push_back({"Depth", "Hydraulic radius", "Hydraulic depth", "Velocity", "Alpha",
                          "Froude", "Specific energy", "Conveyance"});
    // Alpha and Froude have no unit, but their empty cells must stay, or the units after them
    // would move to the wrong columns.
    Table.Rows.push_back({"(m)", "(m)", "(m)", "(m/s)", "", "", "(m)", "(cms)"});
    for (const RatingRowSummary& R : S.RatingRows) {
        // The cells must follow the order of the two headings, which nothing checks. Conveyance
        // takes the discharge format because its column is in cms.
        Table.Rows.push_back({MetresText(R.Depth), MetresText(R.HydRadius), MetresText(R.HydDepth),
                              VelocityText(R.Velocity), RatioText(R.Alpha), RatioText(R.Froude),
                              MetresText(R.SpecificEnergy), DischargeText(R.Conveyance)});
    }
    return Table;
}

// A level the section lacks (a shape without banks) shows empty, as every
// missing value of the summary does.
SummaryTable CapacityTable(const HydraulicSummary& S) {
    const ChannelCapacity& C = S.Capacity;
    SummaryTable Table;
    // One heading row, which agrees with the default HeadingRows of 1.
    Table.Rows = {{"Capacity", "Value"},
                  {"Bank-full depth (m)", MetresText(C.BankfullDepth)},
                  {"Bank-full discharge (cms)", DischargeText(C.BankfullDischarge)},
                  {"Top depth (m)", MetresText(C.TopDepth)},
                  {"Top discharge (cms)", DischargeText(C.TopDischarge)}};
    return Table;
}

// Describes one depth range in which a curve falls as the water rises. The first two kinds share
// the wording in Span, and the third is put together from the message pieces in Msg.
std::string RatingWarning(const RatingCheck& C) {
    const std::string Span =
        " from " + MetresText(C.FromDepth) + " m to " + MetresText(C.ToDepth) + " m: ";
    switch (C.Kind) {
    case RatingCheckKind::DischargeFalls:
        return "The discharge falls" + Span +
               "the rating curve loops back where the water spreads over the bank.";
    case RatingCheckKind::ConveyanceFalls:
        return "The conveyance falls" + Span +
               "the wetted perimeter grows faster than the area where the water spreads over "
               "the bank.";
    case RatingCheckKind::UniformDischargeFalls:
        // Leaves the switch so that the function ends in a return whatever value Kind holds. With
        // no default label, a compiler can still warn when a new kind is added and not handled
        // here.
        break;
    }
    return Msg::UniformFallsStart + MetresText(C.FromDepth) + " m" + Msg::UniformFallsMiddle +
           MetresText(C.ToDepth) + " m" + Msg::UniformFallsEnd;
}

// The profile's critical depth, where the Froude number of the whole section
// is 1, more than 1 % from every minimum of the specific energy with α.
std::optional<std::string> AlphaWarning(const FlowSummary& F) {
    // Without this exit an empty list would pass through the loop and yield a warning that names
    // no depth.
    if (F.EnergyMinima.empty()) {
        return std::nullopt;
    }
    std::string Minima;
    for (const EnergyMinimum& M : F.EnergyMinima) {
        // One minimum close enough drops the whole warning: a critical depth of 1.000 against a
        // minimum of 1.005 differs by 0.005, below the limit of 0.01005. The negated comparison
        // also drops it when either depth is not a number, since such a comparison is false.
        if (!(std::fabs(F.CriticalDepth - M.Depth) > 0.01 * M.Depth)) {
            return std::nullopt;
        }
        Minima += (Minima.empty() ? "" : ", ") + MetresText(M.Depth) + " m";
    }
    return "Flow " + std::to_string(F.Flow) + ": the critical depth of the profile, " +
           MetresText(F.CriticalDepth) +
           " m, leaves out α; the specific energy with α is least at " + Minima + ".";
}

// A flow whose curve folds back: the critical depth by minimum specific energy
// beside the one the profile used.
std::optional<std::string> FoldWarning(const FlowSummary& F) {
    if (!F.CurveFoldsBack) {
        return std::nullopt;
    }
    std::string Minima;
    for (const EnergyMinimum& M : F.EnergyMinima) {
        Minima += (Minima.empty() ? "" : ", ") + MetresText(M.Depth) + " m";
    }
    // The fold alone decides whether the warning appears, so a flow without energy minima still
    // gets it, with "none" in place of the depths.
    return "Flow " + std::to_string(F.Flow) + ": critical depth " + MetresText(F.CriticalDepth) +
           " m as the profile used it, " + (Minima.empty() ? "none" : Minima) +
           " by minimum specific energy.";
}

} // namespace

// The order of the steps is the order the reader sees: the summary's own warnings, then folds,
// rating checks and α.
SummaryDocument BuildSummaryDocument(const HydraulicSummary& Summary) {
    SummaryDocument Doc;
    Doc.Warnings = Summary.Warnings;
    for (const FlowSummary& F : Summary.Flows) {
        if (auto Warning = FoldWarning(F)) {
            Doc.Warnings.push_back(std::move(*Warning));
        }
    }
    for (const RatingCheck& C : Summary.RatingChecks) {
        Doc.Warnings.push_back(RatingWarning(C));
    }
    // A second pass over the flows keeps the α warnings together behind the rating checks instead
    // of mixing them with the folds flow by flow.
    for (const FlowSummary& F : Summary.Flows) {
        if (auto Warning = AlphaWarning(F)) {
            Doc.Warnings.push_back(std::move(*Warning));
        }
    }
    Doc.Flows = FlowTable(Summary);
    Doc.Rating = RatingRowTable(Summary);
    Doc.Capacity = CapacityTable(Summary);
    // Written in SI, every unit of the texts then named in the summary's own.
    if (Summary.Units != UnitSystem::SI) {
        for (std::string& Text : Doc.Warnings) {
            Text = InUnits(Text, Summary.Units);
        }
        // The list holds pointers so that the cells change in Doc itself. A list of the tables
        // would hold copies.
        for (SummaryTable* Table : {&Doc.Flows, &Doc.Rating, &Doc.Capacity}) {
            for (std::vector<std::string>& Row : Table->Rows) {
                for (std::string& Cell : Row) {
                    Cell = InUnits(Cell, Summary.Units);
                }
            }
        }
    }
    return Doc;
}

} // namespace fluvix
