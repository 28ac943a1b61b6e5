// Every window, text, file, picture and page of a US customary project names
// its units in feet: no SI unit is left in any of their texts.

#include "calculation/Calculation.h"
#include "insight/HydraulicSummary.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "plots/PlotPictures.h"
#include "plots/PlotReadouts.h"
#include "plots/PointerReadout.h"
#include "printing/InputReport.h"
#include "printing/PageChecks.h"
#include "printing/ProfilePlotPrint.h"
#include "printing/RatingPlotPrint.h"
#include "printing/RatingTablePrint.h"
#include "printing/ResultsPrint.h"
#include "support/AcceptanceFixtures.h"
#include "support/RecordingGrid.h"
#include "tables/ProfileTableCsv.h"
#include "tables/ProfileTableGrid.h"
#include "tables/ProfileTableText.h"
#include "tables/RatingTableCsv.h"
#include "tables/RatingTableGrid.h"
#include "tables/RatingTableText.h"
#include "tables/SummaryCsv.h"
#include "tables/SummaryDocument.h"
#include "tables/XSPropTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fluvix::test {
namespace {

// Builds the calculated US project that every test here starts from. The fixture is read,
// converted as a whole, given a depth range in feet and then calculated, so the rating and profile
// results are already in US units when a test shows them.
std::unique_ptr<Workspace> USProject() {
    auto W = std::make_unique<Workspace>();
    ReadFixtureProject("rect_floodplain_manning", W->Project);
    W->Project = ProjectInUnits(W->Project, UnitSystem::US);
    // The depth range is set after the conversion, because a value set before it would be
    // converted too. 25 ft in steps of 0.5 ft makes 50 steps.
    W->Project.MaxDepth = 25;
    W->Project.DepthInc = 0.5;
    // Reading the fixture fills just W->Project, so the flag in W->App has to be set by hand
    // before the calculation.
    W->App.RectGeometryEntered = 1;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(RunBatchCalculation(*W).Ok);
    return W;
}

// Collects the cells row by row from row 0, so headings are checked together with the values.
std::vector<std::string> GridTexts(const RecordingGrid& Grid) {
    std::vector<std::string> Texts;
    for (int R = 0; R < Grid.Rows(); ++R) {
        for (int C = 0; C < Grid.Cols(); ++C) {
            Texts.push_back(Grid.Cell(R, C));
        }
    }
    return Texts;
}

// Compares whole texts: "Q (cfs)" is not found inside a longer cell such as "Max Q (cfs)".
bool Holds(const std::vector<std::string>& Texts, const std::string& Text) {
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// A text with an SI unit in it reads differently in US units.
void ExpectNoSIUnit(const std::vector<std::string>& Texts, const char* Where) {
    for (const std::string& Text : Texts) {
        // InUnits serves as the detector, so this check reaches as far as InUnits does: a unit it
        // does not rewrite passes here. An empty list passes as well, which is why the tests also
        // look for certain labels in feet.
        EXPECT_EQ(InUnits(Text, UnitSystem::US), Text) << Where;
    }
}

TEST(UnitLabels, TablesAndTheirTextsAndFilesAreInFeet) {
    const auto W = USProject();
    RecordingGrid Rating, Props, Results, Profile;
    for (RecordingGrid* Grid : {&Rating, &Props, &Results, &Profile}) {
        Grid->SetGeometry(0, 0, 12000, 6000);
    }
    FillRatingGrid(*W, Rating);
    // Without a filled property table the checks below would say nothing about it, so the test
    // stops here.
    ASSERT_TRUE(FillXSPropTable(*W, Props));
    FillResultsGrid(W->Project, W->Profiles, Results, 2000, 1000);
    FillProfileGrid(W->Project, W->Profiles, Profile);
    EXPECT_TRUE(Holds(GridTexts(Rating), "Elev. (ft)"));
    EXPECT_TRUE(Holds(GridTexts(Rating), "A (sq.ft)"));
    EXPECT_TRUE(Holds(GridTexts(Rating), "V (ft/s)"));
    EXPECT_TRUE(Holds(GridTexts(Rating), "Q (cfs)"));
    EXPECT_TRUE(Holds(GridTexts(Props), "P (ft)"));
    EXPECT_TRUE(Holds(GridTexts(Results), "Normal Depth (ft)"));
    EXPECT_TRUE(Holds(GridTexts(Profile), "X(ft)"));
    for (const RecordingGrid* Grid : {&Rating, &Props, &Results, &Profile}) {
        ExpectNoSIUnit(GridTexts(*Grid), "grid");
    }
    const std::string RatingText = CopyRatingTable(W->Project, W->Rating);
    const std::string ProfileText = CopyProfileTable(W->Project, W->Profiles);
    // The copied text is separated by tabs and writes "(sq. ft)" with a blank, unlike the "A
    // (sq.ft)" of the grid.
    EXPECT_NE(RatingText.find("(ft)\t(sq. ft)\t(ft/s)\t(cfs)"), std::string::npos);
    EXPECT_NE(ProfileText.find("Q(cfs)"), std::string::npos);
    ExpectNoSIUnit({RatingText, ProfileText}, "copy");
    const std::string RatingCsv = RatingTableCsv(W->Project, W->Rating);
    const std::string ProfileCsv = ProfileTableCsv(W->Project, W->Profiles);
    // Everything up to the first line end is the heading, compared in full: 2 depth columns, 5 for
    // each of the 3 channel parts and the total make 18. Units are name endings here, such as
    // _sqft and _fps.
    EXPECT_EQ(RatingCsv.substr(0, RatingCsv.find('\n')),
              "Depth_ft,WSElev_ft,LeftArea_sqft,LeftPerim_ft,LeftTop_ft,LeftVel_fps,LeftQ_cfs,"
              "MainArea_sqft,MainPerim_ft,MainTop_ft,MainVel_fps,MainQ_cfs,RightArea_sqft,"
              "RightPerim_ft,RightTop_ft,RightVel_fps,RightQ_cfs,TotalQ_cfs");
    EXPECT_EQ(ProfileCsv.substr(0, ProfileCsv.find('\n')),
              "Flow,Discharge_cfs,TailwaterElev_ft,ProfileType,NormalDepth_ft,CriticalDepth_ft,"
              "ProfileSta_ft,ProfileWSElev_ft");
}

TEST(UnitLabels, PlotsAndTheirReadoutsAreInFeet) {
    const auto W = USProject();
    RecordingSurface Rating, Profile, Section;
    DrawRatingPicture(Rating, *W);
    DrawProfilePicture(Profile, *W, {1});
    EXPECT_TRUE(Holds(Rating.Texts(), "Elevation (ft)"));
    EXPECT_TRUE(Holds(Rating.Texts(), "Discharge (cfs)"));
    EXPECT_TRUE(Holds(Profile.Texts(), "Station (ft)"));
    // 882.8667 cfs is 25 cubic metres per second at about 35.3147 cubic feet to the cubic metre;
    // the label shows the converted value unrounded.
    EXPECT_TRUE(Holds(Profile.Texts(), "Q = 882.8666680372146 cfs"));
    const std::string RatingReadout = RatingPointerText(W->Plot, W->Rating, W->Project, 400);
    EXPECT_NE(RatingReadout.find(" cfs   WS Elev = "), std::string::npos) << RatingReadout;
    // Both read-outs take the same W->Plot, so the profile is drawn again right before its own
    // read-out is asked for.
    DrawProfilePicture(Profile, *W, {1});
    const std::string ProfileReadout = ProfilePointerText(W->Plot, W->Profiles, 1, 400);
    // Looks at the last three characters alone, which leaves the wording and numbers before the
    // unit free to change.
    EXPECT_EQ(ProfileReadout.substr(ProfileReadout.size() - 3), " ft") << ProfileReadout;
    // The section is opened from the project first, as the section picture and its read-out below
    // both work from the workspace's plot state.
    ASSERT_TRUE(OpenSectionFromProject(W->Plot, W->App, W->Project));
    DrawSectionPicture(Section, *W);
    ExpectNoSIUnit(Rating.Texts(), "rating plot");
    ExpectNoSIUnit(Profile.Texts(), "profile plot");
    ExpectNoSIUnit(Section.Texts(), "section plot");
    ExpectNoSIUnit({RatingReadout, ProfileReadout, SectionPointerText(W->Plot, 0, 500)},
                   "read-outs");
}

TEST(UnitLabels, TheSummaryIsInFeet) {
    const auto W = USProject();
    const SummaryDocument Doc = BuildSummaryDocument(SummarizeHydraulics(*W));
    // Starts from a copy of the warnings and appends every table cell, so one list covers all the
    // text of the summary.
    std::vector<std::string> Texts = Doc.Warnings;
    for (const SummaryTable* Table : {&Doc.Flows, &Doc.Rating, &Doc.Capacity}) {
        for (const std::vector<std::string>& Row : Table->Rows) {
            Texts.insert(Texts.end(), Row.begin(), Row.end());
        }
    }
    EXPECT_TRUE(Holds(Texts, "Normal depth (ft)"));
    EXPECT_TRUE(Holds(Texts, "Shear stress at yn (lb/sq.ft)"));
    EXPECT_TRUE(Holds(Texts, "(cfs)"));
    EXPECT_TRUE(Holds(Texts, "Bank-full depth (ft)"));
    EXPECT_TRUE(Holds(Texts, "Bank-full discharge (cfs)"));
    ExpectNoSIUnit(Texts, "summary");
    const std::string Csv = SummaryCsv(SummarizeHydraulics(*W));
    // The inner find gives the first comma and the outer one the second, so the text before it is
    // the first two column names.
    EXPECT_EQ(Csv.substr(0, Csv.find(',', Csv.find(',') + 1)), "Flow,NormalDepth_ft");
    // The commas on both sides make this match a whole column name, not the end of a longer one.
    EXPECT_NE(Csv.find(",AtNormalDepth.ShearStress_psf,"), std::string::npos);
    // The capacity values have a heading line of their own within the same file; the line ends on
    // both sides show that nothing else is on it.
    EXPECT_NE(Csv.find("\nCapacity.BankfullDepth_ft,Capacity.BankfullDischarge_cfs,"
                       "Capacity.TopDepth_ft,Capacity.TopDischarge_cfs\n"),
              std::string::npos);
}

TEST(UnitLabels, PrintedPagesAreInFeet) {
    const auto W = USProject();
    RecordingSurface Input, Rating, Results, RatingPlot, ProfilePlot;
    PrintInputReport(Input, W->Project, FixedDate);
    PrintRatingTable(Rating, *W, FixedDate);
    PrintResults(Results, *W, FixedDate);
    PrintRatingPlot(RatingPlot, *W, FixedDate);
    PrintProfilePlot(ProfilePlot, *W, 1, 0, FixedDate);
    // A few labels are looked for by name on the table pages; the two plot pages are covered by
    // the search for SI units below.
    EXPECT_TRUE(Holds(Input.Texts(), "Max. Depth (ft) :"));
    EXPECT_TRUE(Holds(Input.Texts(), "Channel Slope (ft/ft) :"));
    EXPECT_TRUE(Holds(Rating.Texts(), "A (sq.ft)"));
    EXPECT_TRUE(Holds(Results.Texts(), "TW El. (ft)"));
    for (const RecordingSurface* Page : {&Input, &Rating, &Results, &RatingPlot, &ProfilePlot}) {
        ExpectNoSIUnit(Page->Texts(), "page");
    }
}

} // namespace
} // namespace fluvix::test
