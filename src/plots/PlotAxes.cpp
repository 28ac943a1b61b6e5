#include "plots/PlotAxes.h"

#include "model/NumberText.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"

#include <cmath>

namespace fluvix {

namespace {

// A station range the grid can step over.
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

// How many steps of Step a loop over Extent may take: one more than fit,
// for the rounding of a sum of steps. A step too small to change the
// coordinates it is added to, or a non-finite extent, still gives a count
// the loop ends at, so no input can keep a drawing going.
int StepCount(double Extent, double Step) {
    const double Steps = std::floor(Extent / Step) + 1;
    constexpr double MostSteps = 1000;
    return Steps >= 0 && Steps <= MostSteps ? static_cast<int>(Steps) : 0;
}

// The horizontal axis at ElevAxisMin and one grid line per step above it,
// each labelled at x 50, across XLeft..XRight.
void DrawElevationGrid(DrawSurface& S, const PlotState& Plot, double XLeft, double XRight,
                       double Offset) {
    S.SetLineWidth(1);
    const double YMin = ElevToY(Plot, Plot.ElevAxisMin) + Offset;
    S.Line(XLeft, YMin, XRight, YMin);
    PrintAt(S, 50, YMin - 10, FormatFixed(Plot.ElevAxisMin, 0));
    const double Step = ElevStep(Plot);
    const int Count = StepCount(Plot.ElevAxisMax - Plot.ElevAxisMin, Step);
    double E = Plot.ElevAxisMin;
    for (int K = 1; K <= Count; ++K) {
        E += Step;
        if (E > Plot.ElevAxisMax) {
            break;
        }
        const double Y = ElevToY(Plot, E) + Offset;
        S.Line(XLeft, Y, XRight, Y);
        PrintAt(S, 50, Y - 10, FormatFixed(E, 0));
        if (std::fabs(E - Plot.ElevAxisMax) < 0.01) {
            break;
        }
    }
}

// A vertical line over the elevation window with its station label below.
void DrawStationLine(DrawSurface& S, const PlotState& Plot, double X, double Station,
                     double Offset) {
    S.Line(X, ElevToY(Plot, Plot.ElevAxisMin) + Offset, X,
           ElevToY(Plot, Plot.ElevAxisMax) + Offset);
    PrintAt(S, X - 10, 900 + Offset, FormatFixed(Station, 0));
}

} // namespace

double ElevStep(const PlotState& Plot) {
    const double Range = Plot.ElevAxisMax - Plot.ElevAxisMin;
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

void DrawSectionAxes(DrawSurface& S, const PlotState& Plot) {
    const SectionOutline& O = Plot.Outline;
    DrawElevationGrid(S, Plot, 100, 900, 0);
    const double First = O.Station[1];
    const double Last = O.Station[O.Count];
    DrawStationLine(S, Plot, SectionStaToX(O, First), First, 0);
    if (!HasExtent(Last - First)) {
        return;
    }
    const double Step = SectionStationStep(Last - First);
    const int Count = StepCount(Last - First, Step) + 1;
    double Station = First;
    for (int K = 1; K <= Count; ++K) {
        Station += Step;
        DrawStationLine(S, Plot, SectionStaToX(O, Station), Station, 0);
        if (std::fabs(Last - Station) < Step) {
            break;
        }
    }
    if (Station != Last) {
        DrawStationLine(S, Plot, SectionStaToX(O, Last), Last, 0);
    }
}

void DrawProfileAxes(DrawSurface& S, const PlotState& Plot, double Offset) {
    DrawElevationGrid(S, Plot, 200, 800, Offset);
    const double Length = Plot.ProfileLength;
    if (!HasExtent(Length)) {
        return;
    }
    DrawStationLine(S, Plot, StationToX(Plot, 0), 0, Offset);
    const double Step = ProfileStationStep(Length);
    const int Count = StepCount(Length, Step) + 1;
    double Station = 0;
    for (int K = 1; K <= Count; ++K) {
        Station += Step;
        DrawStationLine(S, Plot, StationToX(Plot, Station), Station, Offset);
        if (std::fabs(Length - Station) < Step) {
            break;
        }
    }
}

} // namespace fluvix
