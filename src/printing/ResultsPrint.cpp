/*
 * Places every text and rule at fixed page coordinates to print two tables, one above the other.
 * PrintResults prints the header and then calls the two table functions, which take all their
 * values from the workspace and share the page's drawing state. The profiles table sets no line
 * width and rules its frame with the one left by the results table, so the order of the calls
 * matters. Both tables grow to the right with the flow count, and the second also grows downwards
 * with the longest profile.
 */
#include "printing/ResultsPrint.h"

#include "model/NumberText.h"
#include "model/Units.h"
#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/PlotText.h"
#include "printing/PageHeader.h"
#include "printing/PageText.h"

#include <algorithm>
#include <string>

namespace fluvix {
namespace {

// The four rows print at 120, 145, 170 and 195, so a new row needs ResultsBottom moved down by the
// same pitch of 25.
constexpr double ResultsTop = 115;
constexpr double ResultsBottom = 220;
constexpr double LabelLeft = 60;
constexpr double LabelWidth = 200;
constexpr double FlowLeft = 260;
constexpr double FlowWidth = 140;
constexpr double ProfilesLeft = 50;
constexpr double ProfilesTop = 305;
// Each flow takes two of these in the profiles table, one for X and one for the elevation, so its
// block is 180 wide.
constexpr double HalfWidth = 90;

void LineBlack(DrawSurface& Page, double X1, double Y1, double X2, double Y2) {
    Page.Line(X1, Y1, X2, Y2, PaletteColour::Black);
}

void PrintResultsTable(DrawSurface& Page, const Workspace& W) {
    const ProjectData& Project = W.Project;
    const ProfileSet& Profiles = W.Profiles;
    const std::string Heading = "Results :";
    // Half the measured width is taken off 500, the middle of the page, so the heading stays
    // centred whatever the font.
    PrintAt(Page, 500 - Page.TextWidth(Heading) / 2, 80, Heading);
    PrintCentredIn(Page, LabelLeft, LabelWidth, 120, InUnits("Q (cms)", Project.Units));
    PrintCentredIn(Page, LabelLeft, LabelWidth, 145, InUnits("TW El. (m)", Project.Units));
    PrintCentredIn(Page, LabelLeft, LabelWidth, 170, InUnits("Normal Depth (m)", Project.Units));
    PrintCentredIn(Page, LabelLeft, LabelWidth, 195, InUnits("Critical Depth (m)", Project.Units));

    Page.SetLineWidth(5);
    // The right edge follows the flow count: three flows give 260 + 140 * 3 = 680.
    const double Right = FlowLeft + FlowWidth * Project.FlowCount;
    LineBlack(Page, LabelLeft, ResultsTop, LabelLeft, ResultsBottom);
    LineBlack(Page, FlowLeft, ResultsTop, FlowLeft, ResultsBottom);
    LineBlack(Page, LabelLeft, ResultsTop, Right, ResultsTop);
    LineBlack(Page, LabelLeft, ResultsBottom, Right, ResultsBottom);

    for (int I = 1; I <= Project.FlowCount; ++I) {
        const double Left = FlowLeft + FlowWidth * (I - 1);
        PrintCentredIn(Page, Left, FlowWidth, 120, FormatFixed(Project.Discharge[I], 3));
        PrintCentredIn(Page, Left, FlowWidth, 145, FormatFixed(Project.TailwaterElev[I], 3));
        PrintCentredIn(Page, Left, FlowWidth, 170, FormatFixed(Profiles.NormalDepth[I], 3));
        PrintCentredIn(Page, Left, FlowWidth, 195, FormatFixed(Profiles.CriticalDepth[I], 3));
        // Each flow draws only its right-hand rule, since its left one is the label column's edge
        // or the rule of the flow before.
        LineBlack(Page, Left + FlowWidth, ResultsTop, Left + FlowWidth, ResultsBottom);
    }
}

void PrintProfilesTable(DrawSurface& Page, const Workspace& W) {
    const ProjectData& Project = W.Project;
    const ProfileSet& Profiles = W.Profiles;
    const std::string Heading = "Profiles :";
    PrintAt(Page, 500 - Page.TextWidth(Heading) / 2, 270, Heading);

    // Starting from 0 keeps the frame valid without flows or points: it then closes at 355, just
    // under the column headings.
    int Longest = 0;
    for (int I = 1; I <= Project.FlowCount; ++I) {
        Longest = std::max<int>(Longest, Profiles.ProfilePoints[I]);
    }
    // The frame ends one row below the last row of the longest profile.
    const double Bottom = 335 + 20.0 * (Longest + 1);
    const double Right = ProfilesLeft + 2 * HalfWidth * Project.FlowCount;
    LineBlack(Page, ProfilesLeft, ProfilesTop, ProfilesLeft, Bottom);
    LineBlack(Page, ProfilesLeft, ProfilesTop, Right, ProfilesTop);
    LineBlack(Page, ProfilesLeft, Bottom, Right, Bottom);

    for (int I = 1; I <= Project.FlowCount; ++I) {
        PrintCentredIn(Page, ProfilesLeft + 2 * HalfWidth * (I - 1), 2 * HalfWidth, 310,
                       "Q = " + FormatFixed(Project.Discharge[I], 3));
    }
    // Bold is for the column headings only; the font must go back to regular before the numbers
    // below.
    Page.SetFont("Arial", 8, true);
    for (int I = 1; I <= Project.FlowCount; ++I) {
        PrintCentredIn(Page, ProfilesLeft + HalfWidth * (2 * I - 2), HalfWidth, 335,
                       InUnits("X (m)", Project.Units));
        PrintCentredIn(Page, ProfilesLeft + HalfWidth * (2 * I - 1), HalfWidth, 335,
                       InUnits("El. (m)", Project.Units));
        const double X = ProfilesLeft + 2 * HalfWidth * I;
        LineBlack(Page, X, ProfilesTop, X, Bottom);
    }
    Page.SetFont("Arial", 8, false);
    for (int I = 1; I <= Project.FlowCount; ++I) {
        // Each flow stops at its own point count, so a shorter profile leaves the lower part of
        // its columns empty.
        for (int Pt = 1; Pt <= Profiles.ProfilePoints[I]; ++Pt) {
            const double Y = 335 + 20 * Pt;
            PrintCentredIn(Page, ProfilesLeft + HalfWidth * (2 * I - 2), HalfWidth, Y,
                           FormatFixed(Profiles.ProfileSta(Pt, I), 3));
            PrintCentredIn(Page, ProfilesLeft + HalfWidth * (2 * I - 1), HalfWidth, Y,
                           FormatFixed(Profiles.ProfileWSElev(Pt, I), 3));
        }
    }
}

} // namespace

void PrintResults(DrawSurface& Page, const Workspace& W, const PrintDate& Today) {
    Page.SetPosition(50, 50);
    Page.NewLine();
    PrintPlotHeader(Page, W.Project.Description, Today, 50);
    PrintResultsTable(Page, W);
    PrintProfilesTable(Page, W);
}

} // namespace fluvix
