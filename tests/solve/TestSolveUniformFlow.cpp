/*
 * Tests the uniform-flow solver mainly by round trip: a project is solved for one unknown at a
 * chosen depth, then the solved project is evaluated again to see that it carries the target
 * discharge and that its normal depth is the chosen one. DischargeAt and NormalDepth do that
 * evaluation on a fresh Workspace, so no state passes from one check to the next. Other tests
 * compare with Manning's formula, pin the exact text of errors and warnings, and cover US units
 * and the bank-full and top capacities.
 */
#include "hydraulics/DepthSolvers.h"
#include "model/NumberText.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "solve/ChannelCapacity.h"
#include "solve/SolveFixtures.h"
#include "solve/SolveUniformFlow.h"
#include "solve/UniformDischarge.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace fluvix;
using test::CompoundTemplate;
using test::RiverSection;

// Newton stops once a step changes the depth by less than a millimetre.
constexpr double NormalDepthTol = 1e-3;
// The formula test needs the single-precision value: 2/3 in double differs from it by about 2e-8,
// which at a hydraulic radius of 1.23 m shifts the discharge by some 4e-9 of itself, far more than
// the 2e-12 allowed there.
constexpr double ManningPower = 0.666666686534881591796875; // 2/3 in single precision

// Evaluates the discharge directly, with no search for a depth, so callers can hold it to a
// relative 1e-12. Depth is measured from the bed, not an elevation.
double DischargeAt(const ProjectData& Project, double Depth) {
    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    return UniformDischargeAt(*W, Depth);
}

// Puts Q into flow 1 of a private copy and points FlowIndex at it, so the project's own discharge
// plays no part. The check is an EXPECT because GoogleTest's ASSERT macros need a function
// returning void; after a failure the depth is still returned and the caller's comparison runs as
// well.
double NormalDepth(const ProjectData& Project, double Q) {
    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    W->Project.Discharge[1] = Q;
    W->FlowIndex = 1;
    const DepthResult Normal = SolveNormalDepth(*W);
    EXPECT_TRUE(Normal.Found);
    return Normal.Depth;
}

// Leaves Target at its default, under which TargetValue is read as a depth; tests for an elevation
// or the bank set Target afterwards. With no Q the solver takes the discharge from the project's
// flow, unless discharge is itself the unknown.
SolveRequest AtDepth(SolveFor For, double Depth, std::optional<double> Q = std::nullopt) {
    SolveRequest Request;
    Request.For = For;
    Request.TargetValue = Depth;
    Request.Discharge = Q;
    return Request;
}

std::string LawName(RoughnessType Law) {
    return Law == RoughnessType::Manning ? "Manning"
           : Law == RoughnessType::Darcy ? "Darcy"
                                         : "Height";
}

