#include "plots/PlotAxes.h"

#include "model/NumberText.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"

#include <cmath>

namespace fluvix {

namespace {

// A station range the grid can step over; also keeps the stepping loops
// finite for a degenerate outline or profile.
bool HasExtent(double Width) {
    return Width > 0 && std::isfinite(Width);
}

double SectionStationStep(double Width) {
    if (Width <= 100) {
        return 10;
    }
    if (Width <= 200) {
        return 20;
    }
    if (Width <= 500) {
        return 50;
    }
    if (Width <= 1000) {
        return 100;
    }
    return std::floor(Width / 10);
}

double ProfileStationStep(double Length) {
    constexpr double Limits[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    for (double Limit : Limits) {
        if (Length <= Limit) {
            return Limit / 10;
        }
    }
    return std::floor(Length / 10);
}

// The horizontal axis at ElevAxisMin and one grid line per step above it,
// each labelled at x 50, across XLeft..XRight.
void DrawElevationGrid(DrawSurface& S, const PlotState& P, double XLeft, double XRight,
                       double Offset) {
    S.SetLineWidth(1);
    const double YMin = ElevToY(P, P.ElevAxisMin) + Offset;
    S.Line(XLeft, YMin, XRight, YMin);
    PrintAt(S, 50, YMin - 10, FormatFixed(P.ElevAxisMin, 0));
    const double Step = ElevStep(P);
    for (double E = P.ElevAxisMin + Step; E <= P.ElevAxisMax; E += Step) {
        const double Y = ElevToY(P, E) + Offset;
        S.Line(XLeft, Y, XRight, Y);
        PrintAt(S, 50, Y - 10, FormatFixed(E, 0));
        if (std::fabs(E - P.ElevAxisMax) < 0.01) {
            break;
        }
    }
}

// A vertical line over the elevation window with its station label below.
void DrawStationLine(DrawSurface& S, const PlotState& P, double X, double Station, double Offset) {
    S.Line(X, ElevToY(P, P.ElevAxisMin) + Offset, X, ElevToY(P, P.ElevAxisMax) + Offset);
    PrintAt(S, X - 10, 900 + Offset, FormatFixed(Station, 0));
}

} // namespace

double ElevStep(const PlotState& P) {
    const double Range = P.ElevAxisMax - P.ElevAxisMin;
    if (Range <= 5) {
        return 1;
    }
    if (Range <= 10) {
        return 2;
    }
    if (Range <= 25) {
        return 5;
    }
    if (Range <= 50) {
        return 10;
    }
    return std::floor(Range / 5);
}

void DrawSectionAxes(DrawSurface& S, const PlotState& P) {
    const SectionOutline& O = P.Outline;
    DrawElevationGrid(S, P, 100, 900, 0);
    const double First = O.Station[1];
    const double Last = O.Station[O.Count];
    DrawStationLine(S, P, SectionStaToX(O, First), First, 0);
    if (!HasExtent(Last - First)) {
        return;
    }
    const double Step = SectionStationStep(Last - First);
    double Station = First;
    do {
        Station += Step;
        DrawStationLine(S, P, SectionStaToX(O, Station), Station, 0);
    } while (!(std::fabs(Last - Station) < Step));
    if (Station != Last) {
        DrawStationLine(S, P, SectionStaToX(O, Last), Last, 0);
    }
}

void DrawProfileAxes(DrawSurface& S, const PlotState& P, double Offset) {
    DrawElevationGrid(S, P, 200, 800, Offset);
    const double Length = P.ProfileLength;
    if (!HasExtent(Length)) {
        return;
    }
    DrawStationLine(S, P, StationToX(P, 0), 0, Offset);
    const double Step = ProfileStationStep(Length);
    double Station = 0;
    do {
        Station += Step;
        DrawStationLine(S, P, StationToX(P, Station), Station, Offset);
    } while (!(std::fabs(Length - Station) < Step));
}

} // namespace fluvix
