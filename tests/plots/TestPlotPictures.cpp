/*
 * Checks the complete pictures built from a computed project, where the plot tests look at single
 * parts. Each picture must set up its own scale, background and font, since the surface it is
 * given may carry other settings. A profile picture of several flows must print what the single
 * pictures print, one after another, on one background.
 */
#include "plots/PlotPictures.h"

#include "model/Workspace.h"
#include "plots/PlotOps.h"
#include "plots/PlotReadouts.h"
#include "plots/ScreenFont.h"
#include "support/ComputedProject.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fluvix::test {
namespace {

// Builds the project anew for each call, so nothing that one drawing leaves in the workspace can
// reach the next.
RecordingSurface ProfilePicture(const std::vector<int>& Flows) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    RecordingSurface S;
    DrawProfilePicture(S, W, Flows);
    return S;
}

TEST(PlotPictures, EachStartsOnAClearedThousandByThousandPictureInTheScreenFont) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    W.App.RectGeometryEntered = 1; // as opening the file marks it
    // Fills the outline that the section picture draws.
    ASSERT_TRUE(OpenSectionFromProject(W.Plot, W.App, W.Project));
    const struct {
        const char* Name;
        std::function<void(DrawSurface&)> Draw;
    } Pictures[] = {
        {"rating", [&W](DrawSurface& S) { DrawRatingPicture(S, W); }},
        {"profile", [&W](DrawSurface& S) { DrawProfilePicture(S, W, {1}); }},
        {"section", [&W](DrawSurface& S) { DrawSectionPicture(S, W); }},
    };
    for (const auto& Picture : Pictures) {
        RecordingSurface S;
        // A picture that does not choose its own font would print in this one and fail the checks
        // below.
        S.SetFont("Arial", 10, false); // what a printer page starts with
        Picture.Draw(S);
        ASSERT_GE(S.Ops.size(), 3u) << Picture.Name;
        EXPECT_EQ(S.Ops[0].Type, DrawOp::Kind::Scale) << Picture.Name;
        EXPECT_EQ(S.Ops[0].X1, 1000) << Picture.Name;
        EXPECT_EQ(S.Ops[0].Y1, 1000) << Picture.Name;
        EXPECT_EQ(S.Ops[1].Type, DrawOp::Kind::Clear) << Picture.Name;
        const std::vector<DrawOp> Texts = S.OfKind(DrawOp::Kind::Text);
        // Without any text the loop below would check nothing and pass.
        ASSERT_FALSE(Texts.empty()) << Picture.Name;
        for (const DrawOp& Text : Texts) {
            EXPECT_EQ(Text.FontName, ScreenFontName) << Picture.Name << ": " << Text.Text;
            EXPECT_EQ(Text.FontPoints, ScreenFontPoints) << Picture.Name << ": " << Text.Text;
            EXPECT_EQ(Text.Bold, ScreenFontBold) << Picture.Name << ": " << Text.Text;
        }
    }
}

TEST(PlotPictures, ProfileFlowsAreDrawnInTheirOrderOnOnePicture) {
    // Flow 3 comes before flow 1 so that sorting the flows would show up as a different order of
    // texts.
    std::vector<std::string> Expected = ProfilePicture({3}).Texts();
    const std::vector<std::string> Second = ProfilePicture({1}).Texts();
    Expected.insert(Expected.end(), Second.begin(), Second.end());
    const RecordingSurface Both = ProfilePicture({3, 1});
    EXPECT_EQ(Both.Texts(), Expected);
    // A second clear would wipe out the flow drawn before it.
    EXPECT_EQ(Both.OfKind(DrawOp::Kind::Clear).size(), 1u);
}

} // namespace
} // namespace fluvix::test
