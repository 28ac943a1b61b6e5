#include "plots/PlotMappings.h"

#include <algorithm>
#include <cmath>

namespace fluvix {

double QToX(const PlotState& P, double Q) {
    return std::floor(900 - (P.QAxisMax - Q) / P.QAxisMax * 700);
}

double DepthToY(const PlotState& P, double Depth) {
    return std::floor(100 + (P.DepthAxisMax - Depth) / P.DepthAxisMax * 700);
}

double XToQ(const PlotState& P, double X) {
    if (X < 200 || X > 900) {
        return 0;
    }
    return (X - 200) / 700 * P.QAxisMax;
}

double QToClickX(const PlotState& P, double Q) {
    return std::min(900.0, 200 + Q / P.QAxisMax * 700);
}

double StationToX(const PlotState& P, double Station) {
    return std::floor(200 + (P.ProfileLength - Station) / P.ProfileLength * 600);
}

double XToStation(const PlotState& P, double X) {
    if (X <= 200 || X >= 800) {
        return 0;
    }
    return (800 - X) / 600 * P.ProfileLength;
}

double StationToClickX(const PlotState& P, double Station) {
    return 800 - Station / P.ProfileLength * 600;
}

double ElevToY(const PlotState& P, double Elev) {
    return std::floor(200 + (P.ElevAxisMax - Elev) / (P.ElevAxisMax - P.ElevAxisMin) * 600);
}

double SectionStaToX(const SectionOutline& O, double Station) {
    const double First = O.Station[1];
    const double Width = O.Station[O.Count] - First;
    if (Width == 0) {
        return 100;
    }
    return std::floor(100 + 800 * (Station - First) / Width);
}

double Log10(double V) {
    return std::log(V) / std::log(10.0);
}

} // namespace fluvix
