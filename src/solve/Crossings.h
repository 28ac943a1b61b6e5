#pragma once

#include <functional>
#include <vector>

namespace fluvix {

// Where a function of a positive unknown takes a target value.
struct Crossings {
    std::vector<double> Roots; // ascending
    // The smallest and the largest value the function took on the scan.
    double Lowest = 0, Highest = 0;
};

// PerDecade points to a decade from From to To, both included (0 < From < To).
std::vector<double> LogGrid(double From, double To, int PerDecade);

// Evaluates F at every point of Grid (ascending) and halves each interval
// where F - Target changes sign until F is within RelativeTolerance of
// Target. An interval that cannot get that close (a jump of F) gives no root,
// and neither does one next to a point where F is not a number.
Crossings FindCrossings(const std::function<double(double)>& F, const std::vector<double>& Grid,
                        double Target, double RelativeTolerance);

} // namespace fluvix
