/*
 * Scales linearly between data values and plot coordinates, using the limits held in the plot
 * state or outline. Those limits act as divisors, so they must be set before anything is mapped.
 */
#include "plots/PlotMappings.h"

#include <algorithm>
#include <cmath>

namespace fluvix {

double QToX(const PlotState& Plot, double Q) {
    // With QAxisMax 100, a Q of 50 lands on x 550.
    return std::floor(900 - (Plot.QAxisMax - Q) / Plot.QAxisMax * 700);
}

double DepthToY(const PlotState& Plot, double Depth) {
    return std::floor(100 + (Plot.DepthAxisMax - Depth) / Plot.DepthAxisMax * 700);
}

double XToQ(const PlotState& Plot, double X) {
    if (X < 200 || X > 900) {
        return 0;
    }
    return (X - 200) / 700 * Plot.QAxisMax;
}

double QToClickX(const PlotState& Plot, double Q) {
    // Capped because XToQ reads anything beyond 900 as 0.
    return std::min(900.0, 200 + Q / Plot.QAxisMax * 700);
}

double StationToX(const PlotState& Plot, double Station) {
    return std::floor(200 + (Plot.ProfileLength - Station) / Plot.ProfileLength * 600);
}

double XToStation(const PlotState& Plot, double X) {
    if (X <= 200 || X >= 800) {
        return 0;
    }
    // Stations grow leftwards: with a length of 500, x 650 is station 125.
    return (800 - X) / 600 * Plot.ProfileLength;
}

double StationToClickX(const PlotState& Plot, double Station) {
    return 800 - Station / Plot.ProfileLength * 600;
}

double ElevToY(const PlotState& Plot, double Elev) {
    return std::floor(200 +
                      (Plot.ElevAxisMax - Elev) / (Plot.ElevAxisMax - Plot.ElevAxisMin) * 600);
}

double SectionStaToX(const SectionOutline& O, double Station) {
    const double First = O.Station[1];
    const double Width = O.Station[O.Count] - First;
    // Avoids dividing by zero when the first and last stations coincide.
    if (Width == 0) {
        return 100;
    }
    return std::floor(100 + 800 * (Station - First) / Width);
}

double Log10(double V) {
    return std::log(V) / std::log(10.0);
}

} // namespace fluvix
