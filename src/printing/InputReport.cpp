/*
 * Prints a project's input values on one page: geometry on the left, flows on the right and, for a
 * user-defined section, its points underneath. PrintInputReport prints the header and headings,
 * then picks one of three row printers by channel shape. Positions are fixed page units with rows
 * 25 apart, and SeparatorBottom repeats the row counts of those printers, so a row added to one of
 * them must be matched there. Fonts and line widths stay set on the page between calls, which
 * makes the order of the calls matter.
 */
#include "printing/InputReport.h"

#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/ShapeDimensions.h"
#include "model/Units.h"
#include "platform/DrawSurface.h"
#include "plots/PlotText.h"
#include "printing/PageHeader.h"

#include <string>

namespace fluvix {
namespace {

constexpr double LabelX = 75;
constexpr double ValueX = 375;
// With rows 12 units apart below the heading at 430, the fortieth lies at 430 + 480 = 910, still
// on the 1000 unit page.
constexpr int PointsPerGroup = 40;

void PrintRow(DrawSurface& Page, double Y, const std::string& Label, const std::string& Value) {
    PrintAt(Page, LabelX, Y, Label);
    PrintAt(Page, ValueX, Y, Value);
}

const char* RoughnessTitle(RoughnessType Type) {
    switch (Type) {
    case RoughnessType::Manning:
        return "Manning";
    case RoughnessType::Darcy:
        return "Darcy";
    case RoughnessType::Height:
        return "Roughness Height";
    }
    // Reached for a value outside the enumeration; the row then shows its label with an empty
    // value.
    return "";
}

// Takes the rows from 145 to 245, so the shape's own rows start at 270 in each of the printers
// below.
void PrintGeneralRows(DrawSurface& Page, const ProjectData& Project) {
    PrintRow(Page, 145, InUnits("Channel Slope (m/m) :", Project.Units),
             FormatFixed(Project.ChannelSlope, 6));
    PrintRow(Page, 170, "Channel Type :", Project.ShapeName);
    PrintRow(Page, 195, InUnits("Max. Depth (m) :", Project.Units),
             FormatFixed(Project.MaxDepth, 2));
    PrintRow(Page, 220, "Depth Inc. :", FormatFixed(Project.DepthInc, 2));
    PrintRow(Page, 245, "Roughness Type :", RoughnessTitle(Project.RoughType));
}

// For shapes that are neither user-defined nor single-channel. The last row is at 470, or at 520
// with the two side slopes of a trapezoidal channel.
void PrintCompoundRows(DrawSurface& Page, const ProjectData& Project) {
    PrintRow(Page, 270, InUnits("Left Width (m) :", Project.Units),
             FormatFixed(Project.LeftWidth, 2));
    PrintRow(Page, 295, InUnits("Left Elev. (m) :", Project.Units),
             FormatFixed(Project.LeftElev, 3));
    PrintRow(Page, 320, "Left Rough  :", FormatFixed(Project.LeftRough, 3));
    PrintRow(Page, 345, InUnits("Main Width (m) :", Project.Units),
             FormatFixed(Project.MainWidth, 2));
    PrintRow(Page, 370, InUnits("Main Elev. (m) :", Project.Units),
             FormatFixed(Project.MainElev, 3));
    PrintRow(Page, 395, "Main Rough  :", FormatFixed(Project.MainRough, 3));
    PrintRow(Page, 420, InUnits("Right Width (m) :", Project.Units),
             FormatFixed(Project.RightWidth, 2));
    PrintRow(Page, 445, InUnits("Right Elev. (m) :", Project.Units),
             FormatFixed(Project.RightElev, 3));
    PrintRow(Page, 470, "Right Rough  :", FormatFixed(Project.RightRough, 3));
    if (Project.Shape == ChannelShape::Trapezoidal) {
        PrintRow(Page, 495, "Left Sideslope :", FormatFixed(Project.LeftSideSlope, 3));
        PrintRow(Page, 520, "Right Sideslope :", FormatFixed(Project.RightSideSlope, 3));
    }
}

// Must end above 420, where the report draws a line across the page; the last row is at 395.
void PrintUserRows(DrawSurface& Page, const ProjectData& Project) {
    PrintRow(Page, 270, "Left Rough  :", FormatFixed(Project.LeftRough, 3));
    PrintRow(Page, 295, "Main Rough  :", FormatFixed(Project.MainRough, 3));
    PrintRow(Page, 320, "Right Rough  :", FormatFixed(Project.RightRough, 3));
    PrintRow(Page, 345, "Number of Points :", FormatFixed(Project.PointCount, 0));
    PrintRow(Page, 370, "Sta. of Left Bank :", FormatFixed(Project.LeftBankSta, 2));
    PrintRow(Page, 395, "Sta. of Right Bank :", FormatFixed(Project.RightBankSta, 2));
}

void PrintFlows(DrawSurface& Page, const ProjectData& Project) {
    PrintAt(Page, 550, 145, "No.");
    PrintAt(Page, 625, 145, InUnits("Q (cms)", Project.Units));
    PrintAt(Page, 775, 145, InUnits("TW  El. (m)", Project.Units));
    // Flows are counted from 1, so flow 1 prints at 170, one step below the headings and level
    // with the channel type.
    for (int I = 1; I <= Project.FlowCount; ++I) {
        const double Y = 145 + 25 * I;
        // A number printed as a number keeps a blank where its sign would be.
        PrintAt(Page, 550, Y, " " + std::to_string(I));
        PrintAt(Page, 625, Y, FormatFixed(Project.Discharge[I], 2));
        PrintAt(Page, 800, Y, FormatFixed(Project.TailwaterElev[I], 3));
    }
}

constexpr double FirstShapeRow = 270;
constexpr double RowStep = 25;

// The dimensions of a single-channel shape, its invert and its roughness.
void PrintSingleChannelRows(DrawSurface& Page, const ProjectData& Project) {
    double Y = FirstShapeRow;
    for (const ShapeDimension& Dimension : ShapeDimensions(Project.Shape)) {
        // Field is a pointer to a member of ProjectData, so the shape's dimension list decides
        // which values are printed and this loop needs no case for each shape.
        const double Value = Project.*Dimension.Field;
        const std::string Label = Dimension.Label;
        // A length carries its unit and two decimals; other dimensions have no unit and get three.
        PrintRow(Page, Y,
                 Dimension.Length ? InUnits(Label + " (m) :", Project.Units) : Label + " :",
                 FormatFixed(Value, Dimension.Length ? 2 : 3));
        Y += RowStep;
    }
    // Y is now the first free row. With two dimensions at 270 and 295, the invert goes to 320 and
    // the roughness to 345.
    PrintRow(Page, Y, InUnits("Invert Elev. (m) :", Project.Units),
             FormatFixed(Project.InvertElev, 3));
    PrintRow(Page, Y + RowStep, "Main Rough  :", FormatFixed(Project.MainRough, 3));
}

// Gives the lower end of the line between geometry and flows, one row step below the last geometry
// row: 470 + 25 = 495 for a rectangular channel, 520 + 25 = 545 for a trapezoidal one. The
// user-defined section stops at 420 to meet the horizontal line there.
double SeparatorBottom(const ProjectData& Project) {
    switch (Project.Shape) {
    case ChannelShape::Rectangular:
        return 495;
    case ChannelShape::Trapezoidal:
        return 545;
    case ChannelShape::UserDefined:
        return 420;
    case ChannelShape::Circular:
    case ChannelShape::Box:
    case ChannelShape::Triangular:
    case ChannelShape::Parabolic:
        // Below the dimensions, the invert and the roughness.
        return FirstShapeRow +
               RowStep * static_cast<double>(ShapeDimensions(Project.Shape).size() + 2);
    }
    return 495;
}

// The points in groups of 40 side by side, each group 220 units right of the last.
void PrintPointTable(DrawSurface& Page, const ProjectData& Project) {
    // Rounds up to whole groups: 40 points give 39 / 40 + 1 = 1 and 41 give 2. No points need the
    // separate case, because -1 / 40 is 0 in integer division and would yield one group.
    const int Groups = Project.PointCount > 0 ? (Project.PointCount - 1) / PointsPerGroup + 1 : 0;
    Page.SetFont("Arial", 8, true);
    for (int G = 1; G <= Groups; ++G) {
        PrintAt(Page, 50 + 220 * (G - 1), 430, "Sta.");
        PrintAt(Page, 150 + 220 * (G - 1), 430, "Elev.");
    }
    Page.SetFont("Arial", 8, false);
    for (int R = 1; R <= PointsPerGroup; ++R) {
        for (int G = 1; G <= Groups; ++G) {
            // Points are counted from 1 and run down each group: row 1 of group 2 is point 41.
            const int K = PointsPerGroup * (G - 1) + R;
            // The last group may be shorter than 40, so its lower places stay empty.
            if (K > Project.PointCount) {
                continue;
            }
            const double Y = 430 + 12 * R;
            PrintAt(Page, 50 + 220 * (G - 1), Y, FormatFixed(Project.Station[K], 2));
            PrintAt(Page, 150 + 220 * (G - 1), Y, FormatFixed(Project.Elevation[K], 3));
        }
    }
}

} // namespace

void PrintInputReport(DrawSurface& Page, const ProjectData& Project, const PrintDate& Today) {
    // The empty line starts the page; the title follows at the left edge below it.
    Page.SetPosition(30, 30);
    Page.NewLine();
    PrintHeaderAtPosition(Page, Project.Description, Today, 50);

    // The header leaves Arial 10 bold set, and these three headings are printed in it before the
    // rows switch to the regular face.
    PrintAt(Page, 50, 80, "INPUT VALUES :");
    PrintAt(Page, 75, 120, "CHANNEL GEOMETRY :");
    PrintAt(Page, 550, 120, "BOUNDARY CONDITIONS :");

    Page.SetFont("Arial", 10, false);
    PrintGeneralRows(Page, Project);
    if (Project.Shape == ChannelShape::UserDefined) {
        PrintUserRows(Page, Project);
    } else if (IsSingleChannel(Project.Shape)) {
        PrintSingleChannelRows(Page, Project);
    } else {
        PrintCompoundRows(Page, Project);
    }
    PrintFlows(Page, Project);

    Page.SetLineWidth(4);
    // Divides the page at the middle, starting level with the two headings.
    Page.Line(500, 120, 500, SeparatorBottom(Project), PaletteColour::Black);
    if (Project.Shape == ChannelShape::UserDefined) {
        // Closes off the upper part at the foot of the vertical line, so that the point table can
        // use the full width below.
        Page.Line(0, 420, 1000, 420, PaletteColour::Black);
        PrintPointTable(Page, Project);
    }
}

} // namespace fluvix
