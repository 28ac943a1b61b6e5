/*
 * Draws one flow's water-surface profile with its bed, normal and critical lines, and looks up
 * elevations along it by station. DrawProfilePlot asks ProfileDrawable first, since the later
 * steps index the flow's points unchecked, and then stores the axis range in Plot. The legend
 * position and the mappings to the surface read that range, so it must be set before them.
 * DrawnFlow and the range stay in Plot, where a later click finds them.
 */
#include "plots/ProfilePlot.h"

#include "plots/AxisTitles.h"
#include "plots/PlotAxes.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"

#include <algorithm>
#include <cmath>

namespace fluvix {

namespace {

// The legend's entries below "Normal" and "Critical": a swatch of the water
// surface's colour and one of the bed's weight, each 30 wide like the line
// samples above them, so that the plot's own lines stay the only lines.
void DrawLegendAdditions(DrawSurface& S, double Lx, double Ly) {
    // The swatches are centred on Ly + 140 and Ly + 190, keeping the spacing of 50 from the line
    // samples at 40 and 90; each lies 20 below the top of its label.
    S.FillBox(Lx + 5, Ly + 139, Lx + 35, Ly + 141, PaletteColour::LightBlue);
    S.FillBox(Lx + 5, Ly + 188, Lx + 35, Ly + 192, PaletteColour::Foreground);
    PrintAt(S, Lx + 50, Ly + 120, "Water surface");
    PrintAt(S, Lx + 50, Ly + 170, "Bed");
}

} // namespace

bool ProfileDrawable(const ProfileSet& Profiles, const ProjectData& Project, std::int16_t Flow) {
    // Flow is range-checked before it indexes ProfilePoints, and the count is checked below before
    // it indexes a station.
    if (Flow < 1 || Flow > Project.FlowCount || Flow > MaxFlows) {
        return false;
    }
    const int N = Profiles.ProfilePoints[Flow];
    if (N < 2 || N > MaxProfilePoints) {
        return false;
    }
    const double Length = Profiles.ProfileSta(N, Flow);
    // The comparison turns away zero, negatives and NaN, and isfinite turns away infinity.
    return Length > 0 && std::isfinite(Length);
}

void SetProfileAxes(PlotState& Plot, const ProfileSet& Profiles, const ProjectData& Project,
                    std::int16_t Flow) {
    const int N = Profiles.ProfilePoints[Flow];
    // An S1 curve stands highest at its downstream end, not upstream.
    double Highest = Profiles.ProfileWSElev(1, Flow);
    for (int I = 2; I <= N; ++I) {
        Highest = std::max(Highest, Profiles.ProfileWSElev(I, Flow));
    }
    // Adding 1 after the floor keeps the axis top strictly above the water: 8.5 gives 9 and 9.0
    // gives 10.
    Plot.ElevAxisMax = std::floor(Highest) + 1;
    Plot.ProfileLength = Profiles.ProfileSta(N, Flow);
    Plot.ElevAxisMin = std::floor(DatumElev(Project));
}

double ProfileLegendTop(const PlotState& Plot, const ProfileSet& Profiles, std::int16_t Flow) {
    const double Middle = Plot.ElevAxisMin + (Plot.ElevAxisMax - Plot.ElevAxisMin) / 2;
    // On an axis from 4 to 10 the middle is 7, so water at 8.5 sends the legend low, while exactly
    // 7 leaves it at the top.
    if (Profiles.ProfileWSElev(1, Flow) > Middle) {
        return ElevToY(Plot, Plot.ElevAxisMin) - 130;
    }
    return ElevToY(Plot, Plot.ElevAxisMax);
}

void DrawProfilePlot(DrawSurface& S, PlotState& Plot, const ProfileSet& Profiles,
                     const ProjectData& Project, std::int16_t Flow) {
    if (!ProfileDrawable(Profiles, Project, Flow)) {
        Plot.ProfileLength = 0;
        return;
    }
    Plot.DrawnFlow = Flow;
    Plot.Units = Project.Units;
    SetProfileAxes(Plot, Profiles, Project, Flow);
    const double Length = Plot.ProfileLength;
    // Stations run upstream from 0, so a length of 500 at slope 0.002 rises by 1. The normal and
    // critical lines reuse this rise and therefore run parallel to the bed.
    const double Rise = Length * Project.ChannelSlope;
    const double Datum = DatumElev(Project);
    const double Lx = 820;
    const double Ly = ProfileLegendTop(Plot, Profiles, Flow);
    const double XDown = StationToX(Plot, 0);
    const double XUp = StationToX(Plot, Length);

    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Foreground);
    DrawProfileAxes(S, Plot, 0);

