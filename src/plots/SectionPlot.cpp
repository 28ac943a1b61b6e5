/*
 * Turns the outline held in Plot into drawing calls, either dry or with the water level of a
 * read-out. DrawSectionWindow picks the branch; each branch first writes the elevation axis into
 * Plot and only then draws, because the mapping to picture heights is handed Plot rather than the
 * limits themselves. FindWaterEdges touches no drawing surface: it writes two edge stations into
 * Plot, which DrawSectionWithWater then joins with a line. Outline points count from 1 and point 1
 * is read without a test, so the outline must hold a point before drawing.
 */
#include "plots/SectionPlot.h"

#include "model/NumberText.h"
#include "plots/AxisTitles.h"
#include "plots/PlotAxes.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"
#include "plots/RatingPlot.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fluvix {

namespace {

struct ElevRange {
    double Lowest, Highest;
};

// Starts from point 1 instead of zero, so that a section lying wholly above or below elevation 0
// keeps its true range. The roof is tested for the top only; the lowest point is taken from the
// outline proper.
ElevRange OutlineRange(const SectionOutline& O) {
    ElevRange R{O.Elevation[1], O.Elevation[1]};
    for (int I = 2; I <= O.Count; ++I) {
        R.Lowest = std::min(R.Lowest, O.Elevation[I]);
        R.Highest = std::max(R.Highest, O.Elevation[I]);
    }
    for (int I = 1; I <= O.RoofCount; ++I) {
        R.Highest = std::max(R.Highest, O.RoofElevation[I]);
    }
    return R;
}

// The outline and a conduit's roof in width 4 and the colour in force, every
// elevation raised by Raise.
void DrawOutline(DrawSurface& S, const PlotState& Plot, double Raise) {
    const SectionOutline& O = Plot.Outline;
    S.SetLineWidth(4);
    for (int I = 1; I < O.Count; ++I) {
        S.Line(SectionStaToX(O, O.Station[I]), ElevToY(Plot, O.Elevation[I] + Raise),
               SectionStaToX(O, O.Station[I + 1]), ElevToY(Plot, O.Elevation[I + 1] + Raise));
    }
    for (int I = 1; I < O.RoofCount; ++I) {
        S.Line(SectionStaToX(O, O.RoofStation[I]), ElevToY(Plot, O.RoofElevation[I] + Raise),
               SectionStaToX(O, O.RoofStation[I + 1]),
               ElevToY(Plot, O.RoofElevation[I + 1] + Raise));
    }
}

// Water above the outline's first point of a conduit meets its roof: the
// stations where the roof, raised by Raise, comes down to the water W.
void RoofWaterEdges(PlotState& Plot, double W) {
    const SectionOutline& O = Plot.Outline;
    const auto E = [&](int I) { return O.RoofElevation[I] + Plot.SectionRaise; };
    int Left = 1;
    // Roof points 10, 12, 10 at stations 0, 5, 10 with water at 11 stop Left at 2 and Right at 2.
    // The edges become 0 + 1/2 * 5 = 2.5 and 5 + 1/2 * 5 = 7.5.
    while (Left <= O.RoofCount && W > E(Left)) {
        ++Left;
    }
    if (Left > O.RoofCount) {
        return; // the water stands above the crown: the conduit is full
    }
    int Right = O.RoofCount;
    // Needs no lower bound: the return above has left at least one roof point at or above the
    // water, and the search stops there.
    while (W > E(Right)) {
        --Right;
    }
    // The roof's first and last points are the outline's ends, under water here.
    Plot.LeftWaterEdge =
        O.RoofStation[Left - 1] + (W - E(Left - 1)) / (E(Left) - E(Left - 1)) *
                                      (O.RoofStation[Left] - O.RoofStation[Left - 1]);
    Plot.RightWaterEdge =
        O.RoofStation[Right] + (W - E(Right)) / (E(Right + 1) - E(Right)) *
                                   (O.RoofStation[Right + 1] - O.RoofStation[Right]);
}

// The rating table gives no water surface above its last discharge.
bool AboveTable(const PlotState& Plot, const AppState& App) {
    // The flag counts only while the section was opened from the rating curve; for another source
    // its value is ignored.
    return App.XSPlotSource == SectionSource::RatingClick && Plot.ReadoutAboveTable;
}

// "WS Elev = 8.50 at Q: 25.0" (source 1) or "WS Elev = 8.50 at STA: 300"
// (source 2).
std::string SectionReadoutLabel(const PlotState& Plot, const AppState& App) {
    if (AboveTable(Plot, App)) {
        return AboveTableLabel(Plot);
    }
    std::string Text = "WS Elev = " + FormatFixed(Plot.ReadoutWSElev, 2);
    if (App.XSPlotSource == SectionSource::RatingClick) {
        Text += " at Q: " + FormatFixed(Plot.ReadoutQ, 1);
    } else if (App.XSPlotSource == SectionSource::ProfileClick) {
        Text += " at STA: " + FormatFixed(Plot.ReadoutSta, 0);
    }
    return Text;
}
} // namespace

void DrawSectionPlot(DrawSurface& S, PlotState& Plot) {
    const ElevRange R = OutlineRange(Plot.Outline);
    // floor + 1 leaves headroom even when the top is a whole number: 10.0 and 10.4 both give 11.
    Plot.ElevAxisMax = std::floor(R.Highest) + 1;
    Plot.ElevAxisMin = std::floor(R.Lowest);
    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Foreground);
    DrawSectionAxes(S, Plot);
    DrawOutline(S, Plot, 0);
    S.SetLineWidth(1);
    DrawBankMarks(S, Plot.Outline);
}

