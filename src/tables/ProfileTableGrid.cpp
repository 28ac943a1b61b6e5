/*
 * Fills two grids from the same project and profile data: one with a column per flow for the
 * single results, one with a pair of columns per flow for the profile points. Both fillers size
 * the grid, clear it, set widths and alignment, then write the cells and finally put the current
 * cell on the first value. Sizing precedes clearing because ClearCells takes its bounds from the
 * grid itself.
 */
#include "tables/ProfileTableGrid.h"

#include "model/Capacities.h"
#include "model/NumberText.h"
#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "model/Units.h"
#include "platform/GridControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace fluvix {
namespace {

constexpr int ResultRows = 4;
// Two heading rows plus room for the longest profile allowed, so the row count does not depend on
// the data.
constexpr int ProfileRows = MaxProfilePoints + 2;

constexpr std::array<const char*, ResultRows> ResultNames = {
    "Q (cms)", "TW El. (m)", "Normal Depth (m)", "Critical Depth (m)"};

void WriteCell(GridControl& Grid, int Row, int Col, const std::string& Text) {
    Grid.SetCurrentCell(Row, Col);
    Grid.SetText(Text);
}

// Empties every cell, so that a refill leaves nothing of an earlier one.
void ClearCells(GridControl& Grid) {
    for (int Row = 0; Row < Grid.Rows(); ++Row) {
        for (int Col = 0; Col < Grid.Cols(); ++Col) {
            WriteCell(Grid, Row, Col, "");
        }
    }
}

// The bounded count sets both the number of columns and the end of the 1-based flow loops: -1
// gives 0, and anything above MaxFlows gives MaxFlows.
int FlowsOf(const ProjectData& Project) {
    return std::clamp<int>(Project.FlowCount, 0, MaxFlows);
}

// A number in its plain text: up to 15 significant digits without trailing
// zeros, a digit before the point and no blank for the sign ("7.5", "0.5").
std::string PlainNumberText(double Value) {
    // Negative zero also compares equal to 0, so it comes out without a sign.
    if (Value == 0) {
        return "0";
    }
    std::string Text = NumberBoxText(Value);
    if (!Text.empty() && Text.front() == ' ') {
        Text.erase(0, 1);
    }
    // The missing zero goes after a minus sign if there is one: ".5" becomes "0.5" and "-.5"
    // becomes "-0.5".
    const std::size_t Point = Text.front() == '-' ? 1 : 0;
    if (Point < Text.size() && Text[Point] == '.') {
        Text.insert(Point, "0");
    }
    return Text;
}

} // namespace

void FillResultsGrid(const ProjectData& Project, const ProfileSet& Profiles, GridControl& Grid,
                     int NameWidth, int ValueWidth) {
    const int Flows = FlowsOf(Project);
    Grid.SetCols(Flows + 1);
    Grid.SetRows(ResultRows);
    Grid.SetFixedRows(1);
    Grid.SetFixedCols(1);
    ClearCells(Grid);

    Grid.SetColWidth(0, NameWidth);
    for (int Col = 1; Col <= Flows; ++Col) {
        Grid.SetColWidth(Col, ValueWidth);
        Grid.SetColAlignment(Col, CellAlignment::Centre);
    }
    for (int Col = 0; Col <= Flows; ++Col) {
        Grid.SetFixedAlignment(Col, CellAlignment::Centre);
    }

    // Row 0 is the fixed row and holds the discharges, so these names must stay in the order in
    // which the loop below writes its values.
    for (int Row = 0; Row < ResultRows; ++Row) {
        WriteCell(Grid, Row, 0, InUnits(ResultNames[Row], Project.Units));
    }
    for (int I = 1; I <= Flows; ++I) {
        WriteCell(Grid, 0, I, PlainNumberText(Project.Discharge[I]));
        WriteCell(Grid, 1, I, FormatFixed(Project.TailwaterElev[I], 3));
        WriteCell(Grid, 2, I, FormatFixed(Profiles.NormalDepth[I], 3));
        WriteCell(Grid, 3, I, FormatFixed(Profiles.CriticalDepth[I], 3));
    }
    // The first value, not the last one written, is where the reader starts.
    if (Flows > 0) {
        Grid.SetCurrentCell(1, 1);
    }
}

void FillProfileGrid(const ProjectData& Project, const ProfileSet& Profiles, GridControl& Grid) {
    const int Flows = FlowsOf(Project);
    Grid.SetCols(2 * Flows);
    Grid.SetRows(ProfileRows);
    Grid.SetFixedRows(2);
    Grid.SetFixedCols(0);
    ClearCells(Grid);

    // The divisor is fixed, so the width does not change with the number of flows. A grid 5250
    // wide gives (5250 - 250) / 10 = 500, while one narrower than 250 would go negative and is
    // held at 0.
    const long Width = std::max(0L, std::lround((Grid.Width() - 250) / 10.0));
    for (int Col = 0; Col < 2 * Flows; ++Col) {
        Grid.SetColWidth(Col, static_cast<int>(Width));
        Grid.SetColAlignment(Col, CellAlignment::Centre);
        Grid.SetFixedAlignment(Col, CellAlignment::Centre);
    }

    for (int I = 1; I <= Flows; ++I) {
        // Flow 1 takes columns 0 and 1, flow 3 takes columns 4 and 5.
        const int Sta = 2 * I - 2;
        const int Elev = 2 * I - 1;
        WriteCell(Grid, 0, Sta, "Q = ");
        WriteCell(Grid, 0, Elev,
                  FormatFixed(Project.Discharge[I], 2) + InUnits(" cms", Project.Units));
        WriteCell(Grid, 1, Sta, InUnits("X(m)", Project.Units));
        WriteCell(Grid, 1, Elev, InUnits("El.(m)", Project.Units));
        const int Points = std::clamp<int>(Profiles.ProfilePoints[I], 0, MaxProfilePoints);
        for (int P = 1; P <= Points; ++P) {
            // Point 1 goes to grid row 2, below the headings, and point MaxProfilePoints to the
            // last row, ProfileRows - 1.
            WriteCell(Grid, P + 1, Sta, FormatFixed(Profiles.ProfileSta(P, I), 3));
            WriteCell(Grid, P + 1, Elev, FormatFixed(Profiles.ProfileWSElev(P, I), 3));
        }
    }
    if (Flows > 0) {
        Grid.SetCurrentCell(2, 0);
    }
}

} // namespace fluvix
