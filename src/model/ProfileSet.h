#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fluvix {

// The water-surface profile of every flow. Entries beyond ProfilePoints[f]
// may hold values of an earlier calculation and are never read.
struct ProfileSet {
    Array1<std::string, MaxFlows> ProfileType;
    Array1<double, MaxFlows> NormalDepth, CriticalDepth;
    Array1<std::int16_t, MaxFlows> ProfilePoints;
    Array2<double, MaxProfilePoints, MaxFlows> ProfileSta, ProfileWSElev;
    // What the computed profiles assumed without a word, one warning each.
    std::vector<std::string> Assumptions;
};

} // namespace fluvix
