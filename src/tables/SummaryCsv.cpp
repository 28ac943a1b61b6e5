/*
 * Writes a hydraulic summary as a run of CSV tables into one writer. SummaryCsv calls one function
 * per table, and each writes its own header row and then its data rows. Headings mostly pass
 * through Column, which looks up the unit by name, and computed values through Number, which
 * leaves missing or non-finite ones empty. Headings and values are matched only by position, so
 * the two lists behind a table must change together.
 */
#include "tables/SummaryCsv.h"

#include "insight/HydraulicSummary.h"
#include "model/Units.h"
#include "tables/CsvWriter.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fluvix {
namespace {

// The order must match the values listed in Quantities. The names serve twice in a flow's row,
// once under each depth prefix.
constexpr const char* QuantityNames[] = {"Area",
                                         "Perim",
                                         "Top",
                                         "HydRadius",
                                         "HydDepth",
                                         "Velocity",
                                         "Conveyance",
                                         "Alpha",
                                         "Froude",
                                         "SpecificEnergy",
                                         "ShearStress",
                                         "MaxShearStress",
                                         "MomentumFunction"};

// The order must match the curve values written in Flows; the array's size also sets the number of
// blanks for a flow without a curve.
constexpr const char* CurveNames[] = {"Length", "ReferenceLength", "RelativeError"};

// Thirteen headings for the thirteen fields that Flows writes one by one for a jump. A flow
// without a jump gets as many blanks, counted from this array.
constexpr const char* JumpNames[] = {"ProgramJump",     "UpstreamSta",   "DownstreamSta",
                                     "DownstreamDepth", "Length",        "EnergyLoss",
                                     "TestDepth",       "UpstreamDepth", "FroudeUpstream",
                                     "JumpType",        "SequentDepth",  "TextbookSequentDepth",
                                     "TextbookJump"};

// The quantity of a column by the last part of its name; a column of a US
// summary that has one ends in its unit ("NormalDepth_ft").
std::optional<Quantity> ColumnQuantity(std::string_view Name) {
    // "Jump.Length" gives "Length". For a name without a point, rfind returns npos, and adding 1
    // wraps it to 0, so the whole name is kept.
    const std::string_view Leaf = Name.substr(Name.rfind('.') + 1);
    for (const std::string_view Length :
         {"Depth",         "NormalDepth",   "CriticalDepth",   "Perim",      "Top",
          "HydRadius",     "HydDepth",      "SpecificEnergy",  "Length",     "ReferenceLength",
          "UpstreamSta",   "DownstreamSta", "DownstreamDepth", "EnergyLoss", "TestDepth",
          "UpstreamDepth", "SequentDepth",  "ReferenceDepths", "FromDepth",  "ToDepth",
          "BankfullDepth", "TopDepth"}) {
        // The whole last part has to match, so a new length column gets its unit only once its
        // name is in this list.
        if (Leaf == Length) {
            return Quantity::Length;
        }
    }
    // Conveyance is discharge divided by the square root of a dimensionless slope, so it has the
    // unit of a discharge. The momentum function is an area times a depth, hence a volume.
    const std::pair<std::string_view, Quantity> Others[] = {
        {"Area", Quantity::Area},
        {"Velocity", Quantity::Velocity},
        {"Conveyance", Quantity::Discharge},
        {"BankfullDischarge", Quantity::Discharge},
        {"TopDischarge", Quantity::Discharge},
        {"ShearStress", Quantity::Stress},
        {"MaxShearStress", Quantity::Stress},
        {"MomentumFunction", Quantity::Volume}};
    for (const auto& [Other, Kind] : Others) {
        if (Leaf == Other) {
            return Kind;
        }
    }
    // Dimensionless columns such as Froude and Alpha end here, as do labels such as Flow and Kind.
    return std::nullopt;
}

// A name without a quantity is written unchanged in either unit system.
void Column(CsvWriter& Csv, const std::string& Name, UnitSystem Units) {
    const std::optional<Quantity> Kind = ColumnQuantity(Name);
    Csv.Text(Kind ? CsvColumnName(Name.c_str(), *Kind, Units) : Name);
}

// N comes from the array, so a name added there widens the header by itself, but the matching
// value must still be added to the row. Prefix "AtNormalDepth." with "Froude" gives
// "AtNormalDepth.Froude".
template <std::size_t N>
void Header(CsvWriter& Csv, const std::string& Prefix, const char* const (&Names)[N],
            UnitSystem Units) {
    for (const char* Name : Names) {
        Column(Csv, Prefix + Name, Units);
    }
}

// A non-finite number is JSON's null, so it is empty here as well.
void Number(CsvWriter& Csv, double Value) {
    if (std::isfinite(Value)) {
        Csv.Number(Value);
    } else {
        Csv.Text("");
    }
}

// An absent value becomes an empty field; a present one still goes through the finite check of the
// overload above.
void Number(CsvWriter& Csv, const std::optional<double>& Value) {
    Value ? Number(Csv, *Value) : Csv.Text("");
}

void Bool(CsvWriter& Csv, bool Value) {
    Csv.Text(Value ? "true" : "false");
}

// Fills the place of an absent object, so that the fields after it stay under their own headings.
void Blanks(CsvWriter& Csv, std::size_t Count) {
    for (std::size_t I = 0; I < Count; ++I) {
        Csv.Text("");
    }
}

// Takes the thirteen values in the order of QuantityNames and writes each through Number, so a
// single non-finite one leaves only its own field empty.
void Quantities(CsvWriter& Csv, const SectionQuantities& Q) {
    for (const double V :
         {Q.Area, Q.Perim, Q.Top, Q.HydRadius, Q.HydDepth, Q.Velocity, Q.Conveyance, Q.Alpha,
          Q.Froude, Q.SpecificEnergy, Q.ShearStress, Q.MaxShearStress, Q.MomentumFunction}) {
        Number(Csv, V);
    }
}

void Flows(CsvWriter& Csv, const HydraulicSummary& Summary) {
    // A circle's second depth of the same discharge, as in the JSON.
    const bool Upper = !Summary.Flows.empty() && Summary.Flows.front().Circle;
    Column(Csv, "Flow", Summary.Units);
    Column(Csv, "NormalDepth", Summary.Units);
    if (Upper) {
        Column(Csv, "UpperNormalDepth", Summary.Units);
    }
    Column(Csv, "CriticalDepth", Summary.Units);
    Header(Csv, "AtNormalDepth.", QuantityNames, Summary.Units);
    Header(Csv, "AtCriticalDepth.", QuantityNames, Summary.Units);
    Csv.Text("CriticalDepthUsed");
    Csv.Text("CriticalSlope");
    Header(Csv, "Curve.", CurveNames, Summary.Units);
    Header(Csv, "Jump.", JumpNames, Summary.Units);
    Csv.EndRow();
    for (const FlowSummary& F : Summary.Flows) {
        Csv.Whole(F.Flow);
        Number(Csv, F.NormalDepth);
        if (Upper) {
            Number(Csv, F.UpperNormalDepth);
        }
        Number(Csv, F.CriticalDepth);
        Quantities(Csv, F.AtNormalDepth);
        Quantities(Csv, F.AtCriticalDepth);
        F.CriticalDepthUsed ? Csv.Whole(*F.CriticalDepthUsed) : Csv.Text("");
        Number(Csv, F.CriticalSlope);
        // The curve is optional. Either branch writes three fields, which keeps the jump columns
        // in place.
        if (F.Curve) {
            for (const double V :
                 {F.Curve->Length, F.Curve->ReferenceLength, F.Curve->RelativeError}) {
                Number(Csv, V);
            }
        } else {
            Blanks(Csv, std::size(CurveNames));
        }
        if (const auto& J = F.Jump) {
            Bool(Csv, J->ProgramJump);
            // These six follow ProgramJump in JumpNames; the remaining fields are written singly
            // because their types or sources differ.
            for (const auto& V : {J->UpstreamSta, J->DownstreamSta, J->DownstreamDepth, J->Length,
                                  J->EnergyLoss, J->TestDepth}) {
                Number(Csv, V);
            }
            Number(Csv, J->UpstreamDepth);
            Number(Csv, J->FroudeUpstream);
            Csv.Text(J->JumpType);
            Number(Csv, J->SequentDepth);
            Number(Csv, J->SequentDepth); // TextbookSequentDepth, as in the JSON
            // This goes under the last heading of JumpNames, TextbookJump.
            Bool(Csv, J->TailwaterHoldsJump);
        } else {
            Blanks(Csv, std::size(JumpNames));
        }
        Csv.EndRow();
    }
}

// One row per critical depth, with the flow's number repeated: a flow with three depths gives
// three rows, and a flow with none gives none.
void CriticalDepths(CsvWriter& Csv, const HydraulicSummary& Summary) {
    for (const char* Name : {"Flow", "CriticalDepths.Depth", "CriticalDepths.Kind"}) {
        Column(Csv, Name, Summary.Units);
    }
    Csv.EndRow();
    for (const FlowSummary& F : Summary.Flows) {
        for (const CriticalRoot& Root : F.CriticalDepths) {
            Csv.Whole(F.Flow);
            Number(Csv, Root.Depth);
            Csv.Text(RootKindName(Root.Kind));
            Csv.EndRow();
        }
    }
}

// Has the same one-row-per-element form. Specific energy is a head, so its heading takes a length
// unit like the depth's.
void EnergyMinima(CsvWriter& Csv, const HydraulicSummary& Summary) {
    for (const char* Name : {"Flow", "EnergyMinima.Depth", "EnergyMinima.SpecificEnergy"}) {
        Column(Csv, Name, Summary.Units);
    }
    Csv.EndRow();
    for (const FlowSummary& F : Summary.Flows) {
        for (const EnergyMinimum& M : F.EnergyMinima) {
            Csv.Whole(F.Flow);
            Number(Csv, M.Depth);
            Number(Csv, M.SpecificEnergy);
            Csv.EndRow();
        }
    }
}

void ReferenceDepths(CsvWriter& Csv, const HydraulicSummary& Summary) {
    Csv.Text("Flow");
    Column(Csv, "Curve.ReferenceDepths", Summary.Units);
    Csv.EndRow();
    for (const FlowSummary& F : Summary.Flows) {
        // The reference depths belong to the curve, so a flow without one has no list to read and
        // adds no row.
        if (!F.Curve) {
            continue;
        }
        for (const double Depth : F.Curve->ReferenceDepths) {
            Csv.Whole(F.Flow);
            Number(Csv, Depth);
            Csv.EndRow();
        }
    }
}

// The rows belong to the channel and not to a flow, so there is no flow number; the depth comes
// first and identifies the row.
void RatingRows(CsvWriter& Csv, const HydraulicSummary& Summary) {
    for (const char* Name : {"Depth", "HydRadius", "HydDepth", "Velocity", "Alpha", "Froude",
                             "SpecificEnergy", "Conveyance"}) {
        Column(Csv, Name, Summary.Units);
    }
    Csv.EndRow();
    for (const RatingRowSummary& R : Summary.RatingRows) {
        for (const double V : {R.Depth, R.HydRadius, R.HydDepth, R.Velocity, R.Alpha, R.Froude,
                               R.SpecificEnergy, R.Conveyance}) {
            Number(Csv, V);
        }
        Csv.EndRow();
    }
}

// Each check covers a range of depths, given by its two ends, and names its kind in words.
void RatingChecks(CsvWriter& Csv, const HydraulicSummary& Summary) {
    for (const char* Name : {"FromDepth", "ToDepth", "Kind"}) {
        Column(Csv, Name, Summary.Units);
    }
    Csv.EndRow();
    for (const RatingCheck& C : Summary.RatingChecks) {
        Number(Csv, C.FromDepth);
        Number(Csv, C.ToDepth);
        Csv.Text(RatingCheckKindName(C.Kind));
        Csv.EndRow();
    }
}

// The one row of the capacity object, its columns named by their JSON path.
void Capacity(CsvWriter& Csv, const HydraulicSummary& Summary) {
    for (const char* Name : {"Capacity.BankfullDepth", "Capacity.BankfullDischarge",
                             "Capacity.TopDepth", "Capacity.TopDischarge"}) {
        Column(Csv, Name, Summary.Units);
    }
    Csv.EndRow();
    const ChannelCapacity& C = Summary.Capacity;
    // The values follow the heading order, depth before discharge for each of the two levels. The
    // row is written even if the fields are empty.
    for (const auto& V : {C.BankfullDepth, C.BankfullDischarge, C.TopDepth, C.TopDischarge}) {
        Number(Csv, V);
    }
    Csv.EndRow();
}

} // namespace

std::string SummaryCsv(const HydraulicSummary& Summary) {
    CsvWriter Csv;
    bool First = true;
    // The tables come out in the order of this list. Its elements must share one function type, so
    // a new table function needs the same parameters and return type.
    for (const auto Table : {Flows, CriticalDepths, EnergyMinima, ReferenceDepths, RatingRows,
                             RatingChecks, Capacity}) {
        // Each table has already ended its last row, so one more EndRow makes the empty line
        // between tables. Skipping it the first time keeps the text from starting with an empty
        // line.
        if (!First) {
            Csv.EndRow();
        }
        First = false;
        Table(Csv, Summary);
    }
    return Csv.Str();
}

} // namespace fluvix
