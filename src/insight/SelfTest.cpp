/*
 * Checks the engine against independent reference values. Each case's bundled project goes through
 * reading and batch calculation, one quantity is taken from the outcome, and the case's reference
 * function is run on the same inputs. Results come back in the order of the cases, for the report
 * and the overall verdict to read. A case that stops early keeps Calculated and Pass false, so it
 * counts as failed.
 */
#include "insight/SelfTest.h"

#include "calculation/Calculation.h"
#include "insight/HydraulicSummary.h"
#include "insight/SelfTestProjects.h"
#include "insight/SelfTestReferences.h"
#include "model/NumberText.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/OpenedProject.h"
#include "projectfile/ProjectFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

namespace fluvix {
namespace {

// The quantity of flow 1 and what its reference starts from, if the
// calculation gave it.
struct Reading {
    // Given stays 0 except for a sequent depth, whose reference starts from the upstream depth.
    double Value = 0, Given = 0;
};

// The largest difference from Reference that passes, in the case's unit.
double Allowance(const SelfTestCase& Case, double Reference) {
    // A relative tolerance of 1e-4 on a reference of 5000 m allows 0.5 m; an absolute one allows
    // 0.0001 m whatever the reference. The absolute value keeps the allowance positive for a
    // negative reference.
    return Case.Relative ? Case.Tolerance * std::fabs(Reference) : Case.Tolerance;
}

// Normal depth, critical depth and discharge are read straight from the workspace, where flows and
// rows count from 1. The other two exist only in the hydraulic summary, and an empty result means
// the flow has no such curve or jump.
std::optional<Reading> Read(const Workspace& W, SelfTestQuantity Quantity) {
    switch (Quantity) {
    case SelfTestQuantity::NormalDepth:
        return Reading{W.Profiles.NormalDepth[1]};
    case SelfTestQuantity::CriticalDepth:
        return Reading{W.Profiles.CriticalDepth[1]};
    case SelfTestQuantity::LastRowDischarge:
        return Reading{W.Rating.Rows[W.Rating.RowCount].TotalQ};
    // These leave the switch so that the summary is computed only for the cases that need it.
    case SelfTestQuantity::SequentDepth:
    case SelfTestQuantity::CurveLength:
        break;
    }
    // Flow 1 is entry 0 here. It is copied because the summary is a temporary that ends with this
    // statement.
    const FlowSummary Flow = SummarizeHydraulics(W).Flows.at(0);
    if (Quantity == SelfTestQuantity::CurveLength) {
        return Flow.Curve ? std::optional<Reading>(Reading{Flow.Curve->ReferenceLength})
                          : std::nullopt;
    }
    if (!Flow.Jump || !Flow.Jump->SequentDepth) {
        return std::nullopt;
    }
    return Reading{*Flow.Jump->SequentDepth, Flow.Jump->UpstreamDepth};
}

SelfTestResult RunCase(const SelfTestCase& Case) {
    SelfTestResult Result{Case};
    // A fresh workspace for each case keeps one project's state out of the next.
    auto W = std::make_unique<Workspace>();
    // The reset has to come before the read, or it would wipe what the file supplied.
    ResetProject(W->Project, W->App);
    std::istringstream In{std::string(SelfTestProject(Case.Project))};
    ReadProjectFile(In, W->Project, W->App);
    if (W->App.InputError != 0) {
        return Result;
    }
    MarkOpenedGeometry(W->Project, W->App);
    // Copied before the calculation, so the reference starts from the inputs as read, whatever the
    // run does to the project.
    const ProjectData Inputs = W->Project;
    if (!RunBatchCalculation(*W).Ok || W->Project.FlowCount < 1) {
        return Result;
    }
    const std::optional<Reading> Got = Read(*W, Case.Quantity);
    if (!Got) {
        return Result;
    }
    Result.Calculated = true;
    Result.Computed = Got->Value;
    // Needs the reading first, since Given comes from the calculated result.
    Result.Reference = Case.Reference(Inputs, Got->Given);
    // A NaN on either side makes the comparison false, so it cannot pass.
    Result.Pass =
        std::fabs(Result.Computed - Result.Reference) <= Allowance(Case, Result.Reference);
    return Result;
}

// The cases whose reference needs nothing but the project's inputs.
template <double (*Of)(const ProjectData&)> double FromInputs(const ProjectData& P, double) {
    // Dropping the second argument lets a function of the inputs alone fit the Reference pointer.
    return Of(P);
}

// A value with one decimal more than the allowance needs, between 2 and 10.
std::string Number(double Value, double Allowance) {
    // For an allowance of 3e-4 the logarithm is about -3.5, its floor -4, and the result 5
    // decimals. An allowance of 0.5 gives 2. The allowance must be above 0 for the logarithm to be
    // finite.
    const int Decimals = static_cast<int>(1 - std::floor(std::log10(Allowance)));
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.*f", std::clamp(Decimals, 2, 10), Value);
    return Text;
}

} // namespace

const std::vector<SelfTestCase>& SelfTestCases() {
    // Depths found by the solvers are held to 0.1 mm (0.0003 ft), well inside
    // the 1 mm step at which their Newton iteration stops.
    static const std::vector<SelfTestCase> Cases = {
        {"Rectangle 10 m wide, 10 cms: critical depth",
         "closed form yc = (q^2/g)^(1/3), g = 9.806 m/s^2", "rectangle-critical-depth.fvx",
         SelfTestQuantity::CriticalDepth, FromInputs<RectangleCriticalDepth>, 1e-4, false, "m"},
        {"Trapezoid b 20 ft, z 2, n 0.025, S 0.0016, 400 cfs: normal depth",
         "hand calculation: Manning in US units, 1.4859 = (1/0.3048)^(1/3), solved by bisection",
         "trapezoid-textbook.fvx", SelfTestQuantity::NormalDepth,
         FromInputs<TrapezoidNormalDepthUS>, 3e-4, false, "ft"},
        {"Trapezoid b 20 ft, z 2, 400 cfs: critical depth",
         "hand calculation: Q^2 T / (g A^3) = 1, solved by bisection", "trapezoid-textbook.fvx",
         SelfTestQuantity::CriticalDepth, FromInputs<TrapezoidCriticalDepthUS>, 3e-4, false, "ft"},
        {"Compound rectangle, main 10 m, overbanks 20 m, 150 cms: normal depth",
         "hand calculation: the three subsections' Manning discharges, summed",
         "compound-floodplain.fvx", SelfTestQuantity::NormalDepth, FromInputs<CompoundNormalDepth>,
         1e-4, false, "m"},
        {"Rectangle 10 m wide, k 0.01 m, S 0.001, 2 m deep: discharge",
         "closed form Q = A 2.5 ln(12R/k) (gRS)^(1/2)", "rectangle-height-law.fvx",
         SelfTestQuantity::LastRowDischarge, FromInputs<HeightLawDischarge>, 1e-9, true, "cms"},
        {"Rectangle 5 m wide, n 0.012, S 0.02, 30 cms: sequent depth of normal flow",
         "closed form y2 = y1/2 ((1 + 8 Fr1^2)^(1/2) - 1), Belanger", "rectangle-jump.fvx",
         SelfTestQuantity::SequentDepth, BelangerSequentDepth, 1e-9, false, "m"},
        {"Rectangle 1000 km wide, Darcy f 0.02, S 0.001, q 2 cms/m: M1 curve length, 2,000 steps",
         "closed form: the Bresse function for a wide channel", "wide-darcy-m1.fvx",
         SelfTestQuantity::CurveLength, FromInputs<BresseM1Length>, 1e-4, true, "m"},
    };
    // The list is static, so the returned reference stays valid and the cases are built once.
    return Cases;
}

std::vector<SelfTestResult> RunSelfTest(const std::vector<SelfTestCase>& Cases) {
    std::vector<SelfTestResult> Results;
    for (const SelfTestCase& Case : Cases) {
        // The result holds its own copy of the case, so it does not depend on the list passed in.
        Results.push_back(RunCase(Case));
    }
    return Results;
}

std::string SelfTestReport(const std::vector<SelfTestResult>& Results) {
    std::string Text = "Self-test: closed forms and hand calculations\n";
    int Passed = 0;
    for (const SelfTestResult& R : Results) {
        const SelfTestCase& C = R.Case;
        const std::string Unit = std::string(" ") + C.Unit;
        Text += C.Name;
        Text += "\n  ";
        Text += C.Source;
        Text += "\n  ";
        if (R.Calculated) {
            // The same allowance sets the decimals of both numbers, so they can be compared digit
            // by digit.
            const double Allowed = Allowance(C, R.Reference);
            Text += "reference " + Number(R.Reference, Allowed) + Unit;
            Text += "   computed " + Number(R.Computed, Allowed) + Unit;
        } else {
            Text += "not calculated";
        }
        const std::string Tolerance = SignificantText(C.Tolerance, 3);
        // A relative tolerance is a fraction of the reference and takes no unit; an absolute one
        // is printed in the case's unit.
        Text += "   within " + (C.Relative ? Tolerance + " of it" : Tolerance + Unit) + "   ";
        Text += R.Pass ? "pass\n" : "FAIL\n";
        // A case that was not calculated adds nothing here but still counts in the total below.
        Passed += R.Pass ? 1 : 0;
    }
    Text += std::to_string(Passed) + " of " + std::to_string(Results.size()) + " cases pass\n";
    return Text;
}

bool AllPass(const std::vector<SelfTestResult>& Results) {
    // An empty list gives true.
    return std::all_of(Results.begin(), Results.end(),
                       [](const SelfTestResult& R) { return R.Pass; });
}

} // namespace fluvix
