/*
 * Converts a finished summary in place from SI to the chosen unit system. ShowSummaryInUnits walks
 * the flows, rating rows and rating checks, and a Converter carrying the target system rewrites
 * each dimensional field according to its kind of quantity. The values must be in SI on entry: a
 * second call with a non-SI system would convert numbers that are already converted. A new
 * dimensional field needs a line here, since fields are picked one by one.
 */
#include "insight/SummaryUnits.h"

#include "insight/HydraulicSummary.h"

#include <optional>

namespace fluvix {
namespace {

struct Converter {
    UnitSystem System;

    void operator()(Quantity Kind, double& Value) const { Value = FromSI(Kind, Value, System); }
    // An absent value stays absent, so it still reads as missing after the conversion.
    void operator()(Quantity Kind, std::optional<double>& Value) const {
        if (Value) {
            (*this)(Kind, *Value);
        }
    }
    void Lengths(std::vector<double>& Values) const {
        for (double& Value : Values) {
            (*this)(Quantity::Length, Value);
        }
    }
};

void ConvertQuantities(SectionQuantities& Q, const Converter& Convert) {
    // Pointers let the loop change the fields themselves. Specific energy is in this list because
    // it is a head, measured as a length; Alpha and Froude are ratios and are left out.
    for (double* Length : {&Q.Perim, &Q.Top, &Q.HydRadius, &Q.HydDepth, &Q.SpecificEnergy}) {
        Convert(Quantity::Length, *Length);
    }
    Convert(Quantity::Area, Q.Area);
    Convert(Quantity::Velocity, Q.Velocity);
    // Conveyance is discharge over the square root of a dimensionless slope, so it scales as a
    // discharge.
    Convert(Quantity::Discharge, Q.Conveyance);
    Convert(Quantity::Stress, Q.ShearStress);
    Convert(Quantity::Stress, Q.MaxShearStress);
    // The momentum function is an area times a depth, hence a cubed length.
    Convert(Quantity::Volume, Q.MomentumFunction);
}

void ConvertFlow(FlowSummary& F, const Converter& Convert) {
    Convert(Quantity::Discharge, F.Discharge);
    Convert(Quantity::Length, F.NormalDepth);
    Convert(Quantity::Length, F.UpperNormalDepth);
    Convert(Quantity::Length, F.CriticalDepth);
    ConvertQuantities(F.AtNormalDepth, Convert);
    ConvertQuantities(F.AtCriticalDepth, Convert);
    for (CriticalRoot& Root : F.CriticalDepths) {
        Convert(Quantity::Length, Root.Depth);
    }
    for (EnergyMinimum& Minimum : F.EnergyMinima) {
        Convert(Quantity::Length, Minimum.Depth);
        Convert(Quantity::Length, Minimum.SpecificEnergy);
    }
    // RelativeError is a ratio of lengths and needs no conversion.
    if (F.Curve) {
        Convert(Quantity::Length, F.Curve->Length);
        Convert(Quantity::Length, F.Curve->ReferenceLength);
        Convert.Lengths(F.Curve->Stations);
        Convert.Lengths(F.Curve->ReferenceDepths);
    }
    if (F.Jump) {
        JumpCheck& J = *F.Jump;
        // These are optionals, so the call picks the overload that skips missing values. Energy
        // loss is a head and converts as a length.
        for (std::optional<double>* Length :
             {&J.UpstreamSta, &J.DownstreamSta, &J.DownstreamDepth, &J.Length, &J.EnergyLoss,
              &J.TestDepth, &J.SequentDepth}) {
            Convert(Quantity::Length, *Length);
        }
        Convert(Quantity::Length, J.UpstreamDepth);
        Convert(Quantity::Length, J.TailwaterDepth);
    }
}

} // namespace

void ShowSummaryInUnits(HydraulicSummary& Summary, UnitSystem System) {
    const Converter Convert{System};
    for (FlowSummary& F : Summary.Flows) {
        ConvertFlow(F, Convert);
    }
    for (RatingRowSummary& R : Summary.RatingRows) {
        for (double* Length : {&R.Depth, &R.HydRadius, &R.HydDepth, &R.SpecificEnergy}) {
            Convert(Quantity::Length, *Length);
        }
        Convert(Quantity::Velocity, R.Velocity);
        Convert(Quantity::Discharge, R.Conveyance);
    }
    for (RatingCheck& C : Summary.RatingChecks) {
        Convert(Quantity::Length, C.FromDepth);
        Convert(Quantity::Length, C.ToDepth);
    }
    // Names the system the numbers are now in; StandaloneSummaryJson reads this to decide whether
    // to write the units.
    Summary.Units = System;
}

} // namespace fluvix