TEST(SolveUniformFlow, EveryUnknownOfEveryShapeAndLawGivesTheDepthBack) {
    // Discharge is left out of this list because it takes no target; it has its own checks after
    // the inner loop.
    const SolveFor Unknowns[] = {SolveFor::Slope, SolveFor::Roughness, SolveFor::MainRoughness,
                                 SolveFor::OverbankRoughness, SolveFor::MainWidth};
    for (const RoughnessType Law :
         {RoughnessType::Manning, RoughnessType::Darcy, RoughnessType::Height}) {
        const ProjectData Projects[] = {CompoundTemplate(ChannelShape::Rectangular, Law),
                                        CompoundTemplate(ChannelShape::Trapezoidal, Law),
                                        RiverSection(Law)};
        for (const ProjectData& Project : Projects) {
            // Above both banks, so that every subsection carries water; 30 %
            // more than the project carries there, so every unknown changes.
            const double Depth = 2.5;
            // Under Manning's law, for example, discharge grows with the square root of the slope,
            // so 1.3 times the flow needs 1.69 times the slope: 0.001 becomes 0.00169.
            const double Target = 1.3 * DischargeAt(Project, Depth);
            for (const SolveFor For : Unknowns) {
                // A user-defined section has no single width to vary, and the solver refuses the
                // request; the next test pins that message.
                if (For == SolveFor::MainWidth && Project.Shape == ChannelShape::UserDefined) {
                    continue;
                }
                SCOPED_TRACE(LawName(Law) + " " + ShapeTitle(Project.Shape) + " " +
                             SolveForName(For));
                const SolveOutcome Outcome = SolveUniformFlow(Project, AtDepth(For, Depth, Target));
                ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
                const SolveAnswer& Answer = *Outcome.Answer;
                EXPECT_EQ(Answer.Solutions.size(), 1u);
                // The two checks differ in strictness for a reason. The discharge at the depth is
                // computed directly and must match to 1e-12, while the normal depth comes from an
                // iteration that stops within a millimetre.
                EXPECT_NEAR(DischargeAt(Answer.Project, Depth), Target, 1e-12 * Target);
                EXPECT_NEAR(NormalDepth(Answer.Project, Target), Depth, NormalDepthTol);
                ASSERT_TRUE(Answer.NormalDepth);
                EXPECT_NEAR(*Answer.NormalDepth, Depth, NormalDepthTol);
                EXPECT_TRUE(Answer.Warnings.empty());
            }
            SCOPED_TRACE(LawName(Law) + " " + ShapeTitle(Project.Shape) + " discharge");
            const SolveOutcome Outcome =
                SolveUniformFlow(Project, AtDepth(SolveFor::Discharge, Depth));
            ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
            // Exact equality is intended: solving for the discharge is the same evaluation at the
            // given depth, with no root search to leave a remainder.
            EXPECT_EQ(Outcome.Answer->Value(), DischargeAt(Project, Depth));
            EXPECT_EQ(Outcome.Answer->Project.Discharge[1], Outcome.Answer->Value());
            EXPECT_NEAR(NormalDepth(Outcome.Answer->Project, Outcome.Answer->Value()), Depth,
                        NormalDepthTol);
        }
    }
}

TEST(SolveUniformFlow, ASingleChannelShapeGivesTheDepthBack) {
    for (const ChannelShape Shape : test::SingleChannelShapes) {
        const ProjectData Project = test::SingleChannel(Shape);
        // Below the crown of a conduit, and below a circle's depth of
        // largest discharge, above which the discharge falls.
        const double Depth = 0.6;
        // The target is 30 % above what the section carries, so returning the project unchanged
        // would fail.
        const double Target = 1.3 * DischargeAt(Project, Depth);
        for (const SolveFor For :
             {SolveFor::Slope, SolveFor::Roughness, SolveFor::MainRoughness, SolveFor::Discharge}) {
            SCOPED_TRACE(std::string(ShapeTitle(Shape)) + " " + SolveForName(For));
            const auto Outcome = SolveUniformFlow(
                Project,
                AtDepth(For, Depth,
                        For == SolveFor::Discharge ? std::nullopt : std::optional<double>(Target)));
            ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
            // Taking Q from the answer lets the same checks serve both kinds of request: it is the
            // solved value when discharge is the unknown and the requested target otherwise.
            const double Q = Outcome.Answer->Discharge;
            EXPECT_NEAR(DischargeAt(Outcome.Answer->Project, Depth), Q, 1e-12 * Q);
            EXPECT_NEAR(NormalDepth(Outcome.Answer->Project, Q), Depth, NormalDepthTol);
            EXPECT_TRUE(Outcome.Answer->Warnings.empty());
        }
    }
    const ProjectData Pipe = test::SingleChannel(ChannelShape::Circular);
    // The limit is strict: a depth of exactly 1.2 m, level with the crown, is already refused.
    EXPECT_EQ(SolveUniformFlow(Pipe, AtDepth(SolveFor::Slope, 1.2, 1)).Error,
              "The depth must be below the crown of the conduit at 1.2 m");
    EXPECT_EQ(SolveUniformFlow(Pipe, AtDepth(SolveFor::MainWidth, 0.6, 1)).Error,
              "The main channel width can be solved for only in a rectangular or trapezoidal "
              "section");
}

