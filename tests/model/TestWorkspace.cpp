/*
 * Checks that a Workspace can be copied without tangling its warnings with those of the original,
 * and that a WarningLog drops repeats. Warn sends its text to the log that Sink points to; unless
 * redirected, that is the workspace's own log, so a copy has to point at its own log and not at
 * the original's.
 */
#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A copy, made or assigned, holds every record of the original, the plot
// state among them, and collects its own warnings.
TEST(Workspace, CopyHoldsEveryRecordAndItsOwnWarnings) {
    auto Original = std::make_unique<fluvix::Workspace>();
    Original->Project.Description = "race";
    Original->App.FileName = "/tmp/race.fvx";
    Original->Rating.RowCount = 7;
    Original->Profiles.NormalDepth[2] = 1.25;
    Original->Plot.ElevAxisMax = 12.5;
    Original->Plot.DrawnFlow = 3;
    Original->Plot.ReadoutQ = 42;
    Original->FlowIndex = 4;
    Original->Warn("before");

    // Copy construction and copy assignment are separate operations, so both are checked against
    // the same values.
    auto Made = std::make_unique<fluvix::Workspace>(*Original);
    auto Assigned = std::make_unique<fluvix::Workspace>();
    *Assigned = *Original;
    for (fluvix::Workspace* Copy : {Made.get(), Assigned.get()}) {
        EXPECT_EQ(Copy->Project.Description, "race");
        EXPECT_EQ(Copy->App.FileName, "/tmp/race.fvx");
        EXPECT_EQ(Copy->Rating.RowCount, 7);
        EXPECT_EQ(Copy->Profiles.NormalDepth[2], 1.25);
        EXPECT_EQ(Copy->Plot.ElevAxisMax, 12.5);
        EXPECT_EQ(Copy->Plot.DrawnFlow, 3);
        EXPECT_EQ(Copy->Plot.ReadoutQ, 42);
        EXPECT_EQ(Copy->FlowIndex, 4);
        Copy->Warn("after");
        EXPECT_EQ(Copy->Warnings.Texts(), (std::vector<std::string>{"before", "after"}));
    }
    // Had a copy kept the original's sink, its "after" would turn up here.
    EXPECT_EQ(Original->Warnings.Texts(), std::vector<std::string>{"before"});

    // A sink set elsewhere is shared by the copy.
    fluvix::WarningLog Elsewhere;
    // Redirected from here on. Assignment must replace the sink that Made had until now, which was
    // its own log.
    Original->Sink = &Elsewhere;
    fluvix::Workspace* Redirected = Made.get();
    *Redirected = *Original;
    Redirected->Warn("shared");
    EXPECT_EQ(Elsewhere.Texts(), std::vector<std::string>{"shared"});
}

TEST(WarningLog, KeepsEachTextOnceInTheOrderFirstMet) {
    fluvix::WarningLog Log;
    // The second b and the second a are dropped without moving the first ones.
    for (const char* Text : {"b", "a", "b", "c", "a"}) {
        Log.Warn(Text);
    }
    EXPECT_EQ(Log.Texts(), (std::vector<std::string>{"b", "a", "c"}));
    // Cleared, it meets every text anew.
    Log.Clear();
    Log.Warn("a");
    EXPECT_EQ(Log.Texts(), std::vector<std::string>{"a"});
}

} // namespace
