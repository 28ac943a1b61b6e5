/*
 * Prints the profile of one flow and checks the recorded lines, box and texts against coordinates
 * worked out by hand. MildWorkspace supplies a profile with round numbers and Print sends its flow
 * 2 at a given vertical offset: 0 for the upper half of the page, 1000 for the lower. The
 * remaining tests cover the page header, the legend position, a profile of zero length and the
 * screen plot state, which printing must not change.
 */
#include "printing/ProfilePlotPrint.h"

#include "model/Workspace.h"
#include "printing/PageChecks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using fluvix::LineStyle;
using fluvix::PaletteColour;
using fluvix::Workspace;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::LineAt;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

// A "Mild - Normal" profile of 7.5 cms over 100 m on a bed at 10 m sloping
// 0.001: normal depth 1.5, critical depth 0.5, the water surface on the
// normal-depth line. Elevation axis 10 to 12, so elevation e is at
// y = 200 + (12 - e) x 300.
std::unique_ptr<Workspace> MildWorkspace() {
    auto W = std::make_unique<Workspace>();
    fluvix::ProjectData& P = W->Project;
    P.Description = "Mild reach";
    P.MainElev = 10;
    P.ChannelSlope = 0.001;
    // Two flows, of which just the second is filled in, so output taken from flow 1 by mistake
    // would not match the expected values.
    P.FlowCount = 2;
    P.Discharge[2] = 7.5;
    fluvix::ProfileSet& G = W->Profiles;
    G.ProfileType[2] = "Mild - Normal";
    G.NormalDepth[2] = 1.5;
    G.CriticalDepth[2] = 0.5;
    G.ProfilePoints[2] = 2;
    G.ProfileSta(1, 2) = 0;
    G.ProfileSta(2, 2) = 100;
    G.ProfileWSElev(1, 2) = 11.5;
    // The bed rises with the station: at 100 m it is 10 + 0.001 x 100 = 10.1, and the normal depth
    // of 1.5 brings the water surface to 11.6.
    G.ProfileWSElev(2, 2) = 11.6;
    return W;
}

RecordingSurface Print(const Workspace& W, double Offset) {
    RecordingSurface S;
    fluvix::PrintProfilePlot(S, W, 2, Offset, FixedDate);
    return S;
}

struct LineCase {
    const char* Name;
    double X1, Y1, X2, Y2;
    // Pen width, compared together with the style because several lines differ in nothing but
    // these two and their position.
    int Width;
    LineStyle Style;
};

TEST(PrintProfilePlot, LowerHalfIsShiftedByItsOffset) {
    const auto W = MildWorkspace();
    const RecordingSurface S = Print(*W, 1000);
    // Stations run from right to left, 0 m at x 800 and 100 m at x 200. With the offset, the bed
    // at station 0 is at y = 1000 + 200 + (12 - 10) x 300 = 1800, and at station 100 it is at 1200
    // + (12 - 10.1) x 300 = 1770. The critical line starts at elevation 10.5, which gives 1650.
    const LineCase Lines[] = {
        {"separator", 50, 1000, 950, 1000, 4, LineStyle::Solid},
        {"bed", 800, 1800, 200, 1770, 4, LineStyle::Solid},
        {"normal depth", 800, 1350, 200, 1320, 1, LineStyle::Dash},
        {"normal sample", 825, 1710, 855, 1710, 1, LineStyle::Dash},
        {"critical depth", 800, 1650, 200, 1620, 1, LineStyle::Dot},
        {"critical sample", 825, 1760, 855, 1760, 1, LineStyle::Dot},
        {"station 0", 800, 1800, 800, 1200, 1, LineStyle::Solid},
        {"elevation 11", 200, 1500, 800, 1500, 1, LineStyle::Solid},
    };
    for (const LineCase& L : Lines) {
        const DrawOp* Op = LineAt(S, L.X1, L.Y1, L.X2, L.Y2);
        ASSERT_NE(Op, nullptr) << L.Name;
        EXPECT_EQ(Op->Width, L.Width) << L.Name;
        EXPECT_EQ(Op->Style, L.Style) << L.Name;
    }
    // The water surface lies on the normal-depth line, drawn solid in width 2.
    bool WaterSurface = false;
    // Both lines have the same end points, and the lookup by end points above is expected to
    // return the dashed one, so the solid one has to be searched for by width and style.
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
        EXPECT_EQ(Op.Colour, PaletteColour::Black);
        WaterSurface |= Op.X1 == 800 && Op.Y1 == 1350 && Op.X2 == 200 && Op.Y2 == 1320 &&
                        Op.Width == 2 && Op.Style == LineStyle::Solid;
    }
    EXPECT_TRUE(WaterSurface);

    // The legend stands at the bottom of the plot here, since the water surface at station 0
    // (11.5) is above the middle of the axis (11). Its lower edge meets the bed at y 1800.
    const auto Boxes = S.OfKind(DrawOp::Kind::Box);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].X1, 820);
    EXPECT_EQ(Boxes[0].Y1, 1670);
    EXPECT_EQ(Boxes[0].X2, 970);
    EXPECT_EQ(Boxes[0].Y2, 1800);
    EXPECT_EQ(Boxes[0].Style, LineStyle::Solid);
    // The lower half shares the page with the upper one, so it must neither repeat the header nor
    // begin with the new line that starts a page.
    EXPECT_TRUE(S.TextsEqual("Fluvix v1.0 Output for Project :").empty());
    EXPECT_EQ(S.OfKind(DrawOp::Kind::NewLine).size(), 0u);
}

