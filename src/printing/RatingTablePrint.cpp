/*
 * Prints the rating table as a framed grid of eleven columns under the page header and a title.
 * PrintRatingTable has the rows prepared, then prints headings and values and draws the frame.
 * Headings, values and frame lines are separate lists tied together by column number and the 80
 * unit column width, so a change to the columns must be made in all three.
 */
#include "printing/RatingTablePrint.h"

#include "calculation/Calculation.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/PlotText.h"
#include "printing/PageHeader.h"
#include "printing/PageText.h"

#include <algorithm>
#include <array>
#include <string>

namespace fluvix {
namespace {

// Eleven columns of 80 units fill the 880 between the left and right edges.
constexpr double TableLeft = 60;
constexpr double TableRight = 940;
constexpr double ColumnWidth = 80;
constexpr double FrameTop = 115;
constexpr int MaxPrintedRows = 72;

const char* RatingTitle(ChannelShape Shape) {
    switch (Shape) {
    case ChannelShape::Rectangular:
        return "Rating Curve Table for Rectangular Channel";
    case ChannelShape::Trapezoidal:
        return " Rating Curve Table for Trapezoidal Channel";
    case ChannelShape::UserDefined:
        return " Rating Curve Table for User Defined Channel";
    case ChannelShape::Circular:
        return " Rating Curve Table for Circular Channel";
    case ChannelShape::Box:
        return " Rating Curve Table for Box Channel";
    case ChannelShape::Triangular:
        return " Rating Curve Table for Triangular Channel";
    case ChannelShape::Parabolic:
        return " Rating Curve Table for Parabolic Channel";
    }
    // A shape outside the enumeration gets an empty title.
    return "";
}

// Column counts from 0: column 2 spans 220 to 300, so its text is centred on 260.
void PrintInColumn(DrawSurface& Page, int Column, double Y, const std::string& Text) {
    PrintCentredIn(Page, TableLeft + ColumnWidth * Column, ColumnWidth, Y, Text);
}

void PrintHeadings(DrawSurface& Page, UnitSystem Units) {
    Page.SetFont("Arial", 8, true);
    // Each group name stands over the middle of its three columns: 1 to 3 for left, 4 to 6 for
    // main, 7 to 9 for right. Column 10 holds the total alone.
    PrintInColumn(Page, 2, 120, "Left");
    PrintInColumn(Page, 5, 120, "Main");
    PrintInColumn(Page, 8, 120, "Right");
    PrintInColumn(Page, 10, 120, "Total");
    // The order must match that of the values in PrintRows.
    const std::array<const char*, 11> Headings = {"Elev. (m)", "A (sq.m)", "V (m/s)", "Q (cms)",
                                                  "A (sq.m)",  "V (m/s)",  "Q (cms)", "A (sq.m)",
                                                  "V (m/s)",   "Q (cms)",  "Q (cms)"};
    for (int C = 0; C < 11; ++C) {
        PrintInColumn(Page, C, 135, InUnits(Headings[static_cast<std::size_t>(C)], Units));
    }
}

void PrintRows(DrawSurface& Page, const RatingTable& Table, double Datum) {
    Page.SetFont("Arial", 8, false);
    // Rows past the limit are dropped from the print without a note on the page.
    const int Printed = std::min<int>(Table.RowCount, MaxPrintedRows);
    for (int R = 1; R <= Printed; ++R) {
        const RatingRow& Row = Table.Rows[R];
        // The first column is an elevation, made by adding the datum to the row's depth: datum 100
        // and depth 1.25 print as 101.250.
        const std::array<double, 11> Values = {
            Datum + Row.Depth, Row.LeftArea,  Row.LeftVel,  Row.LeftQ,  Row.MainArea, Row.MainVel,
            Row.MainQ,         Row.RightArea, Row.RightVel, Row.RightQ, Row.TotalQ};
        for (int C = 0; C < 11; ++C) {
            PrintInColumn(Page, C, 140 + 12 * R,
                          FormatFixed(Values[static_cast<std::size_t>(C)], 3));
        }
    }
}

// The frame is sized for the whole table, even when rows beyond the page are left out.
void DrawFrame(DrawSurface& Page, int RowCount) {
    Page.SetLineWidth(5);
    // Ten rows give 277, which is 17 units below the start of the last row at 140 + 120 = 260.
    const double Bottom = 12.0 * RowCount + 157;
    // The outer edges come first, then the dividers: 140 after the elevation, 380, 620 and 860
    // after the left, main and right groups.
    for (const double X : {60.0, 940.0, 140.0, 380.0, 620.0, 860.0}) {
        Page.Line(X, FrameTop, X, Bottom, PaletteColour::Black);
    }
    Page.Line(TableLeft, FrameTop, TableRight, FrameTop, PaletteColour::Black);
    Page.Line(TableLeft, Bottom, TableRight, Bottom, PaletteColour::Black);
}

} // namespace

void PrintRatingTable(DrawSurface& Page, Workspace& W, const PrintDate& Today) {
    Page.SetPosition(50, 50);
    Page.NewLine();
    PrintPlotHeader(Page, W.Project.Description, Today, 50);

    const std::string Title = RatingTitle(W.Project.Shape);
    // Centred on the middle of the page, measured and printed in the bold font that the header
    // leaves set.
    PrintAt(Page, 500 - Page.TextWidth(Title) / 2, 80, Title);

    // Comes before the rows and the frame because both read W.Rating, and the frame takes its
    // height from the row count.
    PrepareRatingTableRows(W);
    PrintHeadings(Page, W.Project.Units);
    PrintRows(Page, W.Rating, DatumElev(W.Project));
    DrawFrame(Page, W.Rating.RowCount);
}

} // namespace fluvix