// The expected values come from the textbook formula written out here, not from DischargeAt, so an
// error shared by the solver and the evaluation would still show up.
TEST(SolveUniformFlow, AgreesWithManningsFormulaInARectangle) {
    ProjectData Project = CompoundTemplate(ChannelShape::Rectangular, RoughnessType::Manning);
    // Without overbanks the section is a plain rectangle whose two walls are wet over the full
    // depth, as the perimeter B + 2 D below assumes.
    Project.LeftWidth = Project.RightWidth = 0;
    const double B = 6, D = 1.5, N = 0.03, S = 0.001, Q = 25;
    // The area is 9 m2 and the perimeter 9 m, so R is exactly 1 and ManningQ comes to about 9.49
    // cms.
    const double A = B * D, R = A / (B + 2 * D);
    const double ManningQ = (1 / N) * A * std::pow(R, ManningPower) * std::sqrt(S);

    const auto Slope = SolveUniformFlow(Project, AtDepth(SolveFor::Slope, D, Q));
    ASSERT_TRUE(Slope.Answer) << Slope.Error;
    // Discharge varies with the square root of slope, so the slope scales with the square of the
    // ratio: 25 / 9.49 is about 2.635, giving about 0.00694.
    const double ManningS = S * (Q / ManningQ) * (Q / ManningQ);
    EXPECT_NEAR(Slope.Answer->Value(), ManningS, 3e-12 * ManningS);

    const auto Main = SolveUniformFlow(Project, AtDepth(SolveFor::MainRoughness, D, Q));
    ASSERT_TRUE(Main.Answer) << Main.Error;
    // Discharge is inversely proportional to n, so the smoother bed needed is 0.03 * 9.49 / 25,
    // about 0.0114.
    EXPECT_NEAR(Main.Answer->Value(), N * ManningQ / Q, 2e-12 * (N * ManningQ / Q));

    const auto Width = SolveUniformFlow(Project, AtDepth(SolveFor::MainWidth, D, Q));
    ASSERT_TRUE(Width.Answer) << Width.Error;
    // The width appears in both area and perimeter and has no closed form, so the answer, about
    // 13.8 m, is put back into the formula and must return Q.
    const double W = Width.Answer->Value(), RW = W * D / (W + 2 * D);
    EXPECT_NEAR((1 / N) * W * D * std::pow(RW, ManningPower) * std::sqrt(S), Q, 2e-12 * Q);
    EXPECT_EQ(Width.Answer->Project.MainWidth, W);
}

TEST(SolveUniformFlow, TheTargetComesFromTheFlowAnElevationOrTheBank) {
    const ProjectData Project = RiverSection(RoughnessType::Manning);
    SolveRequest Request = AtDepth(SolveFor::Slope, 0);
    Request.Target = SolveTarget::Elevation;
    Request.TargetValue = 102.25;
    const auto ByElevation = SolveUniformFlow(Project, Request);
    ASSERT_TRUE(ByElevation.Answer) << ByElevation.Error;
    // 102.25 less the lowest point at 100 is 2.25. These values are exact in binary, so equality
    // holds without a tolerance.
    EXPECT_EQ(ByElevation.Answer->Depth, 2.25);
    // The request names no discharge, so the 40 cms of the project's flow is used.
    EXPECT_EQ(ByElevation.Answer->Discharge, 40);

    // TargetValue still holds 102.25, yet the depth must come out as 1.5: the bank-full target
    // ignores it and uses the lower bank, 101.5 against 101.8.
    Request.Target = SolveTarget::Bankfull;
    const auto Bankfull = SolveUniformFlow(Project, Request);
    ASSERT_TRUE(Bankfull.Answer) << Bankfull.Error;
    EXPECT_EQ(Bankfull.Answer->Depth, 1.5);
}

