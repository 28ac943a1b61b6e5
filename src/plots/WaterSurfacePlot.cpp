/*
 * Draws a computed water-surface curve with its bed, depth and energy lines, and turns a pointer
 * position back into values on that curve. DrawWaterSurfacePlot scans the stations for the
 * elevation limits, stores them with the length and units in Plot, and then draws through mappings
 * that are given Plot. WaterSurfacePointerText relies on the same Plot, so the plot must have been
 * drawn for the same profile first. Both directions pass through DistanceUpstream, which keeps
 * picture and read-out in step.
 */
#include "plots/WaterSurfacePlot.h"

#include "model/NumberText.h"
#include "plots/AxisTitles.h"
#include "plots/PlotAxes.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"
#include "tables/WaterSurfaceText.h"

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

constexpr double LegendX = 820;

// The distance upstream from the curve's downstream end of a station.
double DistanceUpstream(const WaterSurfaceProfile& Profile, double Station) {
    // The mapping is its own inverse, which the pointer read-out uses. With Length 500 and
    // Upstream false, station 120 becomes 380, and 380 becomes 120 again.
    return Profile.Upstream ? Station : Profile.Length - Station;
}

double Bed(const ProfileStation& S) {
    return S.WSElev - S.Depth;
}

// A straight line between the curve's two ends, Above the bed there.
void BedParallel(DrawSurface& S, const PlotState& Plot, const WaterSurfaceProfile& P, double Above,
                 double Offset) {
    // Takes only the end stations, so there must be at least one; the caller's size check sees to
    // that. Above 0 draws the bed itself.
    const ProfileStation &First = P.Stations.front(), &Last = P.Stations.back();
    S.Line(StationToX(Plot, DistanceUpstream(P, First.Station)),
           ElevToY(Plot, Bed(First) + Above) + Offset,
           StationToX(Plot, DistanceUpstream(P, Last.Station)),
           ElevToY(Plot, Bed(Last) + Above) + Offset);
}

// Joins neighbouring stations by the elevation that Elev selects, so one routine serves both the
// energy line and the water surface.
void Polyline(DrawSurface& S, const PlotState& Plot, const WaterSurfaceProfile& P,
              double ProfileStation::*Elev, double Offset) {
    for (std::size_t I = 1; I < P.Stations.size(); ++I) {
        const ProfileStation &A = P.Stations[I - 1], &B = P.Stations[I];
        S.Line(StationToX(Plot, DistanceUpstream(P, A.Station)), ElevToY(Plot, A.*Elev) + Offset,
               StationToX(Plot, DistanceUpstream(P, B.Station)), ElevToY(Plot, B.*Elev) + Offset);
    }
}

void DrawLegend(DrawSurface& S, double Top) {
    const double Lx = LegendX;
    S.SetLineWidth(1);
    S.SetLineStyle(LineStyle::Dash);
    S.Line(Lx + 5, Top + 40, Lx + 35, Top + 40, PaletteColour::LightGreen);
    S.SetLineStyle(LineStyle::Dot);
    S.Line(Lx + 5, Top + 90, Lx + 35, Top + 90, PaletteColour::LightRed);
    S.SetLineStyle(LineStyle::Solid);
    // Thick samples are filled boxes centred on their row: 139 to 141 matches the water surface's
    // width 2, and 238 to 242 the bed's width 4.
    S.FillBox(Lx + 5, Top + 139, Lx + 35, Top + 141, PaletteColour::LightBlue);
    S.Line(Lx + 5, Top + 190, Lx + 35, Top + 190, PaletteColour::Green);
    S.FillBox(Lx + 5, Top + 238, Lx + 35, Top + 242, PaletteColour::Foreground);
    S.SetForeColour(PaletteColour::Black);
    S.Box(Lx, Top, Lx + 150, Top + 280);
    S.SetForeColour(PaletteColour::Foreground);
    PrintAt(S, Lx + 50, Top + 20, "Normal");
    PrintAt(S, Lx + 50, Top + 70, "Critical");
    PrintAt(S, Lx + 50, Top + 120, "Water surface");
    PrintAt(S, Lx + 50, Top + 170, "Energy line");
    PrintAt(S, Lx + 50, Top + 220, "Bed");
}

} // namespace