// At 8 pt a character is 8 wide and 16 high.
TEST(PrintProfilePlot, TextsOfTheLowerHalf) {
    const auto W = MildWorkspace();
    const RecordingSurface S = Print(*W, 1000);
    // Elevation labels start 10 above their line: 12 is at y 1200, its label at 1190. Station
    // labels start 10 left of theirs, whatever their length. Legend names are centred on their
    // samples, 1710 - 16 / 2 = 1702.
    const struct {
        const char* Text;
        double X, Y;
        bool Bold;
    } Texts[] = {
        {"10", 50, 1790, false},
        {"12", 50, 1190, false},
        {"0", 790, 1900, false},
        {"100", 190, 1900, false},
        {"Normal", 870, 1702, true},
        {"Critical", 870, 1752, true},
        {"Flow Description for Q = 7.5 (cms) : Mild - Normal", 50, 1100, true},
    };
    for (const auto& T : Texts) {
        const DrawOp* Op = TextAt(S, T.Text, T.X, T.Y);
        ASSERT_NE(Op, nullptr) << T.Text;
        EXPECT_EQ(Op->FontName, "Arial");
        EXPECT_EQ(Op->FontPoints, 8) << T.Text;
        EXPECT_EQ(Op->Bold, T.Bold) << T.Text;
        EXPECT_EQ(Op->Colour, PaletteColour::Black) << T.Text;
    }
}

TEST(PrintProfilePlot, UpperHalfStartsThePageWithTheHeaderLower) {
    auto W = MildWorkspace();
    // The water surface at station 0 below the middle of the axis puts the legend high.
    W->Profiles.ProfileWSElev(1, 2) = 10.8;
    const RecordingSurface S = Print(*W, 0);
    ASSERT_EQ(S.Ops.front().Type, DrawOp::Kind::NewLine);
    EXPECT_NE(TextAt(S, "Fluvix v1.0 Output for Project :", 50, 50), nullptr);
    EXPECT_NE(TextAt(S, "Mild reach", 380, 75), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 75), nullptr);
    // The separator is drawn with the lower half, so a page that holds a single profile has none.
    EXPECT_EQ(LineAt(S, 50, 1000, 950, 1000), nullptr);
    // The bed again, now without the 1000 of the lower half: 1800 and 1770 become 800 and 770.
    EXPECT_NE(LineAt(S, 800, 800, 200, 770), nullptr);
    const auto Boxes = S.OfKind(DrawOp::Kind::Box);
    ASSERT_EQ(Boxes.size(), 1u);
    // The legend keeps its height of 130 but now hangs from the top of the plot at y 200, clear of
    // the water surface at station 0, which is at 200 + (12 - 10.8) x 300 = 560.
    EXPECT_EQ(Boxes[0].Y1, 200);
    EXPECT_EQ(Boxes[0].Y2, 330);
    EXPECT_NE(TextAt(S, "Flow Description for Q = 7.5 (cms) : Mild - Normal", 50, 100), nullptr);
}

TEST(PrintProfilePlot, LeavesTheScreenPlotStateAlone) {
    auto W = MildWorkspace();
    // Each value differs from what this printout works with (length 100, flow 2, axis 10 to 12),
    // so a write to the shared plot state would show.
    W->Plot.ProfileLength = 240;
    W->Plot.DrawnFlow = 1;
    W->Plot.ElevAxisMin = 3;
    W->Plot.ElevAxisMax = 9;
    Print(*W, 0);
    EXPECT_EQ(W->Plot.ProfileLength, 240);
    EXPECT_EQ(W->Plot.DrawnFlow, 1);
    EXPECT_EQ(W->Plot.ElevAxisMin, 3);
    EXPECT_EQ(W->Plot.ElevAxisMax, 9);
}

TEST(PrintProfilePlot, AProfileWithoutLengthGetsOnlyItsFurnitureAndTitle) {
    auto W = MildWorkspace();
    // Both stations are now 0. The separator remains as the sole line, and the title is still
    // printed, but axes, curves and legend are left out.
    W->Profiles.ProfileSta(2, 2) = 0;
    const RecordingSurface S = Print(*W, 1000);
    ASSERT_EQ(S.OfKind(DrawOp::Kind::Line).size(), 1u);
    EXPECT_NE(LineAt(S, 50, 1000, 950, 1000), nullptr);
    EXPECT_TRUE(S.OfKind(DrawOp::Kind::Box).empty());
    EXPECT_NE(TextAt(S, "Flow Description for Q = 7.5 (cms) : Mild - Normal", 50, 1100), nullptr);
}

} // namespace
