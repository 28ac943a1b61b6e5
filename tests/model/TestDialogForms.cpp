/*
 * Tests moving values between a ProjectData and the text boxes of the geometry, roughness and flow
 * dialogs, in both directions. The geometry tests start from two fixtures, Channel for the stored
 * project and ValidBoxes for the typed text, whose numbers differ field by field, so a stored
 * entry can be told from an untouched one. Failing geometry readings run through one shared
 * checker, which expects a flag and a message in the AppState and an unchanged project. The
 * largest flow test reads into a prefilled project, to show which rows are stored, cleared or left
 * alone.
 */
#include "model/AppState.h"
#include "model/GVFDataForm.h"
#include "model/GeometryDialogForm.h"
#include "model/Messages.h"
#include "model/ProjectData.h"
#include "model/ResetProject.h"
#include "model/RoughDataForm.h"

#include "support/ProjectValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fluvix {
namespace {

using test::ExpectSameProject;

// A trapezoidal project whose every geometry field has its own value.
ProjectData Channel() {
    ProjectData P;
    AppState App;
    ResetProject(P, App);
    P.Shape = ChannelShape::Trapezoidal;
    // The negative right roughness puts a minus sign into a box text, where positive numbers get a
    // leading blank.
    P.LeftRough = 0.05, P.MainRough = 0.03, P.RightRough = -0.045;
    P.LeftWidth = 15, P.MainWidth = 8, P.RightWidth = 20.25;
    // The main elevation is the one zero here; the fill test needs it to see an empty box.
    P.LeftElev = 51.8, P.MainElev = 0, P.RightElev = 52;
    P.LeftSideSlope = 1.5, P.RightSideSlope = 0.5;
    return P;
}

// Each text reads as a number. The blanks around 0.035 and the missing leading zero of .04 have to
// be accepted for the confirm tests to pass.
GeometryDialogFields ValidBoxes() {
    GeometryDialogFields F;
    F.TLeftRough = "0.06", F.TMainRough = " 0.035 ", F.TRightRough = ".04";
    F.TLeftWidth = "12", F.TMainWidth = "7.5", F.TRightWidth = "18";
    F.TLeftElev = "101.2", F.TMainElev = "100", F.TRightElev = "101.4";
    F.TLeftSideSlope = "2", F.TRightSideSlope = "3";
    return F;
}

// Positive numbers carry a blank where a minus would stand, and the zero before the point is
// dropped: 0.05 shows as " .05" and -0.045 as "-.045".
TEST(FillGeometryDialogs, ShowsEachFieldInItsBoxAndZeroAsEmpty) {
    GeometryDialogFields F;
    FillTrapDialog(Channel(), F);
    EXPECT_EQ(F.RoughLabel, "'n' = ");
    EXPECT_EQ(F.TLeftRough, " .05");
    EXPECT_EQ(F.TMainRough, " .03");
    EXPECT_EQ(F.TRightRough, "-.045");
    EXPECT_EQ(F.TLeftWidth, " 15");
    EXPECT_EQ(F.TMainWidth, " 8");
    EXPECT_EQ(F.TRightWidth, " 20.25");
    EXPECT_EQ(F.TLeftElev, " 51.8");
    EXPECT_EQ(F.TMainElev, "");
    EXPECT_EQ(F.TRightElev, " 52");
    EXPECT_EQ(F.TLeftSideSlope, " 1.5");
    EXPECT_EQ(F.TRightSideSlope, " .5");

    // Fresh fields are needed, as F already holds a slope text. The project has a left slope of
    // 1.5, yet the rectangular fill must leave that box empty.
    GeometryDialogFields Rect;
    FillRectDialog(Channel(), Rect);
    EXPECT_EQ(Rect.TLeftWidth, " 15");
    EXPECT_EQ(Rect.TLeftSideSlope, "");
}

TEST(FillGeometryDialogs, LabelsTheRoughnessByItsType) {
    const struct {
        RoughnessType Type;
        const char* Label;
    } Cases[] = {{RoughnessType::Manning, "'n' = "},
                 {RoughnessType::Darcy, "'f' = "},
                 {RoughnessType::Height, "'k' = "}};
    for (const auto& Case : Cases) {
        ProjectData P = Channel();
        P.RoughType = Case.Type;
        // Both dialogs are filled from the same project, so a label handled in only one of them
        // shows up.
        GeometryDialogFields Rect, Trap;
        FillRectDialog(P, Rect);
        FillTrapDialog(P, Trap);
        EXPECT_EQ(Rect.RoughLabel, Case.Label);
        EXPECT_EQ(Trap.RoughLabel, Case.Label);
    }
}

TEST(ConfirmRectDialog, StoresTheNineBoxesAndMarksTheGeometryEntered) {
    // Channel is trapezoidal, so the shape check below proves that the reading changed it.
    ProjectData P = Channel();
    AppState App;
    ASSERT_TRUE(ConfirmRectDialog(ValidBoxes(), P, App));
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(App.ErrorMessage, "");
    EXPECT_EQ(P.Shape, ChannelShape::Rectangular);
    EXPECT_EQ(App.RectGeometryEntered, 1);
    EXPECT_EQ(App.TrapGeometryEntered, 0);
    EXPECT_EQ(P.LeftRough, 0.06);
    EXPECT_EQ(P.MainRough, 0.035);
    EXPECT_EQ(P.RightRough, 0.04);
    EXPECT_EQ(P.LeftWidth, 12);
    EXPECT_EQ(P.MainWidth, 7.5);
    EXPECT_EQ(P.RightWidth, 18);
    EXPECT_EQ(P.LeftElev, 101.2);
    EXPECT_EQ(P.MainElev, 100);
    EXPECT_EQ(P.RightElev, 101.4);
    // The side slopes are not the rectangular dialog's.
    EXPECT_EQ(P.LeftSideSlope, 1.5);
    // ValidBoxes has 2 and 3 in the slope boxes; finding the slopes of Channel here shows that
    // those texts were not stored.
    EXPECT_EQ(P.RightSideSlope, 0.5);
}

TEST(ConfirmTrapDialog, StoresTheSlopesAndLeavesTheRectangularMarkAsItWas) {
    ProjectData P = Channel();
    // Channel is already trapezoidal, so without this line the shape check would pass even if the
    // reading never set the shape.
    P.Shape = ChannelShape::Rectangular;
    AppState App;
    ASSERT_TRUE(ConfirmTrapDialog(ValidBoxes(), P, App));
    EXPECT_EQ(P.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(App.TrapGeometryEntered, 1);
    EXPECT_EQ(App.RectGeometryEntered, 0);
    EXPECT_EQ(P.LeftSideSlope, 2);
    EXPECT_EQ(P.RightSideSlope, 3);
    EXPECT_EQ(P.MainWidth, 7.5);
}

using Edit = std::function<void(GeometryDialogFields&)>;

// One way to spoil a set of valid boxes, and the message it must produce. Change gets a fresh
// ValidBoxes, so a case touches only the boxes it is about.
struct FailCase {
    const char* Name;
    Edit Change;
    const char* Message;
};

// Each failing reading leaves the project exactly as it was, whatever it
// converted before the failing box.
void ExpectFailures(const FailCase* Begin, const FailCase* End,
                    bool (*Confirm)(const GeometryDialogFields&, ProjectData&, AppState&)) {
    for (const FailCase* Case = Begin; Case != End; ++Case) {
        SCOPED_TRACE(Case->Name);
        // Boxes, project and state are built anew for each case, so neither an edit nor an error
        // flag carries over into the next.
        GeometryDialogFields F = ValidBoxes();
        Case->Change(F);
        const ProjectData Before = Channel();
        ProjectData P = Before;
        AppState App;
        EXPECT_FALSE(Confirm(F, P, App));
        EXPECT_EQ(App.InputError, 1);
        EXPECT_EQ(App.ErrorMessage, Case->Message);
        EXPECT_EQ(App.RectGeometryEntered, 0);
        EXPECT_EQ(App.TrapGeometryEntered, 0);
        // In the main width case the right overbank has already been read, yet P must still hold
        // its old width of 20.25 and not the typed 18.
        ExpectSameProject(P, Before);
    }
}

// Failures that both dialogs share. An empty overbank width means that there is no overbank, while
// a width of blanks is a bad entry. The elevation and roughness cases therefore keep their width
// filled, or the spoiled box would not be read at all.
const FailCase SectionFailures[] = {
    {"blank left width", [](auto& F) { F.TLeftWidth = " "; }, Msg::BadLeftWidth},
    {"left elevation", [](auto& F) { F.TLeftElev = "high"; }, Msg::BadLeftElev},
    {"left roughness", [](auto& F) { F.TLeftRough = ""; }, Msg::BadLeftRough},
    {"right width", [](auto& F) { F.TRightWidth = "18 m"; }, Msg::BadRightWidth},
    {"right elevation", [](auto& F) { F.TRightElev = ""; }, Msg::BadRightElev},
    {"right roughness", [](auto& F) { F.TRightRough = "n"; }, Msg::BadRightRough},
    {"main width", [](auto& F) { F.TMainWidth = ""; }, Msg::BadMainWidth},
    {"main elevation", [](auto& F) { F.TMainElev = "x"; }, Msg::BadMainOverbankElev},
    {"main roughness", [](auto& F) { F.TMainRough = ""; }, Msg::BadMainOverbankRough},
    {"right overbank before main channel",
     [](auto& F) {
         // Two bad boxes at once fix the order: the right elevation must be reported, not the main
         // width.
         F.TMainWidth = "";
         F.TRightElev = "";
     },
     Msg::BadRightElev},
    {"all boxes empty: the overbanks are absent, the main channel is not",
     [](auto& F) { F = GeometryDialogFields(); }, Msg::BadMainWidth},
};

TEST(ConfirmRectDialog, FailsAtTheFirstBadBoxInOrderAndStoresNothing) {
    ExpectFailures(std::begin(SectionFailures), std::end(SectionFailures), ConfirmRectDialog);
}

TEST(ConfirmTrapDialog, FailsAtTheFirstBadBoxInOrderAndStoresNothing) {
    // These cases run against ConfirmTrapDialog alone, the dialog that stores slopes.
    const FailCase SlopeFailures[] = {
        {"left slope", [](auto& F) { F.TLeftSideSlope = ""; }, Msg::BadLeftSideSlope},
        {"right slope", [](auto& F) { F.TRightSideSlope = "1:2"; }, Msg::BadRightSideSlope},
        {"main channel before slopes",
         [](auto& F) {
             // Again two bad boxes: the main roughness must win, which places the slopes after it.
             F.TMainRough = "";
             F.TLeftSideSlope = "";
         },
         Msg::BadMainOverbankRough},
    };
    ExpectFailures(std::begin(SectionFailures), std::end(SectionFailures), ConfirmTrapDialog);
    ExpectFailures(std::begin(SlopeFailures), std::end(SlopeFailures), ConfirmTrapDialog);
}

TEST(ConfirmGeometryDialogs, AnEmptyWidthClearsTheRectangularOverbankButOnlyTheTrapezoidalWidth) {
    GeometryDialogFields F = ValidBoxes();
    // With an empty width the other two boxes of that overbank must not be read; if they were,
    // "garbage" would make both confirmations fail.
    F.TLeftWidth = "";
    F.TLeftElev = "garbage";
    F.TLeftRough = "garbage";
    F.TRightWidth = "";
    F.TRightElev = "";
    F.TRightRough = "?";

    ProjectData Rect = Channel();
    AppState App;
    ASSERT_TRUE(ConfirmRectDialog(F, Rect, App));
    // The rectangular dialog writes 0 to all three fields of an absent overbank, here over the 15,
    // 51.8 and 0.05 of Channel.
    EXPECT_EQ(Rect.LeftWidth, 0);
    EXPECT_EQ(Rect.LeftElev, 0);
    EXPECT_EQ(Rect.LeftRough, 0);
    EXPECT_EQ(Rect.RightWidth, 0);
    EXPECT_EQ(Rect.RightElev, 0);
    EXPECT_EQ(Rect.RightRough, 0);
    GeometryDialogFields Reopened;
    FillRectDialog(Rect, Reopened);
    // Zeros show as empty boxes, so the cleared overbank reopens empty. Joining the three texts
    // checks them in one go.
    EXPECT_EQ(Reopened.TLeftWidth + Reopened.TLeftElev + Reopened.TLeftRough, "");

    ProjectData Trap = Channel();
    ASSERT_TRUE(ConfirmTrapDialog(F, Trap, App));
    EXPECT_EQ(Trap.LeftWidth, 0);
    // The trapezoidal dialog sets only the width to 0. Elevation and roughness keep the values of
    // Channel, so a later reading with a width finds them still in the project.
    EXPECT_EQ(Trap.LeftElev, 51.8);
    EXPECT_EQ(Trap.LeftRough, 0.05);
    EXPECT_EQ(Trap.RightWidth, 0);
    EXPECT_EQ(Trap.RightElev, 52);
    EXPECT_EQ(Trap.RightRough, -0.045);
}

TEST(RoughDialog, SelectsAndStoresTheRoughnessType) {
    const struct {
        int Option;
        RoughnessType Type;
    } Cases[] = {{0, RoughnessType::Manning},
                 {1, RoughnessType::Darcy},
                 {2, RoughnessType::Height},
                 {-1, RoughnessType::Height}}; // no option selected reads as the last
    for (const auto& Case : Cases) {
        ProjectData P;
        ReadRoughData({Case.Option}, P);
        EXPECT_EQ(P.RoughType, Case.Type) << Case.Option;
        // The way back is checked for real options only: -1 is stored as Height, and Height fills
        // as option 2.
        if (Case.Option >= 0) {
            RoughDataFields F;
            FillRoughData(P, F);
            EXPECT_EQ(F.RoughOpt, Case.Option);
        }
    }
}

TEST(FillGVFData, ShowsARowForEachNonZeroDischarge) {
    ProjectData P;
    // Row 1 pairs a zero discharge with a tailwater of 7, and row 2 a discharge of 5 with a
    // tailwater of 0. The discharge alone decides whether a row is shown: the 7 is hidden, the 0
    // is written out.
    const double Q[] = {0, 5, 20, -3, 0.5};
    const double TW[] = {7, 0, 52.4, 1.23456, 100};
    // The project's rows count from 1, the plain arrays here and the box arrays from 0.
    for (int I = 1; I <= 5; ++I) {
        P.Discharge[I] = Q[I - 1];
        P.TailwaterElev[I] = TW[I - 1];
    }
    P.FlowCount = 1; // plays no part
    GVFDataFields F;
    FillGVFData(P, F);
    // Discharges use the box text with its leading blank, tailwaters three fixed decimals, so
    // 1.23456 shows as 1.235.
    const GVFDataFields Expected{{"", " 5", " 20", "-3", " .5"},
                                 {"", "0.000", "52.400", "1.235", "100.000"}};
    EXPECT_EQ(F.TQ, Expected.TQ);
    EXPECT_EQ(F.TB, Expected.TB);
}

// FlowCount is the expected count and also the switch between the two sets of checks: Message is
// compared only when it is negative, Discharge only when it is not.
struct BoundaryCase {
    const char* Name;
    GVFDataFields Boxes;
    int FlowCount; // -1: the reading fails
    std::array<double, 5> Discharge;
    const char* Message;
};

// Rows are taken from the top until a discharge box is empty. With 20, empty and 90 one flow is
// stored and the 90 is ignored. A typed 0 is not empty and counts as a flow; a single blank is not
// empty either, but fails as a number. The discharges are checked before the tailwaters, so a bad
// discharge in row 3 is reported ahead of a missing tailwater in row 1.
TEST(ConfirmGVFData, CountsTheFlowsDownToTheFirstEmptyDischarge) {
    const BoundaryCase Cases[] = {
        {"three rows",
         {{"20", "45", "90", "", ""}, {"52.4", "52.94", "51.3", "", ""}},
         3,
         {20, 45, 90, 0, 0},
         ""},
        {"five rows",
         {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
         5,
         {1, 2, 3, 4, 5},
         ""},
        {"box 2 empty hides box 3",
         {{"20", "", "90", "", ""}, {"52.4", "", "51.3", "", ""}},
         1,
         {20, 0, 0, 0, 0},
         ""},
        {"a typed 0 is a flow",
         {{"0", "5", "", "", ""}, {"1", "2", "", "", ""}},
         2,
         {0, 5, 0, 0, 0},
         ""},
        {"no rows", {}, 0, {0, 0, 0, 0, 0}, ""},
        {"tailwater of a row without discharge is not read",
         {{"20", "", "", "", ""}, {"52.4", "x", "", "", ""}},
         1,
         {20, 0, 0, 0, 0},
         ""},
        {"blank discharge",
         {{"20", " ", "", "", ""}, {"52.4", "1", "", "", ""}},
         -1,
         {},
         "Entry for Discharge #  2 is not a number"},
        {"missing tailwater",
         {{"20", "45", "", "", ""}, {"52.4", "", "", "", ""}},
         -1,
         {},
         "Entry for TW Elevation #  2 is not a number"},
        {"discharges before tailwaters",
         {{"20", "45", "9 0", "", ""}, {"", "", "", "", ""}},
         -1,
         {},
         "Entry for Discharge #  3 is not a number"},
    };
    for (const BoundaryCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        ProjectData Before;
        // The old values 101 to 105 and 201 to 205 occur in none of the cases, so stored, cleared
        // and untouched rows can be told apart.
        for (int I = 1; I <= 5; ++I) {
            Before.Discharge[I] = 100.0 + I;
            Before.TailwaterElev[I] = 200.0 + I;
        }
        Before.FlowCount = 5;
        ProjectData P = Before;
        AppState App;
        const bool Stored = ConfirmGVFData(Case.Boxes, P, App);
        if (Case.FlowCount < 0) {
            EXPECT_FALSE(Stored);
            EXPECT_EQ(App.InputError, 1);
            EXPECT_EQ(App.ErrorMessage, Case.Message);
            ExpectSameProject(P, Before);
            continue;
        }
        ASSERT_TRUE(Stored);
        EXPECT_EQ(App.InputError, 0);
        EXPECT_EQ(P.FlowCount, Case.FlowCount);
        for (int I = 1; I <= 5; ++I) {
            // Discharges past the count must become 0 and not stay at 100 + I.
            EXPECT_EQ(P.Discharge[I], Case.Discharge[static_cast<std::size_t>(I - 1)]) << I;
            // Tailwaters beyond the flows read keep their values.
            if (I > Case.FlowCount) {
                // After three rows, for example, rows 4 and 5 must still hold 204 and 205 although
                // their discharges were cleared.
                EXPECT_EQ(P.TailwaterElev[I], 200.0 + I) << I;
            }
        }
    }
}

// Goes through the dialog twice. The first reading stores the flows 0 and 5. The fill shows the 0
// as an empty row, so the second reading stops at row 1: the count drops to 0 and the 5 below it
// is cleared too.
TEST(ConfirmGVFData, AZeroFirstDischargeIsLostOnTheNextOpening) {
    ProjectData P;
    AppState App;
    ASSERT_TRUE(ConfirmGVFData({{"0", "5", "", "", ""}, {"1", "2", "", "", ""}}, P, App));
    ASSERT_EQ(P.FlowCount, 2);
    GVFDataFields Reopened;
    FillGVFData(P, Reopened);
    EXPECT_EQ(Reopened.TQ[0], "");
    EXPECT_EQ(Reopened.TB[0], "");
    EXPECT_EQ(Reopened.TQ[1], " 5");
    ASSERT_TRUE(ConfirmGVFData(Reopened, P, App));
    EXPECT_EQ(P.FlowCount, 0);
    EXPECT_EQ(P.Discharge[2], 0);
}

} // namespace
} // namespace fluvix
