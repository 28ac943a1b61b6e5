/*
 * Checks the way between the texts of the user channel form and the stored project.
 * ReadUserChannel reads the point grid row by row, then the five boxes, and stops at the first
 * failure with what it has stored so far; ConfirmUserChannel wraps the same reading so that a
 * failure leaves the project untouched. FillUserChannel goes the other way and writes stored
 * points and boxes back as text. The outcome of a reading is passed through InputError and
 * ErrorMessage of the application state.
 */
#include "model/UserChannelForm.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "model/ProjectData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fluvix {
namespace {

// Station and elevation texts of rows 1, 2, ... and valid boxes.
UserChannelFields Rows(const std::vector<std::pair<std::string, std::string>>& Cells) {
    // Cells count from 0 and form rows from 1, hence the added 1. Rows that are not given stay as
    // the form was made, which ends the grid for the reader.
    UserChannelFields Form;
    for (std::size_t I = 0; I < Cells.size(); ++I) {
        Form.StationCell[static_cast<int>(I) + 1] = Cells[I].first;
        Form.ElevationCell[static_cast<int>(I) + 1] = Cells[I].second;
    }
    Form.TLeftRough = "0.05";
    Form.TMainRough = "0.03";
    Form.TRightRough = "0.06";
    Form.TLeftBank = "10";
    Form.TRightBank = "30";
    return Form;
}

TEST(ReadUserChannel, StopsAtTheFirstBlankStationAndStoresTheBoxes) {
    // Blanks around a number are ignored and a comma serves as decimal sign, so 100,5 reads as
    // 100.5. Row 5 has a blank station and ends the grid, although it has an elevation and row 6
    // is complete, so 4 points remain.
    UserChannelFields Form = Rows({{"0", "105"},
                                   {" 10 ", "100,5"},
                                   {"20", "99.75"},
                                   {"40", "104"},
                                   {"  ", "7"},
                                   {"50", "106"}});
    ProjectData P;
    P.Station[6] = -1;
    AppState App;
    ReadUserChannel(Form, P, App);

    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(P.PointCount, 4);
    const double Stations[] = {0, 10, 20, 40}, Elevations[] = {105, 100.5, 99.75, 104};
    for (int I = 1; I <= 4; ++I) {
        EXPECT_EQ(P.Station[I], Stations[I - 1]) << I;
        EXPECT_EQ(P.Elevation[I], Elevations[I - 1]) << I;
    }
    EXPECT_EQ(P.Station[6], -1); // row 6 is never read
    EXPECT_EQ(P.LeftRough, 0.05);
    EXPECT_EQ(P.MainRough, 0.03);
    EXPECT_EQ(P.RightRough, 0.06);
    EXPECT_EQ(P.LeftBankSta, 10);
    EXPECT_EQ(P.RightBankSta, 30);
    EXPECT_EQ(P.Shape, ChannelShape::UserDefined);
}

// With no blank station to end it, the reading must stop by itself at MaxPoints.
TEST(ReadUserChannel, ReadsAFullGrid) {
    UserChannelFields Form = Rows({});
    for (int I = 1; I <= MaxPoints; ++I) {
        Form.StationCell[I] = std::to_string(I);
        Form.ElevationCell[I] = "1";
    }
    ProjectData P;
    AppState App;
    ReadUserChannel(Form, P, App);
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(P.PointCount, MaxPoints);
    EXPECT_EQ(P.Station[MaxPoints], MaxPoints);
}

// One way to spoil a valid form, with the message and the point count that must follow. PointCount
// is the number of complete rows before the failure: a bad elevation in row 7 leaves 6.
struct FailCase {
    const char* Name;
    std::function<void(UserChannelFields&)> Spoil;
    std::string Expected;
    int PointCount;
};

TEST(ReadUserChannel, ReportsTheFirstFailureAndKeepsWhatItStoredBefore) {
    using F = UserChannelFields;
    // The box cases expect 14 points because the boxes are read after the whole grid.
    const FailCase Cases[] = {
        {"blank elevation of row 7", [](F& Form) { Form.ElevationCell[7] = " "; },
         "Entry for Elevation #  7 is not a number", 6},
        {"station of row 12 with a unit", [](F& Form) { Form.StationCell[12] = "120 m"; },
         "Entry for Station #  12 is not a number", 11},
        {"station of row 1", [](F& Form) { Form.StationCell[1] = "-"; },
         "Entry for Station #  1 is not a number", 0},
        {"left roughness", [](F& Form) { Form.TLeftRough = ""; }, Msg::BadLeftRough, 14},
        {"right roughness", [](F& Form) { Form.TRightRough = "n"; }, Msg::BadRightRough, 14},
        {"main roughness", [](F& Form) { Form.TMainRough = " "; }, Msg::BadMainChannelRough, 14},
        {"left bank", [](F& Form) { Form.TLeftBank = "1e"; }, Msg::BadLeftBank, 14},
        {"right bank", [](F& Form) { Form.TRightBank = "1.2.3"; }, Msg::BadRightBank, 14},
    };
    for (const FailCase& Case : Cases) {
        std::vector<std::pair<std::string, std::string>> Cells;
        // Fourteen valid rows, from 10 and 101 up to 140 and 114.
        for (int I = 1; I <= 14; ++I) {
            Cells.emplace_back(std::to_string(I * 10), std::to_string(100 + I));
        }
        UserChannelFields Form = Rows(Cells);
        Case.Spoil(Form);
        ProjectData P;
        AppState App;
        ReadUserChannel(Form, P, App);

        EXPECT_EQ(App.InputError, 1) << Case.Name;
        EXPECT_EQ(App.ErrorMessage, Case.Expected) << Case.Name;
        EXPECT_EQ(P.PointCount, Case.PointCount) << Case.Name;
        // The last complete row must be stored, such as 60 and 106 when row 7 fails. With a
        // failure in row 1 there is no such row.
        if (Case.PointCount > 0) {
            EXPECT_EQ(P.Station[Case.PointCount], Case.PointCount * 10) << Case.Name;
            EXPECT_EQ(P.Elevation[Case.PointCount], 100 + Case.PointCount) << Case.Name;
        }
        // The shape still has its default, since a reading turns it to UserDefined only on
        // success.
        EXPECT_EQ(P.Shape, ChannelShape::Rectangular) << Case.Name;
    }
}

// The boxes are read left, right, main roughness, left bank, right bank,
// though the main channel's box stands first on the screen.
TEST(ReadUserChannel, WithSeveralBadBoxesReportsTheFirstInReadingOrder) {
    UserChannelFields Form = Rows({{"0", "1"}});
    Form.TMainRough = Form.TRightRough = Form.TRightBank = "x";
    ProjectData P;
    AppState App;
    ReadUserChannel(Form, P, App);
    EXPECT_EQ(App.ErrorMessage, Msg::BadRightRough);
    // With the right roughness mended, the main roughness is the next to fail. The right bank is
    // bad all along but comes too late in the order to be reported.
    Form.TRightRough = "1";
    ReadUserChannel(Form, P, App);
    EXPECT_EQ(App.ErrorMessage, Msg::BadMainChannelRough);
}

TEST(ConfirmUserChannel, StoresOnlyAFullReading) {
    ProjectData Before;
    Before.PointCount = 2;
    Before.Station[1] = 5;
    Before.Elevation[1] = 9;
    Before.LeftRough = 0.02;
    // Rows 1 to 4 are valid and row 5 lacks its elevation. Stored directly, this would leave 4
    // points and a first station of 1, so the checks below can tell a partial store from none.
    UserChannelFields Form = Rows({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", ""}});

    ProjectData P = Before;
    AppState App;
    EXPECT_FALSE(ConfirmUserChannel(Form, P, App));
    EXPECT_EQ(App.ErrorMessage, "Entry for Elevation #  5 is not a number");
    EXPECT_EQ(P.PointCount, 2);
    EXPECT_EQ(P.Station[1], 5);
    EXPECT_EQ(P.Elevation[1], 9);
    EXPECT_EQ(P.LeftRough, 0.02);
    EXPECT_EQ(P.Shape, ChannelShape::Rectangular);

    Form.ElevationCell[5] = "10";
    EXPECT_TRUE(ConfirmUserChannel(Form, P, App));
    // Success also clears the flag left by the failed attempt on the same state.
    EXPECT_EQ(App.InputError, 0);
    EXPECT_EQ(P.PointCount, 5);
    EXPECT_EQ(P.Elevation[5], 10);
    EXPECT_EQ(P.LeftRough, 0.05);
    EXPECT_EQ(P.Shape, ChannelShape::UserDefined);
}

// A zero means different things in the two places: in the grid it is a real coordinate and shows
// as 0, in a box it counts as not entered and shows as empty.
TEST(FillUserChannel, ShowsPointsAsPlainNumbersAndStoredZeroBoxesEmpty) {
    ProjectData P;
    P.PointCount = 3;
    const double Stations[] = {0, 0.5, -12.25}, Elevations[] = {100, 99.125, 1e-3};
    for (int I = 1; I <= 3; ++I) {
        P.Station[I] = Stations[I - 1];
        P.Elevation[I] = Elevations[I - 1];
    }
    P.Station[4] = 7; // beyond PointCount
    P.LeftRough = 0.5;
    P.MainRough = 0.035;
    P.RightBankSta = -4;
    UserChannelFields Form;
    // Text from an earlier fill must be wiped past the last point, or a later reading would take
    // row 4 as a further point.
    Form.StationCell[4] = "old";
    FillUserChannel(P, Form);

    const char* StationTexts[] = {"0", "0.5", "-12.25", ""};
    const char* ElevationTexts[] = {"100", "99.125", "0.001", ""};
    for (int I = 1; I <= 4; ++I) {
        EXPECT_EQ(Form.StationCell[I], StationTexts[I - 1]) << I;
        EXPECT_EQ(Form.ElevationCell[I], ElevationTexts[I - 1]) << I;
    }
    // The boxes use another number format than the grid: no zero before the point, and a leading
    // blank where a negative number has its minus sign.
    EXPECT_EQ(Form.TLeftRough, " .5");
    EXPECT_EQ(Form.TMainRough, " .035");
    EXPECT_EQ(Form.TRightRough, "");
    EXPECT_EQ(Form.TLeftBank, "");
    EXPECT_EQ(Form.TRightBank, "-4");

    // A stored left bank station of 0 must be typed again before OK passes.
    AppState App;
    // The right roughness was shown empty and is read before the banks, so without this entry the
    // reading would stop there and not reach the left bank.
    Form.TRightRough = "0.04";
    ReadUserChannel(Form, P, App);
    EXPECT_EQ(App.ErrorMessage, Msg::BadLeftBank);
}

} // namespace
} // namespace fluvix
