/*
 * Checks the tab-separated text that CopyProfileTable makes for the clipboard-style copy of the
 * water surface profiles. The tests write flows and points straight into a Workspace through
 * SetFlow and SetPoint, so the numbers are chosen by hand and no hydraulics run. One test compares
 * the whole text, one takes it apart with Lines and Fields to see which cells are empty, and one
 * covers a project without flows. Flows and points count from 1.
 */
#include "tables/ProfileTableText.h"

#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fluvix::Workspace;

void SetFlow(Workspace& W, int F, double Q, double Tailwater, double Normal, double Critical) {
    W.Project.Discharge[F] = Q;
    W.Project.TailwaterElev[F] = Tailwater;
    W.Profiles.NormalDepth[F] = Normal;
    W.Profiles.CriticalDepth[F] = Critical;
}

// The flow comes before the point here, while the profile arrays are indexed by point first and
// flow second.
void SetPoint(Workspace& W, int F, int P, double Station, double Elev) {
    W.Profiles.ProfileSta(P, F) = Station;
    W.Profiles.ProfileWSElev(P, F) = Elev;
}

// The text split at its carriage returns; the last line ends in one too.
std::vector<std::string> Lines(const std::string& Text) {
    // getline gives the same lines with or without a final return, so the ending has to be checked
    // before splitting.
    EXPECT_EQ(Text.back(), '\r');
    std::vector<std::string> Found;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line, '\r');) {
        Found.push_back(Line);
    }
    return Found;
}

std::vector<std::string> Fields(const std::string& Line) {
    // Starting with one empty field makes a line with n tabs give n + 1 fields, including an empty
    // one after a trailing tab.
    std::vector<std::string> Found(1);
    for (const char C : Line) {
        if (C == '\t') {
            Found.emplace_back();
        } else {
            Found.back() += C;
        }
    }
    return Found;
}

TEST(CopyProfileTable, TwoFlowsByteForByte) {
    auto W = std::make_unique<Workspace>();
    W->Project.FlowCount = 2;
    SetFlow(*W, 1, 7.5, 101.2, 1.25, 0.5);
    SetFlow(*W, 2, 12, 102, 2, 1);
    W->Profiles.ProfilePoints[1] = 3;
    SetPoint(*W, 1, 1, 0, 101.2);
    // 50.125 lies exactly between two hundredths and is expected as 50.13, so a tie rounds up
    // here.
    SetPoint(*W, 1, 2, 50.125, 101.3);
    SetPoint(*W, 1, 3, 100, 101.45678);
    W->Profiles.ProfilePoints[2] = 2;
    SetPoint(*W, 2, 1, 0, 102);
    SetPoint(*W, 2, 2, 80, 102.5);

    EXPECT_EQ(fluvix::CopyProfileTable(W->Project, W->Profiles),
              "Q(cms)\t7.50\t\t12.00\t\t\r"
              "TW Elevation (m)\t101.200\t\t102.000\t\t\r"
              "Normal Depth (m)\t1.250\t\t2.000\t\t\r"
              "Critical Depth (m)\t0.500\t\t1.000\t\t\r"
              "\r"
              "\tSta.(m)\tElev. (m)\tSta.(m)\tElev. (m)\t\r"
              "\t0.00\t101.200\t0.00\t102.000\r"
              "\t50.13\t101.300\t80.00\t102.500\r"
              "\t100.00\t101.457\t\t\r");
}

TEST(CopyProfileTable, ShortProfilesLeaveTheirColumnsEmpty) {
    auto W = std::make_unique<Workspace>();
    W->Project.FlowCount = 3;
    // The longest profile comes first and the shortest second, so the gap falls in the middle
    // columns. The longest sets the length: 6 lines above the points and 20 point rows make the 26
    // expected below.
    const int Points[] = {20, 2, 14};
    for (int F = 1; F <= 3; ++F) {
        SetFlow(*W, F, F, 100, 1, 0.5);
        W->Profiles.ProfilePoints[F] = static_cast<std::int16_t>(Points[F - 1]);
        for (int P = 1; P <= Points[F - 1]; ++P) {
            SetPoint(*W, F, P, 10 * (P - 1), 100 + F);
        }
    }
    const auto Text = Lines(fluvix::CopyProfileTable(W->Project, W->Profiles));
    ASSERT_EQ(Text.size(), 26u);
    for (int P = 1; P <= 20; ++P) {
        // Point 1 is at index 6, after four value rows, a blank line and the column headings.
        const auto Row = Fields(Text[static_cast<std::size_t>(5 + P)]);
        ASSERT_EQ(Row.size(), 7u) << "point " << P;
        EXPECT_EQ(Row[0], "");
        EXPECT_EQ(Row[1], std::to_string(10 * (P - 1)) + ".00");
        EXPECT_EQ(Row[2], "101.000");
        EXPECT_EQ(Row[3].empty(), P > 2) << "point " << P;
        EXPECT_EQ(Row[4].empty(), P > 2) << "point " << P;
        EXPECT_EQ(Row[5].empty(), P > 14) << "point " << P;
        EXPECT_EQ(Row[6].empty(), P > 14) << "point " << P;
    }
}

TEST(CopyProfileTable, NoFlowsGiveTheRowNamesOnly) {
    auto W = std::make_unique<Workspace>();
    EXPECT_EQ(fluvix::CopyProfileTable(W->Project, W->Profiles),
              "Q(cms)\t\rTW Elevation (m)\t\rNormal Depth (m)\t\rCritical Depth (m)\t\r\r\t\r");
}

} // namespace
