/*
 * Drives the main window through its menu items, buttons and form boxes, from calculating a
 * project to viewing, copying and going back to input. The tests start from an opened or
 * calculated example or, for the flow split warnings, from a cross-section built by hand. They
 * then check that the state in App, the windows found through Main and the messages shown agree
 * with one another. A calculation opens the rating table but leaves the profiles uncomputed until
 * a profile view first needs them, so the order of commands decides what is computed.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace fluvix::test {
namespace {

TEST_F(ShellTest, FailedCalculationStaysInInputModeAndTheNextOneRuns) {
    OpenExample("mill-race-floodplain.fvx");
    // The calculation stops at this entry, before it changes mode, so the form stays open to be
    // corrected.
    FormBox("TMaxDepth")->setText("deep");
    Button(RunButton)->click();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "Entry for Maximum Depth is not a number");
    EXPECT_EQ(Ui.Messages[0].Title, "Input Error");
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(W->App.ResultsMode, 0);
    ASSERT_NE(Main->Form(), nullptr);
    EXPECT_TRUE(Item("CalcRes")->isEnabled());
    EXPECT_EQ(Main->Result(ResultWindow::RatingTable), nullptr);

    // The entry is corrected in the form that stayed open. The message count is still 1
    // afterwards, so the second run adds no message.
    FormBox("TMaxDepth")->setText("3.5");
    Item("CalcRes")->trigger();
    EXPECT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(W->App.ResultsMode, 1);
    EXPECT_EQ(W->App.CurrentView, ResultWindow::RatingTable);
    EXPECT_EQ(W->App.RatTabOpen, 1);
    EXPECT_EQ(W->App.ProfilesComputed, 0);
    EXPECT_EQ(W->App.PlotFlow, 1);
    EXPECT_EQ(Main->Form(), nullptr);
    QWidget* Table = Main->Result(ResultWindow::RatingTable);
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Table->objectName(), "RatTab");
    EXPECT_TRUE(Table->isVisible());
    EXPECT_FALSE(Ui.Busy);
}

// What the batch tool refuses as not finite, the program refuses alike.
TEST_F(ShellTest, ACalculationThatIsNotFiniteOpensNoResultWindow) {
    struct Row {
        const char* Name;
        std::function<void()> Edit;
    };
    // The roughness 1e-320 is above zero but below the smallest normal double, about 2.2e-308; 1
    // divided by it already passes the largest, about 1.8e308. The roughness rows change the
    // project directly, while the depth goes in through the form.
    const Row Rows[] = {
        {"denormal main roughness", [this] { W->Project.MainRough = 1e-320; }},
        {"denormal left roughness", [this] { W->Project.LeftRough = 1e-320; }},
        {"maximum depth 1e308", [this] { FormBox("TMaxDepth")->setText("1e308"); }},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        // Opening the example again undoes the edit of the row before, so each row tests one value
        // alone. The messages are cleared after that, so the one counted below belongs to the
        // calculation.
        OpenExample("mill-race-floodplain.fvx");
        Ui.Messages.clear();
        R.Edit();
        Item("CalcRes")->trigger();
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0].Text, Msg::NotFinite);
        EXPECT_EQ(Ui.Messages[0].Title, "Calculation Error");
        EXPECT_EQ(W->App.ResultsMode, 0);
        EXPECT_EQ(Main->Result(ResultWindow::RatingTable), nullptr);
        EXPECT_NE(Main->Form(), nullptr);
    }
}

TEST_F(ShellTest, ViewCommandsAndTheWindowInFrontSetTheCurrentView) {
    CalculateExample("mill-race-floodplain.fvx");
    struct Row {
        const char* Item;
        ResultWindow Window;
        const char* Name;
    };
    // The rating table is already open from the calculation. Its row comes last, with another
    // window in front, so it tests bringing an open window forward; a second copy would push the
    // window count below past 5.
    const Row Rows[] = {{"RatPlot", ResultWindow::RatingPlot, "RatPlot"},
                        {"ProfTab", ResultWindow::ProfileTable, "GVFTab"},
                        {"ProfPlot", ResultWindow::ProfilePlot, "GVFPlot"},
                        {"Summary", ResultWindow::Summary, "Summary"},
                        {"RatTab", ResultWindow::RatingTable, "RatTab"}};
    for (const Row& R : Rows) {
        Item(R.Item)->trigger();
        EXPECT_EQ(W->App.CurrentView, R.Window) << R.Item;
        QWidget* Window = Main->Result(R.Window);
        ASSERT_NE(Window, nullptr) << R.Item;
        EXPECT_EQ(Window->objectName(), R.Name);
        EXPECT_EQ(Main->Area().activeSubWindow(), Window->parentWidget()) << R.Item;
    }
    EXPECT_EQ(W->App.RatTabOpen + W->App.RatPlotOpen + W->App.ProfTabOpen + W->App.ProfPlotOpen +
                  W->App.SummaryOpen,
              5);
    EXPECT_EQ(Main->Area().subWindowList().size(), 5);

    // A window brought to the front by hand becomes the one Copy acts on.
    struct Front {
        const char* Case;
        std::function<void()> Bring;
        ResultWindow Window;
        bool Picture;
    };
    // The order of the rows matters: Ctrl+Tab starts from the profile table that the row before
    // left in front, and moves on to the profile plot, which was opened right after it.
    const Front Fronts[] = {
        {"click on the profile plot",
         [this] {
             Main->Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(
                 Main->Result(ResultWindow::ProfilePlot)->parentWidget()));
         },
         ResultWindow::ProfilePlot, true},
        {"click on the profile table",
         [this] {
             Main->Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(
                 Main->Result(ResultWindow::ProfileTable)->parentWidget()));
         },
         ResultWindow::ProfileTable, false},
        {"Ctrl+Tab", [this] { Main->Area().activateNextSubWindow(); }, ResultWindow::ProfilePlot,
         true},
    };
    for (const Front& F : Fronts) {
        SCOPED_TRACE(F.Case);
        F.Bring();
        ASSERT_EQ(Main->Area().activeSubWindow(), Main->Result(F.Window)->parentWidget());
        EXPECT_EQ(W->App.CurrentView, F.Window);
        // Text left by an earlier copy must not pass for a new one. Text is then required just
        // where Picture is false, in the row of the profile table.
        Ui.Clipboard.clear();
        Button(CopyButton)->click();
        EXPECT_EQ(Ui.ClipboardHoldsPicture, F.Picture);
        EXPECT_TRUE(F.Picture || Ui.Clipboard != "");
    }
}

TEST_F(ShellTest, ProfilesAreComputedOncePerCalculation) {
    CalculateExample("mill-race-floodplain.fvx");
    Item("ProfTab")->trigger();
    ASSERT_EQ(W->App.ProfilesComputed, 1);
    // A mark in the computed profiles survives the second profile view...
    const double Marked = W->Profiles.NormalDepth[1] + 1000;
    // The mark lies 1000 above the computed depth, so computing the profiles again would overwrite
    // it and be noticed.
    W->Profiles.NormalDepth[1] = Marked;
    Item("ProfPlot")->trigger();
    Item("ProfTab")->trigger();
    EXPECT_EQ(W->Profiles.NormalDepth[1], Marked);

    // ...but not a new calculation's.
    Item("BackInpt")->trigger();
    Item("CalcRes")->trigger();
    // A new calculation resets the flag but leaves the old numbers in place; the next profile view
    // replaces them.
    EXPECT_EQ(W->App.ProfilesComputed, 0);
    EXPECT_EQ(W->Profiles.NormalDepth[1], Marked);
    Item("ProfPlot")->trigger();
    EXPECT_EQ(W->App.ProfilesComputed, 1);
    EXPECT_NE(W->Profiles.NormalDepth[1], Marked);
}

TEST_F(ShellTest, BackToInputClosesEveryResultWindowAndReopensTheForm) {
    CalculateExample("mill-race-floodplain.fvx");
    for (const char* View : {"RatPlot", "ProfTab", "ProfPlot", "Summary"}) {
        Item(View)->trigger();
    }
    // The same button calculates in input mode and goes back to the form in results mode.
    Button(RunButton)->click();
    EXPECT_EQ(W->App.ResultsMode, 0);
    EXPECT_FALSE(W->App.CurrentView);
    EXPECT_EQ(W->App.RatTabOpen + W->App.RatPlotOpen + W->App.ProfTabOpen + W->App.ProfPlotOpen +
                  W->App.SummaryOpen,
              0);
    for (auto View :
         {ResultWindow::RatingTable, ResultWindow::RatingPlot, ResultWindow::ProfileTable,
          ResultWindow::ProfilePlot, ResultWindow::Summary}) {
        EXPECT_EQ(Main->Result(View), nullptr);
    }
    ASSERT_EQ(Main->Area().subWindowList().size(), 1);
    ASSERT_NE(Main->Form(), nullptr);
    // The form shows the project again, as it was calculated.
    EXPECT_EQ(FormBox("TMaxDepth")->text(), "3.50");
    EXPECT_TRUE(Item("CalcRes")->isEnabled());
}

TEST_F(ShellTest, WithoutFlowsTheProfileViewsOpenEmpty) {
    OpenExample("mill-race-floodplain.fvx");
    // The flows are taken out after opening, so the calculation still has a whole channel to work
    // on and just the profiles have nothing to show.
    W->Project.FlowCount = 0;
    Item("CalcRes")->trigger();
    Item("ProfTab")->trigger();
    Item("ProfPlot")->trigger();
    EXPECT_EQ(W->App.CurrentView, ResultWindow::ProfilePlot);
    EXPECT_NE(Main->Result(ResultWindow::ProfilePlot), nullptr);
    EXPECT_TRUE(Ui.Messages.empty());
}

// More than ten wet stretches at one water level: a saw-tooth bed of twelve
// teeth in the main channel.
void SawToothChannel(Workspace& W) {
    ProjectData& P = W.Project;
    P.Shape = ChannelShape::UserDefined;
    P.PointCount = 0;
    auto Add = [&](double Station, double Elevation) {
        // The count goes up before the point is stored, so the points fill places 1 to PointCount
        // and place 0 stays unused.
        ++P.PointCount;
        P.Station[P.PointCount] = Station;
        P.Elevation[P.PointCount] = Elevation;
    };
    Add(0, 12);
    // Each tooth adds a low point at elevation 10 and a peak at 11: the first at stations 1 and 2,
    // the last at 23 and 24. Water at 10.5 therefore stands in twelve separate stretches, while at
    // 11.5 it covers the peaks and joins them.
    for (int Tooth = 0; Tooth < 12; ++Tooth) {
        Add(1 + 2 * Tooth, 10);
        Add(2 + 2 * Tooth, 11);
    }
    Add(26, 12);
    P.LeftBankSta = 0;
    P.RightBankSta = 26;
    P.LeftRough = P.MainRough = P.RightRough = 0.03;
    P.FlowCount = 0;
}

// The warnings of one calculation share one box, shown once the command has
// returned.
TEST_F(ShellTest, FlowSplitWarningsOfOneCalculationShareOneBox) {
    SawToothChannel(*W);
    // No project is opened here to fill the form, and the calculation reads its entries from
    // there, so they are set by hand. Depths in steps of 0.5 up to 1.5 include the level 10.5 that
    // splits the flow.
    W->Form.TProjectDescription = "Teeth";
    W->Form.ChannelShapeOption = 2;
    W->Form.TCSlope = "0.001";
    W->Form.TMaxDepth = "1.5";
    W->Form.TDepthInc = "0.5";
    Item("CalcRes")->trigger();
    EXPECT_TRUE(Ui.Messages.empty());
    // The box waits in the event loop, so it appears when the events are processed and not during
    // the command.
    QCoreApplication::processEvents();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    const ScriptedUi::Message& M = Ui.Messages[0];
    EXPECT_EQ(M.Title, "Fluvix - Warning");
    EXPECT_EQ(M.Buttons, MessageButtons::Ok);
    EXPECT_EQ(M.Icon, MessageIcon::Exclamation);
    EXPECT_EQ(M.Text.rfind(Msg::FlowSplitWarningStart, 0), 0u) << M.Text;
    int Listed = 0;
    // Each search starts one character past the last find, so every warning in the shared text is
    // counted once.
    for (size_t At = M.Text.find(Msg::FlowSplitWarningStart); At != std::string::npos;
         At = M.Text.find(Msg::FlowSplitWarningStart, At + 1)) {
        ++Listed;
    }
    EXPECT_GT(Listed, 1) << M.Text;
    EXPECT_EQ(W->App.ResultsMode, 1);
}

} // namespace
} // namespace fluvix::test