    S.SetLineWidth(4);
    S.Line(XDown, ElevToY(Plot, Datum), XUp, ElevToY(Plot, Datum + Rise));

    S.SetLineWidth(1);
    S.SetLineStyle(LineStyle::Dash);
    S.SetForeColour(PaletteColour::LightGreen);
    const double Normal = Datum + Profiles.NormalDepth[Flow];
    S.Line(XDown, ElevToY(Plot, Normal), XUp, ElevToY(Plot, Normal + Rise));
    // The legend sample is drawn here, while the pen still has the dash and colour of the normal
    // line; the critical sample below follows the same order.
    S.Line(Lx + 5, Ly + 40, Lx + 35, Ly + 40);

    S.SetLineStyle(LineStyle::Dot);
    S.SetForeColour(PaletteColour::LightRed);
    const double Critical = Datum + Profiles.CriticalDepth[Flow];
    S.Line(XDown, ElevToY(Plot, Critical), XUp, ElevToY(Plot, Critical + Rise));
    S.Line(Lx + 5, Ly + 90, Lx + 35, Ly + 90);

    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Black);
    S.Box(Lx, Ly, Lx + 150, Ly + 230);

    S.SetForeColour(PaletteColour::Foreground);
    PrintAt(S, Lx + 50, Ly + 20, "Normal");
    PrintAt(S, Lx + 50, Ly + 70, "Critical");
    DrawLegendAdditions(S, Lx, Ly);

    S.SetLineWidth(2);
    S.SetForeColour(PaletteColour::LightBlue);
    for (int I = 2; I <= Profiles.ProfilePoints[Flow]; ++I) {
        S.Line(StationToX(Plot, Profiles.ProfileSta(I - 1, Flow)),
               ElevToY(Plot, Profiles.ProfileWSElev(I - 1, Flow)),
               StationToX(Plot, Profiles.ProfileSta(I, Flow)),
               ElevToY(Plot, Profiles.ProfileWSElev(I, Flow)));
    }

    S.SetForeColour(PaletteColour::Foreground);
    const std::string Title = "Flow Description : " + Profiles.ProfileType[Flow];
    PrintAt(S, 50, 50, Title);
    PrintAt(S, 50 + S.TextWidth(Title + "    "), 50,
            DischargeNote(Project.Discharge[Flow], Project.Units));
    DrawElevationStationTitles(S, Project.Units);
}

double WSElevAtStation(const ProfileSet& Profiles, std::int16_t Flow, double Station) {
    const int N = Profiles.ProfilePoints[Flow];
    const double First = Profiles.ProfileWSElev(1, Flow);
    // The first station is 0; nothing lies downstream of it.
    if (Station <= Profiles.ProfileSta(1, Flow)) {
        return First;
    }
    if (Station >= Profiles.ProfileSta(N, Flow)) {
        return Profiles.ProfileWSElev(N, Flow);
    }
    int I = 2;
    while (I < N && Profiles.ProfileSta(I, Flow) < Station) {
        ++I;
    }
    const double S0 = Profiles.ProfileSta(I - 1, Flow);
    const double E0 = Profiles.ProfileWSElev(I - 1, Flow);
    const double Elev = E0 + (Station - S0) / (Profiles.ProfileSta(I, Flow) - S0) *
                                 (Profiles.ProfileWSElev(I, Flow) - E0);
    return Elev == 0 ? First : Elev;
}

} // namespace fluvix