void DrawWaterSurfacePlot(DrawSurface& S, PlotState& Plot, const WaterSurfaceProfile& Profile,
                          UnitSystem Units, double Offset) {
    // Cleared before the test, so an early return cannot leave the length of a former curve in
    // Plot.
    Plot.ProfileLength = 0;
    // One station makes no line. Writing the length test as a negation also turns away NaN.
    if (Profile.Stations.size() < 2 || !(Profile.Length > 0)) {
        return;
    }
    double Low = Bed(Profile.Stations.front()), High = Low;
    for (const ProfileStation& St : Profile.Stations) {
        Low = std::min(Low, Bed(St));
        // The normal and critical lines can lie above the water, so they count towards the top as
        // well; otherwise they could leave the axis range.
        High = std::max({High, St.WSElev, St.EnergyElev, Bed(St) + Profile.NormalDepth,
                         Bed(St) + Profile.CriticalDepth});
    }
    Plot.Units = Units;
    Plot.ElevAxisMin = std::floor(Low);
    Plot.ElevAxisMax = std::floor(High) + 1;
    Plot.ProfileLength = Profile.Length;

    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Foreground);
    DrawProfileAxes(S, Plot, Offset);

    // Later lines cover earlier ones where they meet, so the water surface is drawn last, over the
    // energy and depth lines.
    S.SetLineWidth(4);
    BedParallel(S, Plot, Profile, 0, Offset);
    S.SetLineWidth(1);
    S.SetLineStyle(LineStyle::Dash);
    S.SetForeColour(PaletteColour::LightGreen);
    BedParallel(S, Plot, Profile, Profile.NormalDepth, Offset);
    S.SetLineStyle(LineStyle::Dot);
    S.SetForeColour(PaletteColour::LightRed);
    BedParallel(S, Plot, Profile, Profile.CriticalDepth, Offset);
    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Green);
    Polyline(S, Plot, Profile, &ProfileStation::EnergyElev, Offset);
    S.SetLineWidth(2);
    S.SetForeColour(PaletteColour::LightBlue);
    Polyline(S, Plot, Profile, &ProfileStation::WSElev, Offset);

    DrawLegend(S, ElevToY(Plot, Plot.ElevAxisMax) + Offset);
    S.SetForeColour(PaletteColour::Foreground);
    const std::string Title = WaterSurfaceHeading(Profile);
    PrintAt(S, 50, 50 + Offset, Title);
    // The discharge starts where the heading and four blanks end, measured in the font in force,
    // so it follows a heading of any length.
    PrintAt(S, 50 + S.TextWidth(Title + "    "), 50 + Offset,
            DischargeNote(Profile.Discharge, Units));
    // The axis titles take no offset, so they are drawn only for an unshifted plot.
    if (Offset == 0) {
        DrawElevationStationTitles(S, Units);
    }
}

std::string WaterSurfacePointerText(const PlotState& Plot, const WaterSurfaceProfile& Profile,
                                    double X) {
    const double Distance = XToStation(Plot, X);
    // Nothing is read at the downstream end itself, where the distance is 0; the negated test
    // rejects NaN too.
    if (!(Distance > 0) || Profile.Stations.size() < 2) {
        return {};
    }
    const double Station = DistanceUpstream(Profile, Distance);
    const auto& All = Profile.Stations;
    std::size_t I = 1;
    // Finds the interval that holds Station, relying on stations in ascending order. Stopping at
    // the last index keeps B valid for a position past the end.
    while (I + 1 < All.size() && All[I].Station < Station) {
        ++I;
    }
    const ProfileStation &A = All[I - 1], &B = All[I];
    // The clamp holds the end values instead of extrapolating. Between stations 10 and 20, station
    // 14 gives T = 0.4, so water elevations 8.50 and 8.30 read 8.42.
    const double T = std::clamp((Station - A.Station) / (B.Station - A.Station), 0.0, 1.0);
    const auto At = [&](double ProfileStation::*Elev) {
        return FormatFixed(A.*Elev + T * (B.*Elev - A.*Elev), 2) + InUnits(" m", Plot.Units);
    };
    return "STA = " + FormatFixed(Station, 1) + InUnits(" m", Plot.Units) +
           "   WS Elev = " + At(&ProfileStation::WSElev) +
           "   EG Elev = " + At(&ProfileStation::EnergyElev);
}

} // namespace fluvix
