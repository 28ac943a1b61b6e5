/*
 * Checks that RatingFinite and ProfilesFinite find an infinite or undefined number in the results.
 * Each case starts from a small workspace filled by hand, spoils at most one value and asks both
 * functions, so a case also shows that a bad value counts only against the part it belongs to.
 */
#include "calculation/FiniteResults.h"

#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace fluvix {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Two flows of three points each and a rating table of three rows, all finite.
std::unique_ptr<Workspace> Calculated() {
    // No calculation runs here. The rating rows keep their initial values, which the "all finite"
    // case relies on being finite.
    auto W = std::make_unique<Workspace>();
    W->Project.MaxDepth = 2;
    W->Project.DepthInc = 1;
    W->Project.ChannelSlope = 0.001;
    W->Project.FlowCount = 2;
    W->Rating.RowCount = 3;
    for (int F = 1; F <= 2; ++F) {
        W->Project.Discharge[F] = 10 * F;
        W->Project.TailwaterElev[F] = 1;
        W->Profiles.NormalDepth[F] = W->Profiles.CriticalDepth[F] = 0.5;
        W->Profiles.ProfilePoints[F] = 3;
        for (int P = 1; P <= 3; ++P) {
            // Stations 0, 100 and 200 for each flow; points and flows both count from 1.
            W->Profiles.ProfileSta(P, F) = 100 * (P - 1);
            W->Profiles.ProfileWSElev(P, F) = 1;
        }
    }
    return W;
}

// Each value that is not finite is found, wherever it stands; the last row,
// flow and point included.
TEST(FiniteResults, FindTheValueThatIsNotFinite) {
    struct Row {
        const char* Name;
        std::function<void(Workspace&)> Edit;
        // The expected answers of the two functions; true means that no value in use is infinite
        // or NaN.
        bool Rating, Profiles;
    };
    // Row 4 of a table of three and flow 3 of two lie outside the counts, so a NaN there must not
    // matter. Row 3 and point 3 of flow 2 are the last ones in use, where a loop ending one step
    // early would miss them.
    const Row Rows[] = {
        {"all finite", [](Workspace&) {}, true, true},
        {"maximum depth", [](Workspace& W) { W.Project.MaxDepth = Inf; }, false, true},
        {"velocity of the last row", [](Workspace& W) { W.Rating.Rows[3].MainVel = Inf; }, false,
         true},
        {"total discharge", [](Workspace& W) { W.Rating.Rows[2].TotalQ = NaN; }, false, true},
        {"a row beyond the table", [](Workspace& W) { W.Rating.Rows[4].TotalQ = NaN; }, true, true},
        {"normal depth of flow 2", [](Workspace& W) { W.Profiles.NormalDepth[2] = NaN; }, true,
         false},
        {"last water surface of flow 2",
         [](Workspace& W) { W.Profiles.ProfileWSElev(3, 2) = -Inf; }, true, false},
        {"station of flow 1", [](Workspace& W) { W.Profiles.ProfileSta(2, 1) = NaN; }, true, false},
        {"a flow beyond the count", [](Workspace& W) { W.Profiles.NormalDepth[3] = NaN; }, true,
         true},
    };
    for (const Row& R : Rows) {
        // Built anew for each case, since the edit leaves its bad value in the workspace.
        auto W = Calculated();
        R.Edit(*W);
        EXPECT_EQ(RatingFinite(*W), R.Rating) << R.Name;
        EXPECT_EQ(ProfilesFinite(*W), R.Profiles) << R.Name;
    }
}

} // namespace
} // namespace fluvix
