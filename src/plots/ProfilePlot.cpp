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
    S.FillBox(Lx + 5, Ly + 139, Lx + 35, Ly + 141, PaletteColour::LightBlue);
    S.FillBox(Lx + 5, Ly + 188, Lx + 35, Ly + 192, PaletteColour::Foreground);
    PrintAt(S, Lx + 50, Ly + 120, "Water surface");
    PrintAt(S, Lx + 50, Ly + 170, "Bed");
}

} // namespace

bool ProfileDrawable(const ProfileSet& G, const ProjectData& D, std::int16_t Flow) {
    if (Flow < 1 || Flow > D.FlowCount || Flow > MaxFlows) {
        return false;
    }
    const int N = G.ProfilePoints[Flow];
    if (N < 2 || N > MaxProfilePoints) {
        return false;
    }
    const double Length = G.ProfileSta(N, Flow);
    return Length > 0 && std::isfinite(Length);
}

void SetProfileAxes(PlotState& P, const ProfileSet& G, const ProjectData& D, std::int16_t Flow) {
    const int N = G.ProfilePoints[Flow];
    // An S1 curve stands highest at its downstream end, not upstream.
    double Highest = G.ProfileWSElev(1, Flow);
    for (int I = 2; I <= N; ++I) {
        Highest = std::max(Highest, G.ProfileWSElev(I, Flow));
    }
    P.ElevAxisMax = std::floor(Highest) + 1;
    P.ProfileLength = G.ProfileSta(N, Flow);
    P.ElevAxisMin = std::floor(DatumElev(D));
}

double ProfileLegendTop(const PlotState& P, const ProfileSet& G, std::int16_t Flow) {
    const double Middle = P.ElevAxisMin + (P.ElevAxisMax - P.ElevAxisMin) / 2;
    if (G.ProfileWSElev(1, Flow) > Middle) {
        return ElevToY(P, P.ElevAxisMin) - 130;
    }
    return ElevToY(P, P.ElevAxisMax);
}

void DrawProfilePlot(DrawSurface& S, PlotState& P, const ProfileSet& G, const ProjectData& D,
                     std::int16_t Flow) {
    if (!ProfileDrawable(G, D, Flow)) {
        P.ProfileLength = 0;
        return;
    }
    P.DrawnFlow = Flow;
    SetProfileAxes(P, G, D, Flow);
    const double Length = P.ProfileLength;
    const double Rise = Length * D.ChannelSlope;
    const double Datum = DatumElev(D);
    const double Lx = 820;
    const double Ly = ProfileLegendTop(P, G, Flow);
    const double XDown = StationToX(P, 0);
    const double XUp = StationToX(P, Length);

    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Foreground);
    DrawProfileAxes(S, P, 0);

    S.SetLineWidth(4);
    S.Line(XDown, ElevToY(P, Datum), XUp, ElevToY(P, Datum + Rise));

    S.SetLineWidth(1);
    S.SetLineStyle(LineStyle::Dash);
    S.SetForeColour(PaletteColour::LightGreen);
    const double Normal = Datum + G.NormalDepth[Flow];
    S.Line(XDown, ElevToY(P, Normal), XUp, ElevToY(P, Normal + Rise));
    S.Line(Lx + 5, Ly + 40, Lx + 35, Ly + 40);

    S.SetLineStyle(LineStyle::Dot);
    S.SetForeColour(PaletteColour::LightRed);
    const double Critical = Datum + G.CriticalDepth[Flow];
    S.Line(XDown, ElevToY(P, Critical), XUp, ElevToY(P, Critical + Rise));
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
    for (int I = 2; I <= G.ProfilePoints[Flow]; ++I) {
        S.Line(StationToX(P, G.ProfileSta(I - 1, Flow)), ElevToY(P, G.ProfileWSElev(I - 1, Flow)),
               StationToX(P, G.ProfileSta(I, Flow)), ElevToY(P, G.ProfileWSElev(I, Flow)));
    }

    S.SetForeColour(PaletteColour::Foreground);
    const std::string Title = "Flow Description : " + G.ProfileType[Flow];
    PrintAt(S, 50, 50, Title);
    PrintAt(S, 50 + S.TextWidth(Title + "    "), 50, DischargeNote(D.Discharge[Flow]));
    DrawElevationStationTitles(S);
}

double WSElevAtStation(const ProfileSet& G, std::int16_t Flow, double Station) {
    const int N = G.ProfilePoints[Flow];
    const double First = G.ProfileWSElev(1, Flow);
    // The first station is 0; nothing lies downstream of it.
    if (Station <= G.ProfileSta(1, Flow)) {
        return First;
    }
    if (Station >= G.ProfileSta(N, Flow)) {
        return G.ProfileWSElev(N, Flow);
    }
    int I = 2;
    while (I < N && G.ProfileSta(I, Flow) < Station) {
        ++I;
    }
    const double S0 = G.ProfileSta(I - 1, Flow);
    const double E0 = G.ProfileWSElev(I - 1, Flow);
    const double Elev =
        E0 + (Station - S0) / (G.ProfileSta(I, Flow) - S0) * (G.ProfileWSElev(I, Flow) - E0);
    return Elev == 0 ? First : Elev;
}

} // namespace fluvix
