/*
 * Checks that the summary window shows what BuildSummaryDocument makes of the same workspace, and
 * that its parts fit the client area. The document is built anew in the test and serves as the
 * expectation for the warnings label and the three grids. The windows are laid out and filled but
 * not shown, so the checks rest on geometry and on explicit hiding instead of on visibility.
 */
#include "insight/HydraulicSummary.h"
#include "platform/widgets/QtGrid.h"
#include "support/ComputedProject.h"
#include "support/SmallProjects.h"
#include "tables/SummaryDocument.h"
#include "tables/windows/SummaryWindow.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fluvix::test {
namespace {

// Reads the whole grid from row 0, headings included, into the same nested form as the document's
// tables, so that the two compare directly. It works by moving the current cell, which ends at the
// last cell.
std::vector<std::vector<std::string>> GridTexts(GridControl& Grid) {
    std::vector<std::vector<std::string>> Rows;
    for (int R = 0; R < Grid.Rows(); ++R) {
        Rows.emplace_back();
        for (int C = 0; C < Grid.Cols(); ++C) {
            Grid.SetCurrentCell(R, C);
            Rows.back().push_back(Grid.Text());
        }
    }
    return Rows;
}

// The warnings stand above both grids when there are any and take no room
// when there are none; the grids hold the summary's tables cell for cell.
TEST(SummaryWindow, ShowsTheWarningsOverTheTables) {
    // The case owns its workspace, and the loop takes cases by reference so that the window works
    // on that one and no copy is made.
    struct Case {
        const char* Name;
        Workspace W;
        bool Warns;
    };
    Case Cases[] = {
        {"slot with a shelf: the rating loops back", ComputedProject(SlotWithShelf()), true},
        {"trap_height_no_overbanks", ComputedProject("trap_height_no_overbanks"), false}};
    for (Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Workspace& W = C.W;
        SummaryWindow Window(W);
        Window.LayoutIn(QSize(1000, 700));
        Window.Fill();
        EXPECT_EQ(Window.windowTitle(), "Hydraulic Summary");

        const SummaryDocument Doc = BuildSummaryDocument(SummarizeHydraulics(W));
        auto* Warnings = Window.findChild<QLabel*>("SummaryWarnings");
        ASSERT_NE(Warnings, nullptr);
        // isHidden() tells whether the label itself was hidden. isVisible() would be false in both
        // cases here, since the window is not shown.
        EXPECT_EQ(!Warnings->isHidden(), C.Warns);
        EXPECT_EQ(Doc.Warnings.empty(), !C.Warns);
        std::string Lines;
        for (const std::string& Warning : Doc.Warnings) {
            // The line break goes before each warning but the first: "a" and "b" give "a\nb". With
            // no warnings Lines stays empty, and the label must be empty too.
            Lines += (Lines.empty() ? "" : "\n") + Warning;
        }
        EXPECT_EQ(Warnings->text().toStdString(), Lines);
        auto* Flows = Window.findChild<QtGrid*>("FlowGrid");
        auto* Rows = Window.findChild<QtGrid*>("RowGrid");
        auto* Capacity = Window.findChild<QtGrid*>("CapacityGrid");
        ASSERT_NE(Flows, nullptr);
        ASSERT_NE(Rows, nullptr);
        ASSERT_NE(Capacity, nullptr);
        EXPECT_EQ(GridTexts(*Flows), Doc.Flows.Rows);
        EXPECT_EQ(GridTexts(*Rows), Doc.Rating.Rows);
        EXPECT_EQ(GridTexts(*Capacity), Doc.Capacity.Rows);
        // A hidden label's geometry says nothing about the room it takes, so without warnings the
        // flow grid is only held to start below 0.
        const int WarningsBottom = C.Warns ? Warnings->geometry().bottom() : 0;
        EXPECT_GT(Flows->geometry().top(), WarningsBottom);
        EXPECT_GT(Rows->geometry().top(), Flows->geometry().bottom());
        EXPECT_GT(Capacity->geometry().top(), Rows->geometry().bottom());
        EXPECT_LE(Capacity->geometry().bottom(), Window.height());
        // Its five rows show whole, without scrolling.
        EXPECT_LE(Capacity->CellRect(4, 1).bottom(), Capacity->height() - Capacity->frameWidth());
    }
}

// A steep flow's jump rows stand in the flow grid's visible part at the size
// the window tests use, smaller than the default main window on any screen
// of 1280 x 1024 or more.
TEST(SummaryWindow, ShowsTheJumpRowsWithoutScrolling) {
    Workspace W = ComputedProject("steep_chute_jump");
    SummaryWindow Window(W);
    Window.LayoutIn(QSize(1000, 700));
    Window.Fill();
    auto* Flows = Window.findChild<QtGrid*>("FlowGrid");
    ASSERT_NE(Flows, nullptr);
    const SummaryDocument Doc = BuildSummaryDocument(SummarizeHydraulics(W));
    int Last = 0;
    // Finds the lowest row labelled as a jump's energy loss. If that one fits, those above it fit
    // as well. Last stays 0 when there is no such row, and the assertion after the loop then stops
    // the test before an empty check can pass.
    for (int R = 0; R < static_cast<int>(Doc.Flows.Rows.size()); ++R) {
        Last = Doc.Flows.Rows[static_cast<std::size_t>(R)].front() == "Jump energy loss (m)" ? R
                                                                                             : Last;
    }
    ASSERT_GT(Last, 0);
    // The widget's height includes its frame, so the lower edge of the frame is taken off.
    EXPECT_LE(Flows->CellRect(Last, 1).bottom(), Flows->height() - Flows->frameWidth());
}

} // namespace
} // namespace fluvix::test