TEST(SolveUniformFlow, NoSolutionNamesTheDischargeReachable) {
    const ProjectData Project = CompoundTemplate(ChannelShape::Rectangular, RoughnessType::Manning);
    // The overbanks alone carry more than 1 cms at 2.5 m, however rough the main channel.
    const auto Rough = SolveUniformFlow(Project, AtDepth(SolveFor::MainRoughness, 2.5, 1));
    ASSERT_FALSE(Rough.Answer);
    // The search range is the project's own roughness times 1e-12 to 1e12, so 0.03 gives 3e-14 to
    // 3e+10. Capacity falls as roughness grows, so the least discharge is found at the rough end.
    const ProjectData Roughest = WithUnknown(Project, SolveFor::MainRoughness, 0.03 * 1e12);
    EXPECT_EQ(Rough.Error, "No main channel roughness from 3e-14 to 3e+10 gives 1 cms at depth "
                           "2.5 m: the least the section carries there is " +
                               SignificantText(DischargeAt(Roughest, 2.5), 6) + " cms");
    // No width up to 10 km carries a million cms at 0.5 m.
    const auto Width = SolveUniformFlow(Project, AtDepth(SolveFor::MainWidth, 0.5, 1e6));
    ASSERT_FALSE(Width.Answer);
    // Here the widest channel gives the most, about 3320 cms. At 0.5 m the water is below both
    // banks, so only the main channel counts.
    const ProjectData TenKm = WithUnknown(Project, SolveFor::MainWidth, 10000);
    EXPECT_EQ(Width.Error, "No main channel width from 1e-06 m to 10000 m gives 1e+06 cms at depth "
                           "0.5 m: the most the section carries there is " +
                               SignificantText(DischargeAt(TenKm, 0.5), 6) + " cms");
}

TEST(SolveUniformFlow, ReportsEverySolution) {
    // By the roughness-height law a main channel narrower than its roughness
    // allows (12 R < k) flows backwards, so from a width of 0 the discharge
    // first falls below what the overbank carries and then rises past it:
    // two widths carry the same discharge.
    ProjectData Project = CompoundTemplate(ChannelShape::Rectangular, RoughnessType::Height);
    // With k = 1 m the flow turns backwards where R is below 1/12, about 0.083 m, which leaves
    // room for a 0.05 m channel on that side.
    Project.MainRough = 1;
    const double Depth = 2.5, Narrow = 0.05;
    // Q is taken from a known width, so one of the two answers is known beforehand. The narrow one
    // must come first, as the solutions are listed in ascending order.
    const double Q = DischargeAt(WithUnknown(Project, SolveFor::MainWidth, Narrow), Depth);
    const auto Outcome = SolveUniformFlow(Project, AtDepth(SolveFor::MainWidth, Depth, Q));
    ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
    const std::vector<double>& Widths = Outcome.Answer->Solutions;
    ASSERT_EQ(Widths.size(), 2u);
    EXPECT_NEAR(Widths[0], Narrow, 1e-9);
    EXPECT_GT(Widths[1], Narrow);
    for (const double Width : Widths) {
        EXPECT_NEAR(DischargeAt(WithUnknown(Project, SolveFor::MainWidth, Width), Depth), Q,
                    1e-12 * Q);
    }
}

TEST(SolveUniformFlow, WarnsWhereAShelfGivesAnotherNormalDepth) {
    // Just over the shelf the wide, shallow sheet of water adds more perimeter
    // than area, so the discharge the slot carries full comes again a little
    // above the shelf, and that is the normal depth the solver finds.
    const ProjectData Project = test::ShelfSection();
    const double Depth = 0.98;
    // Guards the premise of the test. From 0.98 to 1.02 m the area grows from about 1.46 to 2.42
    // m2, but the wetted perimeter jumps from about 3.2 to 47 m, so the discharge drops.
    ASSERT_LT(DischargeAt(Project, 1.02), DischargeAt(Project, Depth));
    const auto Outcome = SolveUniformFlow(Project, AtDepth(SolveFor::Slope, Depth, 1));
    ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
    EXPECT_NEAR(DischargeAt(Outcome.Answer->Project, Depth), 1, 1e-12);
    ASSERT_TRUE(Outcome.Answer->NormalDepth);
    // A depth above 1 m lies over the shelf, so the solver found the other depth and not the 0.98
    // m asked for. The answer still stands, with a warning instead of an error.
    EXPECT_GT(*Outcome.Answer->NormalDepth, 1);
    ASSERT_EQ(Outcome.Answer->Warnings.size(), 1u);
    EXPECT_EQ(Outcome.Answer->Warnings[0],
              "The discharge falls with depth in this section: the solved project's normal "
              "depth is " +
                  SignificantText(*Outcome.Answer->NormalDepth, 6) +
                  " m, another depth that carries it");
}

