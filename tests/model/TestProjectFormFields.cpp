/*
 * Tests the way of the description, shape, depths and slope between a ProjectData and the texts of
 * the project form. The fill tests compare box texts, the ReadForm tests read a form over a
 * project with old values, and the last two tests chain a fill and a reading. ReadProjectForm
 * stores entry by entry, so a failure leaves the earlier entries in the project, and the outcome
 * is found in the AppState.
 */
#include "model/ProjectFormFields.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "model/ProjectData.h"
#include "model/ResetProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fluvix {
namespace {

struct FillCase {
    double Value;
    const char* Expected;
};

// Depths round half away from zero, so 0.125 shows as 0.13. Only an exact zero empties the box:
// 0.004 still shows as 0.00.
TEST(FillProjectForm, ShowsDepthsWithTwoDecimalsAndZeroAsAnEmptyBox) {
    const FillCase Cases[] = {
        {3, "3.00"},         {7.777, "7.78"}, {0.125, "0.13"}, {0.005, "0.01"},
        {0.004, "0.00"},     {-1.5, "-1.50"}, {0.2, "0.20"},   {12.345, "12.35"},
        {1234.5, "1234.50"}, {0, ""},         {-0.0, ""},
    };
    for (const FillCase& Case : Cases) {
        ProjectData P;
        P.MaxDepth = Case.Value;
        P.DepthInc = Case.Value;
        ProjectFormFields Form;
        FillProjectForm(P, Form);
        EXPECT_EQ(Form.TMaxDepth, Case.Expected) << Case.Value;
        EXPECT_EQ(Form.TDepthInc, Case.Expected) << Case.Value;
    }
}

// Six decimals are kept as long as they read back as the same slope, as for 0.0008. 5e-7 would
// turn into 0.000001 and is therefore written with the digits it needs. Unlike a depth, a zero
// slope is written out.
TEST(FillProjectForm, ShowsTheSlopeWithSixDecimalsUnlessThatChangesIt) {
    const FillCase Cases[] = {
        {0.0008, "0.000800"},
        {0.02, "0.020000"},
        {-0.001, "-0.001000"},
        {1, "1.000000"},
        {0, "0.000000"},
        {-0.0, "0.000000"},
        // Six decimals would change these: the digits that give them back.
        {0.00012345678, "0.00012345678"},
        {5e-7, "0.0000005"},
        {4e-7, "0.0000004"},
        {1.4e-6, "0.0000014"},
        {0.0008 + 1e-18, "0.000800000000000001"},
        {3e-12, "3e-12"},
    };
    for (const FillCase& Case : Cases) {
        ProjectData P;
        P.ChannelSlope = Case.Value;
        ProjectFormFields Form;
        FillProjectForm(P, Form);
        EXPECT_EQ(Form.TCSlope, Case.Expected) << Case.Value;
    }
}

TEST(FillProjectForm, ShowsTheDescriptionAsStoredAndSelectsTheShape) {
    const ChannelShape Shapes[] = {ChannelShape::Rectangular, ChannelShape::Trapezoidal,
                                   ChannelShape::UserDefined};
    // Option is the index into Shapes and also the number the form must select.
    for (int Option = 0; Option < 3; ++Option) {
        ProjectData P;
        // The blanks at both ends must survive, so the fill may not trim.
        P.Description = "  Mill race, reach 2  ";
        P.Shape = Shapes[Option];
        ProjectFormFields Form;
        FillProjectForm(P, Form);
        EXPECT_EQ(Form.ChannelShapeOption, Option);
        EXPECT_EQ(Form.TProjectDescription, "  Mill race, reach 2  ");
    }
}

// A project with old values, and a form whose every entry is valid.
class ReadForm : public ::testing::Test {
  protected:
    // Each old value differs from the form's entry for the same field, which makes a stored entry
    // visible. The state starts with an error, so a reading that forgets to clear it is caught.
    // One test calls this again for each of its cases, so any field that a reading or an edit
    // changes must be set here.
    void SetUp() override {
        P.Description = "old";
        P.Shape = ChannelShape::UserDefined;
        P.ShapeName = "User Defined";
        P.MaxDepth = 9;
        P.DepthInc = 0.5;
        P.ChannelSlope = 0.01;
        App.InputError = 1;
        App.ErrorMessage = "an earlier failure";

        Form.TProjectDescription = "Mill race";
        Form.ChannelShapeOption = 1;
        Form.TMaxDepth = "3.00";
        Form.TDepthInc = "0.20";
        Form.TCSlope = "0.000800";
    }

