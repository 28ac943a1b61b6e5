/*
 * Calls the command functions directly, without a main window: a scripted Ui gives the answers and
 * keeps the messages, and the recording windows write each call down as text. Most tests first
 * open or calculate the example, run a command and compare the recorded calls, in order, with the
 * expected list. The commands work together through the workspace, whose App holds the mode, the
 * current view and the open flags, and whose computed profiles are reused until the next
 * calculation. The last test takes the warning boxes alone and runs their delayed work by hand.
 */
#include "model/ProjectFormFields.h"
#include "model/Workspace.h"
#include "shell/CopyPrintCommands.h"
#include "shell/ExitCommands.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "shell/ResultCommands.h"
#include "shell/WarningBoxes.h"
#include "support/RecordingShellWindows.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window's commands on recording windows: which windows each one
// opens, draws, lays out and closes, and in which order.
namespace fluvix::test {
namespace {

using Calls = std::vector<std::string>;

const std::string Example = std::string(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx";

// The test framework builds a new object for each test, so no project, setting, message or
// recorded call carries over from one test to the next.
class ShellCommands : public ::testing::Test {
  protected:
    std::unique_ptr<Workspace> W = std::make_unique<Workspace>();
    ScriptedUi Ui;
    RecordingShellWindows Windows;

    // Recording windows have no form that could fill itself, so the fields are filled here after
    // the file is read. CalculateResults takes its entries from W->Form, and a test can change one
    // there before calculating.
    void Open() {
        Command::OpenProjectFile(*W, Ui, Windows, Example);
        ASSERT_EQ(W->App.InputError, 0);
        // What the project form does when it is shown.
        FillProjectForm(W->Project, W->Form);
    }
    // The records are emptied last, so a test sees just the calls of its own commands. The rating
    // table stays open and is the current view, and the profiles are not computed yet.
    void Calculate() {
        Open();
        Command::CalculateResults(*W, Ui, Windows);
        ASSERT_EQ(W->App.ResultsMode, 1);
        Windows.Calls.clear();
        Ui.BusyCalls = 0;
    }
};

TEST_F(ShellCommands, OpenListsTheFileThenCalculateSwapsTheFormForTheRatingTable) {
    Open();
    // The form is closed and shown again even on the first opening, so that it is filled anew from
    // the project just read.
    EXPECT_EQ(Windows.Calls, (Calls{"ShowRecentFiles", "SetCaption Fluvix - " + Example,
                                    "CloseProjectForm", "ShowProjectForm"}));
    ASSERT_TRUE(Windows.RecentFiles);
    EXPECT_EQ((*Windows.RecentFiles)[0], Example);

    Windows.Calls.clear();
    Command::CalculateResults(*W, Ui, Windows);
    EXPECT_EQ(Windows.Calls,
              (Calls{"CloseProjectForm", "ApplyViewMode", "ShowResult RatingTable"}));
    // The layout is the one handed over with ApplyViewMode. Results mode offers the way back to
    // input and takes the file menu away; BackToInput and New bring that menu back.
    ASSERT_TRUE(Windows.Layout);
    EXPECT_TRUE(Windows.Layout->BackInpt);
    EXPECT_FALSE(Windows.Layout->FileMenu);
    EXPECT_EQ(W->App.CurrentView, ResultWindow::RatingTable);
    EXPECT_EQ(W->App.RatTabOpen, 1);
    EXPECT_FALSE(Ui.Busy);
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(ShellCommands, AnInputErrorIsShownAndTouchesNoWindow) {
    Open();
    Windows.Calls.clear();
    // The entry is checked before the first window call, so the form stays open and the mode does
    // not change.
    W->Form.TMaxDepth = "deep";
    Command::CalculateResults(*W, Ui, Windows);
    EXPECT_TRUE(Windows.Calls.empty());
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "Entry for Maximum Depth is not a number");
    EXPECT_EQ(Ui.Messages[0].Title, "Input Error");
    EXPECT_EQ(W->App.ResultsMode, 0);
    EXPECT_FALSE(Ui.Busy);
}

TEST_F(ShellCommands, EachViewShowsItsWindowAndThePlotsRedrawOnEveryUse) {
    Calculate();
    struct Row {
        const char* Name;
        std::function<void(Workspace&, UiServices&, ShellWindows&)> View;
        Calls Expected;
        ResultWindow CurrentView;
        std::int16_t AppState::*Open;
    };
    // The rows share one signature, so the two rating views, which take no Ui, are wrapped in
    // lambdas. Open points to the flag in AppState that the view must set.
    const Row Rows[] = {
        {"rating plot",
         [](auto& W, auto&, auto& S) { Command::ViewRatingPlot(W, S); },
         {"ShowResult RatingPlot", "DrawResult RatingPlot"},
         ResultWindow::RatingPlot,
         &AppState::RatPlotOpen},
        {"profile table",
         Command::ViewProfileTable,
         {"ShowResult ProfileTable"},
         ResultWindow::ProfileTable,
         &AppState::ProfTabOpen},
        {"profile plot",
         Command::ViewProfilePlot,
         {"ShowResult ProfilePlot", "DrawResult ProfilePlot"},
         ResultWindow::ProfilePlot,
         &AppState::ProfPlotOpen},
        {"hydraulic summary",
         Command::ViewSummary,
         {"ShowResult Summary"},
         ResultWindow::Summary,
         &AppState::SummaryOpen},
        {"water-surface profile",
         [this](auto& W, auto& U, auto& S) {
             // The command asks for a request on each use, so an answer is queued right before
             // each call, in both rounds.
             Ui.AnswerNextWaterSurfaceRequest(ProfileRequest{1, 3.0, std::nullopt});
             Command::ViewWaterSurfaceProfile(W, U, S);
         },
         {"ShowResult SurfaceProfile", "DrawResult SurfaceProfile"},
         ResultWindow::SurfaceProfile,
         &AppState::SurfaceOpen},
        {"rating table",
         [](auto& W, auto&, auto& S) { Command::ViewRatingTable(W, S); },
         {"ShowResult RatingTable"},
         ResultWindow::RatingTable,
         &AppState::RatTabOpen},
    };
    // In the second round the windows are already open and the same calls are still expected: the
    // plots are drawn again, and the flags stay at 1 instead of counting up.
    for (int Round = 0; Round < 2; ++Round) {
        for (const Row& R : Rows) {
            Windows.Calls.clear();
            R.View(*W, Ui, Windows);
            EXPECT_EQ(Windows.Calls, R.Expected) << R.Name;
            EXPECT_EQ(W->App.CurrentView, R.CurrentView) << R.Name;
            EXPECT_EQ(W->App.*R.Open, 1) << R.Name;
        }
    }
    // The profiles were computed once, under the busy pointer, which each
    // showing of the summary and each water-surface profile takes as well.
    EXPECT_EQ(W->App.ProfilesComputed, 1);
    // Each busy stretch makes two calls, on and off. That gives 2 for computing the profiles, 4
    // for two summaries and 4 for two water-surface profiles, 10 in all.
    EXPECT_EQ(Ui.BusyCalls, 2 + 2 * 2 + 2 * 2);
    EXPECT_FALSE(Ui.Busy);
}

// The example's third flow starts at critical depth, among other things:
// computing the profiles says so once, in the warnings of that action.
TEST_F(ShellCommands, ComputingTheProfilesWarnsOfWhatTheyAssumed) {
    Calculate();
    // Warnings from the calculation itself are dropped first, so that the list can be compared
    // with the assumptions of the profiles alone.
    W->Warnings.Clear();
    Command::ViewProfileTable(*W, Ui, Windows);
    ASSERT_FALSE(W->Profiles.Assumptions.empty());
    EXPECT_EQ(W->Warnings.Texts(), W->Profiles.Assumptions);
    // A find at position 0 means that the text begins this way; whatever follows is left open.
    EXPECT_EQ(W->Profiles.Assumptions[0].rfind("Flow 3: the tailwater depth 1.300 m lies below "
                                               "critical depth 2.323 m",
                                               0),
              0u);
    // The profile plot uses the profiles already computed, so it has nothing new to warn of.
    W->Warnings.Clear();
    Command::ViewProfilePlot(*W, Ui, Windows);
    EXPECT_TRUE(W->Warnings.Texts().empty());
}

TEST_F(ShellCommands, BackToInputAndTheResizeVisitTheOpenResultWindowsInTheirOrders) {
    Calculate();
    // The windows are opened in an order that matches neither list below, so both the layout and
    // the closing must follow orders of their own and not the order of opening.
    Command::ViewProfilePlot(*W, Ui, Windows);
    Command::ViewRatingPlot(*W, Windows);
    Command::ViewProfileTable(*W, Ui, Windows);
    Command::ViewSummary(*W, Ui, Windows);

    Windows.Calls.clear();
    Command::ArrangeResultWindows(*W, Windows);
    EXPECT_EQ(Windows.Calls, (Calls{"LayOutResult ProfileTable", "LayOutResult RatingTable",
                                    "LayOutResult RatingPlot", "LayOutResult ProfilePlot",
                                    "LayOutResult Summary"}));

    Windows.Calls.clear();
    Command::BackToInput(*W, Windows);
    // The result windows go first, then the menus change, and the form comes back last.
    EXPECT_EQ(Windows.Calls, (Calls{"CloseResult RatingTable", "CloseResult ProfilePlot",
                                    "CloseResult ProfileTable", "CloseResult RatingPlot",
                                    "CloseResult Summary", "ApplyViewMode", "ShowProjectForm"}));
    EXPECT_TRUE(Windows.Layout->FileMenu);
    EXPECT_EQ(W->App.ResultsMode, 0);
    EXPECT_FALSE(W->App.CurrentView);
    EXPECT_EQ(W->App.RatTabOpen + W->App.RatPlotOpen + W->App.ProfTabOpen + W->App.ProfPlotOpen +
                  W->App.SummaryOpen,
              0);

    // In input mode a resize lays nothing out.
    Windows.Calls.clear();
    Command::ArrangeResultWindows(*W, Windows);
    EXPECT_TRUE(Windows.Calls.empty());
}

TEST_F(ShellCommands, CopyTakesThePlotPicturesSizeFromItsWindow) {
    Calculate();
    // Width and height differ, so a mix-up of the two would show in the checks below.
    Windows.PictureOfPlots = {321, 123};
    const struct {
        ResultWindow View;
        Calls Expected;
        bool Picture;
    } Rows[] = {{ResultWindow::RatingTable, {}, false},
                {ResultWindow::RatingPlot, {"ResultPictureSize RatingPlot"}, true},
                {ResultWindow::ProfilePlot, {"ResultPictureSize ProfilePlot"}, true}};
    for (const auto& R : Rows) {
        Windows.Calls.clear();
        Ui.ClipboardHoldsPicture = false;
        Ui.PictureWidth = Ui.PictureHeight = 0;
        // The view is set by hand below, without the view command that would compute the profiles,
        // so they must be ready before the profile plot is copied. After the first row they
        // already are.
        Command::EnsureProfiles(*W, Ui);
        W->App.CurrentView = R.View;
        Command::Copy(*W, Ui, Windows);
        EXPECT_EQ(Windows.Calls, R.Expected) << NameOf(R.View);
        EXPECT_EQ(Ui.ClipboardHoldsPicture, R.Picture) << NameOf(R.View);
        EXPECT_EQ(Ui.PictureWidth, R.Picture ? 321 : 0) << NameOf(R.View);
        EXPECT_EQ(Ui.PictureHeight, R.Picture ? 123 : 0) << NameOf(R.View);
    }

    // Without a view nothing is copied.
    Ui.Clipboard = "before";
    W->App.CurrentView.reset();
    Command::Copy(*W, Ui, Windows);
    EXPECT_EQ(Ui.Clipboard, "before");
}

TEST_F(ShellCommands, DecliningToQuitInResultsModeGoesBackToTheForm) {
    Calculate();
    Ui.AnswerNextMessage(MessageAnswer::No);
    EXPECT_FALSE(Command::CloseMainWindow(*W, Ui, Windows));
    // The first three calls are the return to input with just the rating table open. The second
    // ShowProjectForm comes on top of them when the user declines.
    EXPECT_EQ(Windows.Calls, (Calls{"CloseResult RatingTable", "ApplyViewMode", "ShowProjectForm",
                                    "ShowProjectForm"}));
    EXPECT_EQ(W->App.ResultsMode, 0);

    Windows.Calls.clear();
    // The program is in input mode by now, so no result window is left to close. The returned true
    // lets the main window close.
    Ui.AnswerNextMessage(MessageAnswer::Yes);
    EXPECT_TRUE(Command::CloseMainWindow(*W, Ui, Windows));
    EXPECT_TRUE(Windows.Calls.empty());
    ASSERT_EQ(Ui.Messages.size(), 2u);
    EXPECT_EQ(Ui.Messages[1].Text, "Do You Want to Quit Fluvix ?");
}

TEST_F(ShellCommands, NewShowsAnUntitledProjectInInputMode) {
    Calculate();
    Command::New(*W, Ui, Windows);
    // The caption ends after the dash because an untitled project has an empty file name.
    EXPECT_EQ(Windows.Calls, (Calls{"ApplyViewMode", "SetCaption Fluvix - ", "CloseProjectForm",
                                    "ShowProjectForm"}));
    EXPECT_TRUE(Windows.Layout->FileMenu);
    EXPECT_EQ(W->App.FileName, "");
}

TEST_F(ShellCommands, TheRecentFilesMenuClosesGapsAndStaysAsItIsWithoutAFirstFile) {
    Ui.Settings["Fluvix/Files/File1"] = "a.fvx";
    Ui.Settings["Fluvix/Files/File3"] = "c.fvx";
    RefreshRecentMenu(Ui, Windows);
    ASSERT_TRUE(Windows.RecentFiles);
    // File2 is missing, so c.fvx moves up to the second place, and empty names fill the rest of
    // the four.
    EXPECT_EQ(*Windows.RecentFiles, (RecentFileList{"a.fvx", "c.fvx", "", ""}));

    // The recorded list is emptied first, so a value found afterwards could come just from the new
    // call. File3 is still stored, but without File1 the menu is not touched.
    Windows.RecentFiles.reset();
    Ui.Settings.erase("Fluvix/Files/File1");
    RefreshRecentMenu(Ui, Windows);
    EXPECT_FALSE(Windows.RecentFiles);
}

// The warnings of one action wait for its end, then share one box: each
// distinct text once, in the order met.
TEST(WarningBoxes, TheWarningsOfOneActionShareOneBoxAtItsEnd) {
    ScriptedUi Ui;
    std::vector<std::function<void()>> Later;
    // The second argument decides when a box is shown. Here it just stores the work in Later, so
    // the test can look at the state before the box appears and then run the work itself.
    WarningBoxes Boxes(Ui, [&Later](std::function<void()> Show) { Later.push_back(Show); });
    for (const char* Text : {"first", "second", "first"}) {
        Boxes.Warn(Text);
    }
    EXPECT_TRUE(Ui.Messages.empty());
    // Three warnings ask for one delayed showing: the first arranges it and the others join its
    // text.
    ASSERT_EQ(Later.size(), 1u);
    Later[0]();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "first\nsecond");
    EXPECT_EQ(Ui.Messages[0].Title, "Fluvix - Warning");
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::Ok);

    // The next action's warnings have a box of their own.
    Boxes.Warn("first");
    // Later keeps the work already run, so the new showing is its second entry. The text "first"
    // appears again because repeats are dropped within one box and not across boxes.
    ASSERT_EQ(Later.size(), 2u);
    Later[1]();
    ASSERT_EQ(Ui.Messages.size(), 2u);
    EXPECT_EQ(Ui.Messages[1].Text, "first");
}

} // namespace
} // namespace fluvix::test