TEST(SolveUniformFlow, BadRequestsAreRefusedWithTheirReason) {
    const ProjectData Rect = CompoundTemplate(ChannelShape::Rectangular, RoughnessType::Manning);
    ProjectData NoBanks = Rect;
    NoBanks.LeftWidth = NoBanks.RightWidth = 0;
    ProjectData NoSlope = Rect;
    NoSlope.ChannelSlope = 0;
    SolveRequest Elevation = AtDepth(SolveFor::Slope, 99.5);
    Elevation.Target = SolveTarget::Elevation;
    SolveRequest Bankfull = AtDepth(SolveFor::Discharge, 0);
    Bankfull.Target = SolveTarget::Bankfull;
    SolveRequest Flow3 = AtDepth(SolveFor::Slope, 1);
    Flow3.Flow = 3;
    // Discharge may be written into an existing flow or the next new one. The project has one
    // flow, so flow 3 would leave a gap at 2.
    SolveRequest DischargeIntoFlow3 = AtDepth(SolveFor::Discharge, 1);
    DischargeIntoFlow3.Flow = 3;
    // Each case carries its own project and request, and Name goes into the trace so that a
    // failure in the loop tells which row it was.
    struct Case {
        const char* Name;
        ProjectData Project;
        SolveRequest Request;
        std::string Error;
    };
    // Rect has its bed at 100 m and its lower bank 1.5 m above it, which is why elevation 99.5 is
    // below the bed and a depth of 1 m leaves both overbanks dry. NoSlope is refused here because
    // the slope is a known input when discharge is sought.
    const Case Cases[] = {
        {"negative depth", Rect, AtDepth(SolveFor::Slope, -1), "The depth must be greater than 0"},
        {"depth 0", Rect, AtDepth(SolveFor::Discharge, 0), "The depth must be greater than 0"},
        {"elevation below the bed", Rect, Elevation,
         "The water-surface elevation must be above 100 m, the section's lowest point"},
        {"no bank", NoBanks, Bankfull, "The section has no overbank, so it has no bank-full depth"},
        {"no such flow", Rect, Flow3,
         "The project has no flow 3 (it has 1); give a discharge instead"},
        {"a discharge into a flow beyond the next", Rect, DischargeIntoFlow3,
         "The project has no flow 3 (it has 1); give a discharge instead"},
        {"discharge 0", Rect, AtDepth(SolveFor::Slope, 1, 0),
         "The discharge must be greater than 0"},
        {"main width of a user-defined section", RiverSection(RoughnessType::Manning),
         AtDepth(SolveFor::MainWidth, 1, 10),
         "The main channel width can be solved for only in a rectangular or trapezoidal section"},
        {"dry overbanks", Rect, AtDepth(SolveFor::OverbankRoughness, 1, 10),
         "No overbank is wet at depth 1 m, so the overbank roughness does not change the "
         "discharge"},
        {"a known input out of range", NoSlope, AtDepth(SolveFor::Discharge, 1),
         "Entry for Channel Slope must be greater than zero"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const SolveOutcome Outcome = SolveUniformFlow(C.Project, C.Request);
        EXPECT_FALSE(Outcome.Answer);
        EXPECT_EQ(Outcome.Error, C.Error);
    }
    // The slope itself may be missing when it is the unknown.
    EXPECT_TRUE(SolveUniformFlow(NoSlope, AtDepth(SolveFor::Slope, 1, 10)).Answer);
}

TEST(SolveUniformFlow, ADischargeForAProjectWithoutFlowsIsANewFlowAtTheDepth) {
    ProjectData Project = CompoundTemplate(ChannelShape::Trapezoidal, RoughnessType::Manning);
    // Only the count is cleared; slot 1 still holds 40 cms and tailwater 102. The tailwater
    // expected below, 100 + 1.2 = 101.2, therefore shows that the new flow overwrites what was
    // there.
    Project.FlowCount = 0;
    const auto Outcome = SolveUniformFlow(Project, AtDepth(SolveFor::Discharge, 1.2));
    ASSERT_TRUE(Outcome.Answer) << Outcome.Error;
    EXPECT_EQ(Outcome.Answer->Project.FlowCount, 1);
    EXPECT_EQ(Outcome.Answer->Project.Discharge[1], Outcome.Answer->Value());
    EXPECT_EQ(Outcome.Answer->Project.TailwaterElev[1], 101.2);
}

TEST(SolveUniformFlow, AUSProjectIsSolvedInSIAndAnsweredInFeetAndCfs) {
    const ProjectData SI = RiverSection(RoughnessType::Height);
    const ProjectData US = ProjectInUnits(SI, UnitSystem::US);
    // The same depth and flow in US units: about 8.2 ft and 1413 cfs.
    const double Feet = 2.5 / MetresPerFoot, Cfs = 40 / std::pow(MetresPerFoot, 3);
    for (const SolveFor For : {SolveFor::Slope, SolveFor::MainRoughness, SolveFor::Discharge}) {
        SCOPED_TRACE(SolveForName(For));
        const auto InSI = SolveUniformFlow(SI, AtDepth(For, 2.5));
        const auto InUS = SolveUniformFlow(US, AtDepth(For, Feet));
        ASSERT_TRUE(InSI.Answer && InUS.Answer) << InSI.Error << InUS.Error;
        // Factor that brings the US answer back to SI. Slope has no unit, discharge is a volume
        // per second and takes the cube, and under the roughness-height law the roughness is a
        // length.
        const double Scale = For == SolveFor::Slope       ? 1
                             : For == SolveFor::Discharge ? std::pow(MetresPerFoot, 3)
                                                          : MetresPerFoot;
        EXPECT_NEAR(InUS.Answer->Value() * Scale, InSI.Answer->Value(),
                    1e-12 * InSI.Answer->Value());
        // The depth must come back exactly as entered, without the rounding a trip through metres
        // and back could add.
        EXPECT_EQ(InUS.Answer->Depth, Feet);
        EXPECT_NEAR(*InUS.Answer->NormalDepth, Feet, NormalDepthTol / MetresPerFoot);
        EXPECT_EQ(InUS.Answer->Project.Units, UnitSystem::US);
        EXPECT_EQ(InUS.Answer->Project.Station[3], US.Station[3]);
    }
    // 1 ft is about 0.3 m, well below the 1.5 m bank, and the message must quote the depth in the
    // project's own unit.
    EXPECT_EQ(SolveUniformFlow(US, AtDepth(SolveFor::OverbankRoughness, 1, Cfs)).Error,
              "No overbank is wet at depth 1 ft, so the overbank roughness does not change the "
              "discharge");
    const ChannelCapacity Capacity = CapacityOf(US);
    EXPECT_NEAR(*Capacity.BankfullDepth, 1.5 / MetresPerFoot, 1e-12);
    EXPECT_NEAR(*Capacity.BankfullDischarge * std::pow(MetresPerFoot, 3),
                *CapacityOf(SI).BankfullDischarge, 1e-12 * *Capacity.BankfullDischarge);
}

TEST(ChannelCapacity, BankfullAtTheLowerBankAndTheTopAtTheLowerEnd) {
    const ProjectData Rect = CompoundTemplate(ChannelShape::Rectangular, RoughnessType::Manning);
    const ChannelCapacity Template = CapacityOf(Rect);
    ASSERT_TRUE(Template.BankfullDepth);
    EXPECT_EQ(*Template.BankfullDepth, 1.5);
    EXPECT_EQ(*Template.BankfullDischarge, DischargeAt(Rect, 1.5));
    // A template section has no surveyed end points, so it has no top depth. The river section
    // below ends at 104 and 103 m, and the lower end gives 103 - 100 = 3.
    EXPECT_FALSE(Template.TopDepth);

    const ProjectData River = RiverSection(RoughnessType::Darcy);
    const ChannelCapacity User = CapacityOf(River);
    EXPECT_EQ(*User.BankfullDepth, 1.5);
    EXPECT_EQ(*User.BankfullDischarge, DischargeAt(River, 1.5));
    EXPECT_EQ(*User.TopDepth, 3);
    EXPECT_EQ(*User.TopDischarge, DischargeAt(River, 3));

    ProjectData NoBanks = Rect;
    NoBanks.LeftWidth = NoBanks.RightWidth = 0;
    EXPECT_FALSE(CapacityOf(NoBanks).BankfullDepth);
    // The shelf's bank stations, -1 and 1000, lie outside its points at 0 to 50, so it has no
    // bank-full depth, just like a section with zero overbank widths.
    EXPECT_FALSE(CapacityOf(test::ShelfSection()).BankfullDepth);
}

} // namespace