    ProjectData P;
    AppState App;
    ProjectFormFields Form;
};

TEST_F(ReadForm, StoresEveryEntryAndClearsTheLastError) {
    ReadProjectForm(Form, P, App);
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(App.ErrorMessage, "");
    EXPECT_EQ(P.Description, "Mill race");
    EXPECT_EQ(P.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(P.ShapeName, "Trapezoidal");
    EXPECT_EQ(P.MaxDepth, 3);
    EXPECT_EQ(P.DepthInc, 0.2);
    EXPECT_EQ(P.ChannelSlope, 0.0008);
}

// Shape and title have to change together, for all seven options from 0 to 6. Project and form are
// reused from case to case, as each reading overwrites both fields.
TEST_F(ReadForm, ShapeOptionGivesShapeAndTitle) {
    struct ShapeCase {
        int Option;
        ChannelShape Shape;
        const char* Name;
    };
    const ShapeCase Cases[] = {{0, ChannelShape::Rectangular, "Rectangular"},
                               {1, ChannelShape::Trapezoidal, "Trapezoidal"},
                               {2, ChannelShape::UserDefined, "User Defined"},
                               {3, ChannelShape::Circular, "Circular"},
                               {4, ChannelShape::Box, "Box"},
                               {5, ChannelShape::Triangular, "Triangular"},
                               {6, ChannelShape::Parabolic, "Parabolic"}};
    for (const ShapeCase& Case : Cases) {
        Form.ChannelShapeOption = Case.Option;
        ReadProjectForm(Form, P, App);
        EXPECT_EQ(App.InputError, 0);
        EXPECT_EQ(P.Shape, Case.Shape) << Case.Option;
        EXPECT_EQ(P.ShapeName, Case.Name) << Case.Option;
    }
}

TEST_F(ReadForm, ReadsNumbersWithBlanksAroundThem) {
    Form.TMaxDepth = "  2.5 ";
    Form.TDepthInc = "\t0.1";
    // A slope of 0 is stored without an error; this reading does not ask for a positive one.
    Form.TCSlope = "0 ";
    ReadProjectForm(Form, P, App);
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(P.MaxDepth, 2.5);
    EXPECT_EQ(P.DepthInc, 0.1);
    EXPECT_EQ(P.ChannelSlope, 0);
}

// Which steps stored their field before the failure: 0 none, 1 the
// description, 2 also the shape, 3 also the maximum depth, 4 also the increment.
struct FailCase {
    const char* Name;
    std::function<void(ProjectFormFields&)> Edit;
    const char* Message;
    // Goes no higher than 4: the slope is the last entry, and when it fails it is not stored.
    int StoredSteps;
};

// Entries are read in the order description, shape, maximum depth, increment, slope. With "abc" as
// increment, the description, the shape and the depth of 3 are stored, while the increment stays
// 0.5 and the slope 0.01. With all three numbers bad, only the maximum depth is reported.
TEST_F(ReadForm, FirstFailingEntryStopsTheReadingAndKeepsEarlierEntries) {
    const FailCase Cases[] = {
        {"double quote in the description",
         [](ProjectFormFields& F) { F.TProjectDescription = "The \"Old\" Mill"; },
         Msg::BadDescription, 0},
        {"shape option beyond the seven", [](ProjectFormFields& F) { F.ChannelShapeOption = 7; },
         Msg::BadShape, 1},
        {"no shape option", [](ProjectFormFields& F) { F.ChannelShapeOption = -1; }, Msg::BadShape,
         1},
        {"empty maximum depth", [](ProjectFormFields& F) { F.TMaxDepth = ""; }, Msg::BadMaxDepth,
         2},
        {"blank maximum depth", [](ProjectFormFields& F) { F.TMaxDepth = "   "; }, Msg::BadMaxDepth,
         2},
        {"maximum depth with a unit", [](ProjectFormFields& F) { F.TMaxDepth = "3 m"; },
         Msg::BadMaxDepth, 2},
        {"every number bad",
         [](ProjectFormFields& F) { F.TMaxDepth = F.TDepthInc = F.TCSlope = "x"; },
         Msg::BadMaxDepth, 2},
        {"letters as increment", [](ProjectFormFields& F) { F.TDepthInc = "abc"; },
         Msg::BadDepthInc, 3},
        {"empty slope", [](ProjectFormFields& F) { F.TCSlope = ""; }, Msg::BadSlope, 4},
        {"two numbers as slope", [](ProjectFormFields& F) { F.TCSlope = "0.001 0.002"; },
         Msg::BadSlope, 4},
    };
    for (const FailCase& Case : Cases) {
        // The framework runs SetUp once for the whole test, so it is called here for each case;
        // otherwise the last edit and the entries already stored would carry over.
        SetUp();
        Case.Edit(Form);
        ReadProjectForm(Form, P, App);
        EXPECT_EQ(App.InputError, 1) << Case.Name;
        EXPECT_EQ(App.ErrorMessage, Case.Message) << Case.Name;
        EXPECT_EQ(P.Description, Case.StoredSteps >= 1 ? "Mill race" : "old") << Case.Name;
        EXPECT_EQ(P.Shape,
                  Case.StoredSteps >= 2 ? ChannelShape::Trapezoidal : ChannelShape::UserDefined)
            << Case.Name;
        EXPECT_EQ(P.ShapeName, Case.StoredSteps >= 2 ? "Trapezoidal" : "User Defined") << Case.Name;
        EXPECT_EQ(P.MaxDepth, Case.StoredSteps >= 3 ? 3 : 9) << Case.Name;
        EXPECT_EQ(P.DepthInc, Case.StoredSteps >= 4 ? 0.2 : 0.5) << Case.Name;
        // The slope comes last, so it keeps its old value in each of these failures.
        EXPECT_EQ(P.ChannelSlope, 0.01) << Case.Name;
    }
}

TEST_F(ReadForm, MessagesReadAsTheUserSeesThem) {
    Form.TMaxDepth = "";
    ReadProjectForm(Form, P, App);
    EXPECT_EQ(App.ErrorMessage, "Entry for Maximum Depth is not a number");

    // The maximum depth box is still empty from above, so this message also shows that the
    // description is checked first.
    Form.TProjectDescription = "6\" pipe";
    ReadProjectForm(Form, P, App);
    EXPECT_EQ(App.ErrorMessage, "Entry for Project Description is invalid");
}

// A reset project shows both depths as empty boxes, and an empty box is not a number. The reading
// therefore stops at the maximum depth, the first of the two, before it gets to the slope.
TEST(ProjectFormRoundTrip, NewProjectAsksForTheMaximumDepthFirst) {
    ProjectData P;
    AppState App;
    ResetProject(P, App);
    ProjectFormFields Form;
    FillProjectForm(P, Form);
    EXPECT_EQ(Form.TMaxDepth, "");
    EXPECT_EQ(Form.TDepthInc, "");
    EXPECT_EQ(Form.TCSlope, "0.000000");
    ReadProjectForm(Form, P, App);
    EXPECT_EQ(App.InputError, 1);
    EXPECT_EQ(App.ErrorMessage, Msg::BadMaxDepth);
}

TEST(ProjectFormRoundTrip, RoundsDepthsToTwoDecimalsAndKeepsTheSlope) {
    // The first three members go into the project, the last three are what it holds after a fill
    // and a reading.
    struct RoundCase {
        double MaxDepth, DepthInc, Slope;
        double ReadMaxDepth, ReadDepthInc, ReadSlope;
    };
    // A depth takes on the rounded value of its box: 7.777 shows as 7.78 and is stored as 7.78,
    // and 0.0333 becomes 0.03. The slopes come back unchanged, even 1e-7, because the fill gives
    // them more digits where six decimals are not enough.
    const RoundCase Cases[] = {
        {7.777, 0.0333, 0.0005, 7.78, 0.03, 0.0005},
        {2.125, 0.125, 0.00012345678, 2.13, 0.13, 0.00012345678},
        {3, 0.1, 0.0000015, 3, 0.1, 0.0000015},
        {4, 0.25, 1e-7, 4, 0.25, 1e-7},
        {4, 0.25, 0, 4, 0.25, 0},
    };
    for (const RoundCase& Case : Cases) {
        ProjectData P;
        AppState App;
        P.Shape = ChannelShape::Trapezoidal;
        P.MaxDepth = Case.MaxDepth;
        P.DepthInc = Case.DepthInc;
        P.ChannelSlope = Case.Slope;
        ProjectFormFields Form;
        FillProjectForm(P, Form);
        ReadProjectForm(Form, P, App);
        // After a failed reading the project would still hold unrounded values, so the checks
        // below would only add misleading failures.
        ASSERT_EQ(App.InputError, 0) << Case.MaxDepth;
        EXPECT_EQ(P.Shape, ChannelShape::Trapezoidal);
        EXPECT_EQ(P.MaxDepth, Case.ReadMaxDepth) << Case.MaxDepth;
        EXPECT_EQ(P.DepthInc, Case.ReadDepthInc) << Case.MaxDepth;
        EXPECT_EQ(P.ChannelSlope, Case.ReadSlope) << Case.MaxDepth;
    }
}

} // namespace
} // namespace fluvix
