#include "plots/RatingSteps.h"

#include "plots/PlotMappings.h"

#include <cmath>

namespace fluvix {

namespace {

// The step an axis gets when the table has nothing to scale: 0 to 1.
constexpr double EmptyAxisStep = 0.2;

double LastTotalQ(const RatingTable& Rating) {
    return Rating.RowCount >= 1 ? Rating.Rows[Rating.RowCount].TotalQ : 0;
}

double LastDepth(const RatingTable& Rating) {
    return Rating.RowCount >= 1 ? Rating.Rows[Rating.RowCount].Depth : 0;
}

double QMultiple(double M) {
    if (M < 20) {
        return 20;
    }
    constexpr double Listed[] = {25, 30, 40, 50, 60, 75};
    for (double N : Listed) {
        if (M <= N) {
            return N;
        }
    }
    return 100;
}

double DepthMultiple(double M) {
    if (M == 10) {
        return 10;
    }
    if (M < 15) {
        return 15;
    }
    return QMultiple(M);
}

// A fifth of Last as m x 10^(k-1) with m floored to 10..100, then m raised by
// Multiple. The floor comes first, so five steps may end just below Last.
double AxisStep(double Last, double (*Multiple)(double)) {
    if (!(Last > 0) || !std::isfinite(Last)) {
        return EmptyAxisStep;
    }
    const double V = Last / 5;
    const double K = std::floor(Log10(V));
    const double Scale = std::pow(10.0, K - 1);
    return Scale * Multiple(std::floor(V / Scale));
}

} // namespace

void ChooseQStep(PlotState& Plot, const RatingTable& Rating) {
    Plot.QStep = AxisStep(LastTotalQ(Rating), QMultiple);
}

void ChooseDepthStep(PlotState& Plot, const RatingTable& Rating) {
    Plot.DepthStep = AxisStep(LastDepth(Rating), DepthMultiple);
}

void SetRatingAxes(PlotState& Plot, const RatingTable& Rating) {
    ChooseQStep(Plot, Rating);
    ChooseDepthStep(Plot, Rating);
    Plot.DepthAxisMax = 5 * Plot.DepthStep;
    Plot.QAxisMax = 5 * Plot.QStep;
}

} // namespace fluvix