void DrawSectionWithWater(DrawSurface& S, PlotState& Plot, const AppState& App) {
    const SectionOutline& O = Plot.Outline;
    const ElevRange R = OutlineRange(O);
    const double Water = Plot.ReadoutWSElev;
    // The water may stand above the section, so it takes part in the upper limit. A top of 10.2
    // raised by 1.5 with water at 12.3 gives floor(12.3) + 1 = 13.
    Plot.ElevAxisMax = std::floor(std::max(R.Highest + Plot.SectionRaise, Water)) + 1;
    Plot.ElevAxisMin = std::floor(R.Lowest + Plot.SectionRaise);
    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Foreground);
    DrawSectionAxes(S, Plot);
    DrawOutline(S, Plot, Plot.SectionRaise);

    const double Y = ElevToY(Plot, Water);
    // The order matters: above the table FindWaterEdges is not called, so the edges in Plot stay
    // as they were. The width test comes last, so an outline without width still gets its edges
    // set. The line itself is drawn in the width 4 that DrawOutline leaves in force.
    if (!AboveTable(Plot, App) && FindWaterEdges(Plot) && O.Station[O.Count] != O.Station[1]) {
        S.SetForeColour(PaletteColour::LightBlue);
        S.Line(SectionStaToX(O, Plot.LeftWaterEdge), Y, SectionStaToX(O, Plot.RightWaterEdge), Y);
    }
    S.SetForeColour(PaletteColour::Foreground);
    PrintOnBackground(S, 400, Y - 30, SectionReadoutLabel(Plot, App));
    S.SetLineWidth(1);
    DrawBankMarks(S, O);
}

// In this case ReadoutWSElev is printed as the elevation belonging to TableTopQ, not as one for
// ReadoutQ.
std::string AboveTableLabel(const PlotState& Plot) {
    return "Q: " + FormatFixed(Plot.ReadoutQ, 1) + " is above the table " +
           RatingTableTopText(Plot.TableTopQ, Plot.ReadoutWSElev, Plot.Units);
}

void DrawSectionWindow(DrawSurface& S, PlotState& Plot, const AppState& App) {
    if (App.XSPlotSource == SectionSource::Project) {
        DrawSectionPlot(S, Plot);
    } else {
        DrawSectionWithWater(S, Plot, App);
    }
    DrawElevationStationTitles(S, Plot.Units);
}

// Searches inward from both ends for the first wet point, then interpolates towards its dry
// neighbour. Only the outermost wet points count, so dry ground between them lies inside the
// edges. With elevations 10, 6, 6, 10 at stations 0, 8, 12, 20, no raise and water at 8, the edges
// are 0 + 2/4 * 8 = 4 and 12 + 2/4 * 8 = 16.
bool FindWaterEdges(PlotState& Plot) {
    const SectionOutline& O = Plot.Outline;
    const double W = Plot.ReadoutWSElev;
    const auto E = [&](int I) { return O.Elevation[I] + Plot.SectionRaise; };
    const auto Wet = [&](int I) { return W > E(I); };

    int Left = 1;
    while (Left <= O.Count && !Wet(Left)) {
        ++Left;
    }
    if (Left > O.Count) {
        return false;
    }
    int Right = O.Count;
    // Point Left is known to be wet, so Right can stop there at the latest; a single wet point
    // gives Left == Right.
    while (Right > Left && !Wet(Right)) {
        --Right;
    }

    // The neighbour outside each wet end is dry, so the elevations there differ.
    Plot.LeftWaterEdge = Left == 1
                             ? O.Station[1]
                             : O.Station[Left - 1] + (W - E(Left - 1)) / (E(Left) - E(Left - 1)) *
                                                         (O.Station[Left] - O.Station[Left - 1]);
    Plot.RightWaterEdge = Right == O.Count
                              ? O.Station[O.Count]
                              : O.Station[Right] + (W - E(Right)) / (E(Right + 1) - E(Right)) *
                                                       (O.Station[Right + 1] - O.Station[Right]);
    // A wet first point means the water has risen past the start of the roof, where the width
    // narrows again. A circle of diameter 2 with its invert at 5 gets here above 6; above its
    // crown at 7 the edges set just before, 0 and 2, remain.
    if (Left == 1 && O.RoofCount > 1) {
        RoofWaterEdges(Plot, W);
    }
    return true;
}

void DrawBankMarks(DrawSurface& S, const SectionOutline& O) {
    const double XL = SectionStaToX(O, O.Station[1]);
    const double XR = SectionStaToX(O, O.Station[O.Count]);
    const double XLB = SectionStaToX(O, O.LeftBankSta);
    const double XRB = SectionStaToX(O, O.RightBankSta);
    S.SetForeColour(PaletteColour::Green);
    S.SetLineWidth(1);
    // A single-channel outline has its banks at its ends, so there the four strokes coincide in
    // pairs.
    for (double X : {XL, XLB, XRB, XR}) {
        S.Line(X, 190, X, 130);
    }
    S.Line(XL, 160, XR, 160);
    S.SetForeColour(PaletteColour::Foreground);
    // Each label starts a fixed distance left of the middle of its part: ends at 100 and 300 put
    // the text at 200 - 35 = 165.
    PrintAt(S, (XL + XLB) / 2 - 35, 80, "Left Bank");
    PrintAt(S, (XLB + XRB) / 2 - 45, 80, "Main Channel");
    PrintAt(S, (XRB + XR) / 2 - 35, 80, "Right Bank");
}

} // namespace fluvix
