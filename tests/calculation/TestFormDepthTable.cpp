/*
 * Checks how the depth boxes of the form become a maximum depth, an increment and a rating table.
 * The tests put text in the boxes, directly or by filling the form from a stored project, call
 * BuildDepthTableFromForm and read the corrected values back from the project. They also cover
 * text that is no number, which must leave the previous table and values in place.
 */
#include "calculation/FormDepthTable.h"

#include "model/ProjectFormFields.h"
#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using fluvix::Workspace;

// A plain rectangle 2 m wide; only the depth stepping matters here.
Workspace Rectangle(const std::string& MaxText, const std::string& IncText) {
    // The project's own depth values are left alone here, because the build takes them from the
    // boxes.
    Workspace W;
    W.Project.Shape = fluvix::ChannelShape::Rectangular;
    W.Project.MainWidth = 2;
    W.Form.TMaxDepth = MaxText;
    W.Form.TDepthInc = IncText;
    return W;
}

TEST(BuildDepthTableFromForm, ReadsTheBoxesAnEmptyOneAsZero) {
    struct Case {
        std::string Name, MaxText, IncText;
        double WantMax, WantInc;
        int WantRows;
    };
    // A last row closes the table at the maximum: 1 by 0.3 gives 0, 0.3, 0.6, 0.9 and 1, five
    // rows. A maximum of 0 becomes 1, and an increment of 0 becomes a hundredth of the maximum,
    // here 0.01 with 101 rows.
    const std::vector<Case> Cases = {
        {"both given", "1", "0.3", 1, 0.3, 5},
        {"empty maximum counts as 0", "", "0.1", 1, 0.1, 11},
        {"both empty", "", "", 1, 0.01, 101},
        {"blanks around the numbers", " 2 ", "\t0.5", 2, 0.5, 5},
    };
    for (const Case& C : Cases) {
        Workspace W = Rectangle(C.MaxText, C.IncText);
        fluvix::BuildDepthTableFromForm(W);
        EXPECT_EQ(W.Rating.DepthTableError, 0) << C.Name;
        EXPECT_EQ(W.Project.MaxDepth, C.WantMax) << C.Name;
        EXPECT_EQ(W.Project.DepthInc, C.WantInc) << C.Name;
        EXPECT_EQ(W.Rating.RowCount, C.WantRows) << C.Name;
    }
}

TEST(BuildDepthTableFromForm, StoredEntriesArriveRoundedToTwoDecimals) {
    // The calculation reads the project form filled from the stored values,
    // which shows them with two decimals (and a stored 0 as an empty box).
    struct Case {
        std::string Name;
        double StoredMax, StoredInc;
        double WantMax, WantInc;
        int WantRows;
    };
    // 7.78 in steps of 0.03 would need 260 steps, so the increment is raised to a hundredth of the
    // maximum, 0.0778. In the second case the increment read as 0 becomes 2 / 100.
    const std::vector<Case> Cases = {
        // depth_table_corrections: 7.777 and 0.0333 arrive as 7.78 and 0.03;
        // its expected table has 101 rows with increment 0.07780000000000001.
        {"three-decimal entries", 7.777, 0.0333, 7.78, 0.07780000000000001, 101},
        // 0.004 arrives as "0.00", that is 0.
        {"increment below half a centimetre", 2, 0.004, 2, 0.02, 101},
        {"no maximum depth stored", 0, 0.25, 1, 0.25, 5},
    };
    for (const Case& C : Cases) {
        Workspace W = Rectangle("", "");
        W.Project.MaxDepth = C.StoredMax;
        W.Project.DepthInc = C.StoredInc;
        // Has to come after the stored values are set and before the build; without it the boxes
        // stay empty and each case would give 1 and 0.01.
        fluvix::FillProjectForm(W.Project, W.Form);
        fluvix::BuildDepthTableFromForm(W);
        EXPECT_EQ(W.Rating.DepthTableError, 0) << C.Name;
        EXPECT_EQ(W.Project.MaxDepth, C.WantMax) << C.Name;
        EXPECT_EQ(W.Project.DepthInc, C.WantInc) << C.Name;
        // Asserted, because the count is the index of the last row read next, which must hold the
        // maximum exactly.
        ASSERT_EQ(W.Rating.RowCount, C.WantRows) << C.Name;
        EXPECT_EQ(W.Rating.Rows[C.WantRows].Depth, C.WantMax) << C.Name;
    }
}

TEST(BuildDepthTableFromForm, EntryThatIsNotANumberFailsAndKeepsTheTable) {
    // One bad maximum and one bad increment. "0.1 m" begins with a number, yet the whole entry has
    // to be one.
    const std::vector<std::pair<std::string, std::string>> Entries = {
        {"abc", "0.1"},
        {"1", "0.1 m"},
    };
    for (const auto& [MaxText, IncText] : Entries) {
        // A good build comes first, so there is a table of 11 rows, a maximum and an increment for
        // the failed build to keep.
        Workspace W = Rectangle("1", "0.1");
        fluvix::BuildDepthTableFromForm(W);
        ASSERT_EQ(W.Rating.RowCount, 11);
        W.Form.TMaxDepth = MaxText;
        W.Form.TDepthInc = IncText;
        fluvix::BuildDepthTableFromForm(W);
        EXPECT_EQ(W.Rating.DepthTableError, 1) << MaxText << " / " << IncText;
        EXPECT_EQ(W.Rating.RowCount, 11) << MaxText << " / " << IncText;
        EXPECT_EQ(W.Project.MaxDepth, 1) << MaxText << " / " << IncText;
        EXPECT_EQ(W.Project.DepthInc, 0.1) << MaxText << " / " << IncText;

        // Goes on with the same workspace, where the error flag is still set from the failed
        // build.
        W.Form.TMaxDepth = "2";
        W.Form.TDepthInc = "0.5";
        fluvix::BuildDepthTableFromForm(W);
        EXPECT_EQ(W.Rating.DepthTableError, 0) << "a good build clears the flag";
        EXPECT_EQ(W.Rating.RowCount, 5);
    }
}

} // namespace
