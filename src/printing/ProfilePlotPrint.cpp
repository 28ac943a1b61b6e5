/*
 * Prints one flow's water-surface profile into the upper or lower half of a page. PrintProfilePlot
 * draws the header or the dividing line, then the plot if HasLength accepts the profile, and the
 * caption in either case. DrawProfile sets up axes on its own copy of the plot state, and adds
 * Offset to its vertical positions, so both halves share the same code.
 */
#include "printing/ProfilePlotPrint.h"

#include "model/NumberText.h"
#include "model/Units.h"
#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/PlotAxes.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"
#include "plots/ProfilePlot.h"
#include "printing/PageHeader.h"

#include <cmath>

namespace fluvix {
namespace {

// The station mapping divides by the profile's length.
bool HasLength(const ProfileSet& Profiles, std::int16_t Flow) {
    const int N = Profiles.ProfilePoints[Flow];
    // Checked before N serves as an index; a single point would give no line to draw.
    if (N < 2 || N > MaxProfilePoints) {
        return false;
    }
    const double Length = Profiles.ProfileSta(N, Flow);
    // The comparison rejects zero, negative and NaN lengths, isfinite an infinite one.
    return Length > 0 && std::isfinite(Length);
}

void Black(DrawSurface& Page, double X1, double Y1, double X2, double Y2) {
    Page.Line(X1, Y1, X2, Y2, PaletteColour::Black);
}

// Y is the middle of the text's height, which puts a legend entry level with its sample line.
void PrintCentredOn(DrawSurface& Page, double X, double Y, const std::string& Text) {
    PrintAt(Page, X, Y - Page.TextHeight(Text) / 2, Text);
}

void DrawProfile(DrawSurface& Page, const Workspace& W, std::int16_t Flow, double Offset) {
    const ProfileSet& Profiles = W.Profiles;
    const ProjectData& Project = W.Project;
    PlotState P = W.Plot;
    // The mappings below read the axis values from P, so this has to come first.
    SetProfileAxes(P, Profiles, Project, Flow);
    const double Length = P.ProfileLength;
    // Height gained by the bed from station 0, the downstream end, to the upstream end: 500 of
    // length at a slope of 0.002 rises by 1.
    const double Rise = Length * Project.ChannelSlope;
    const double Datum = DatumElev(Project);
    const double Lx = 820;
    const double Ly = ProfileLegendTop(P, Profiles, Flow) + Offset;
    const double XDown = StationToX(P, 0);
    const double XUp = StationToX(P, Length);
    const auto Y = [&](double Elev) { return ElevToY(P, Elev) + Offset; };

    Page.SetFont("Arial", 8, false);
    DrawProfileAxes(Page, P, Offset);

    Page.SetLineWidth(4);
    Black(Page, XDown, Y(Datum), XUp, Y(Datum + Rise));

    Page.SetLineWidth(1);
    Page.SetLineStyle(LineStyle::Dash);
    const double Normal = Datum + Profiles.NormalDepth[Flow];
    // Normal depth is the same along the channel, so its line runs parallel to the bed: with datum
    // 100, depth 1.5 and rise 1 it goes from 101.5 to 102.5. The critical line below is built the
    // same way.
    Black(Page, XDown, Y(Normal), XUp, Y(Normal + Rise));
    // The legend sample is drawn while the dash style is still set, so it matches its line; the
    // dotted one follows the same order.
    Black(Page, Lx + 5, Ly + 40, Lx + 35, Ly + 40);
    Page.SetLineStyle(LineStyle::Dot);
    const double Critical = Datum + Profiles.CriticalDepth[Flow];
    Black(Page, XDown, Y(Critical), XUp, Y(Critical + Rise));
    Black(Page, Lx + 5, Ly + 90, Lx + 35, Ly + 90);
    // Without this the legend box and the water surface would come out dotted.
    Page.SetLineStyle(LineStyle::Solid);

    Page.SetFont("Arial", 8, true);
    Page.Box(Lx, Ly, Lx + 150, Ly + 130);
    PrintCentredOn(Page, Lx + 50, Ly + 40, "Normal");
    PrintCentredOn(Page, Lx + 50, Ly + 90, "Critical");

    Page.SetLineWidth(2);
    // Joins each point to the one before it, hence the start at 2; HasLength has made sure that
    // there are at least two.
    for (int I = 2; I <= Profiles.ProfilePoints[Flow]; ++I) {
        Black(Page, StationToX(P, Profiles.ProfileSta(I - 1, Flow)),
              Y(Profiles.ProfileWSElev(I - 1, Flow)), StationToX(P, Profiles.ProfileSta(I, Flow)),
              Y(Profiles.ProfileWSElev(I, Flow)));
    }
}

} // namespace

void PrintProfilePlot(DrawSurface& Page, const Workspace& W, std::int16_t Flow, double Offset,
                      const PrintDate& Today) {
    Page.SetLineStyle(LineStyle::Solid);
    Page.SetForeColour(PaletteColour::Black);
    // The upper half is printed first and carries the page header; the lower half adds just the
    // dividing line.
    if (Offset == 0) {
        Page.NewLine();
        PrintPlotHeader(Page, W.Project.Description, Today, 75);
    } else {
        Page.SetLineWidth(4);
        Black(Page, 50, 1000, 950, 1000);
    }

    if (HasLength(W.Profiles, Flow)) {
        DrawProfile(Page, W, Flow, Offset);
    } else {
        // DrawProfile leaves this same font set; here it is set for the caption when the plot is
        // skipped.
        Page.SetFont("Arial", 8, true);
    }
    PrintAt(Page, 50, Offset + 100,
            "Flow Description for Q = " + FormatFixed(W.Project.Discharge[Flow], 1) +
                InUnits(" (cms) : ", W.Project.Units) + W.Profiles.ProfileType[Flow]);
}

} // namespace fluvix
