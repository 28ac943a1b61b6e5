#include "insight/SelfTest.h"

#include "calculation/Calculation.h"
#include "insight/SelfTestProjects.h"
#include "model/NumberText.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/OpenedProject.h"
#include "projectfile/ProjectFileReader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace fluvix {
namespace {

// Half a unit of the last decimal, and a hair more for the decimal text of
// the published value.
double Tolerance(int Decimals) {
    return 0.5 * std::pow(10.0, -Decimals) * (1 + 1e-9);
}

SelfTestResult RunCase(const SelfTestCase& Case) {
    SelfTestResult Result{Case};
    auto W = std::make_unique<Workspace>();
    ResetProject(W->Project, W->App);
    std::istringstream In{std::string(SelfTestProject(Case.Project))};
    ReadProjectFile(In, W->Project, W->App);
    if (W->App.InputError != 0) {
        return Result;
    }
    MarkOpenedGeometry(W->Project, W->App);
    if (!RunBatchCalculation(*W).Ok || W->Project.FlowCount < 1) {
        return Result;
    }
    const double Depth = Case.Quantity == SelfTestQuantity::NormalDepth
                             ? W->Profiles.NormalDepth[1]
                             : W->Profiles.CriticalDepth[1];
    Result.Calculated = true;
    Result.Computed = Depth;
    Result.Pass = std::fabs(Result.Computed - Case.Published) <= Tolerance(Case.Decimals);
    return Result;
}

std::string Padded(std::string Text, std::size_t Width) {
    Text.resize(std::max(Text.size() + 2, Width), ' ');
    return Text;
}

} // namespace

const std::vector<SelfTestCase>& SelfTestCases() {
    static const std::vector<SelfTestCase> Cases = {
        {"Rectangle 10 m wide, 10 cms: critical depth", "Chow (1959), ch. 4, (q^2/g)^(1/3)",
         "rectangle-critical-depth.fvx", SelfTestQuantity::CriticalDepth, 0.467, 3, "m"},
        {"Rectangle 4 m wide, n 0.015, S 0.001, 6.435 cms: normal depth",
         "Manning's formula at 1 m", "rectangle-normal-depth.fvx", SelfTestQuantity::NormalDepth,
         1.000, 3, "m"},
        {"Trapezoid b 20 ft, z 2, n 0.025, S 0.0016, 400 cfs: normal depth",
         "Chow (1959), ch. 6 example", "trapezoid-textbook.fvx", SelfTestQuantity::NormalDepth,
         3.36, 2, "ft"},
        {"Trapezoid b 20 ft, z 2, 400 cfs: critical depth", "Chow (1959), ch. 4 example",
         "trapezoid-textbook.fvx", SelfTestQuantity::CriticalDepth, 2.15, 2, "ft"},
        {"Wide channel 500 m, n 0.03, S 0.0004, q 1 cms/m: normal depth",
         "Chow (1959), ch. 6, (nq/S^(1/2))^(3/5)", "wide-channel.fvx",
         SelfTestQuantity::NormalDepth, 1.28, 2, "m"},
    };
    return Cases;
}

std::vector<SelfTestResult> RunSelfTest(const std::vector<SelfTestCase>& Cases) {
    std::vector<SelfTestResult> Results;
    for (const SelfTestCase& Case : Cases) {
        Results.push_back(RunCase(Case));
    }
    return Results;
}

std::string SelfTestReport(const std::vector<SelfTestResult>& Results) {
    std::string Text = "Self-test: published textbook cases\n";
    int Passed = 0;
    for (const SelfTestResult& R : Results) {
        const SelfTestCase& C = R.Case;
        const std::string Unit = std::string(" ") + C.Unit;
        Text += C.Name;
        Text += "\n  ";
        Text += Padded(C.Source, 40);
        Text += Padded("published " + FormatFixed(C.Published, C.Decimals) + Unit, 20);
        Text += Padded(R.Calculated ? "computed " + FormatFixed(R.Computed, C.Decimals + 2) + Unit
                                    : std::string("not calculated"),
                       24);
        Text += R.Pass ? "pass\n" : "FAIL\n";
        Passed += R.Pass ? 1 : 0;
    }
    Text += std::to_string(Passed) + " of " + std::to_string(Results.size()) + " cases pass\n";
    return Text;
}

bool AllPass(const std::vector<SelfTestResult>& Results) {
    return std::all_of(Results.begin(), Results.end(),
                       [](const SelfTestResult& R) { return R.Pass; });
}

} // namespace fluvix
