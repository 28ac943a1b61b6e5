#pragma once

#include "model/Units.h"

#include <optional>
#include <string>
#include <vector>

namespace fluvix {

// The stations a water-surface profile is given at: k × Length / 50.
inline constexpr int ProfileStationCount = 51;

// What to compute: the flow, the control depth (above the datum; the flow's
// tailwater depth when not given) and the reach length (the whole curve
// when not given or longer).
struct ProfileRequest {
    int Flow = 1;
    std::optional<double> ControlDepth;
    std::optional<double> Length;
};

// One station of the curve, measured from the control in the direction of
// computation; the bed there lies at the datum plus (upstream) or minus
// (downstream) station × slope.
struct ProfileStation {
    double Station = 0, Depth = 0, WSElev = 0, Velocity = 0;
    double SpecificEnergy = 0, FrictionSlope = 0, EnergyElev = 0;
};

struct WaterSurfaceProfile {
    UnitSystem Units = UnitSystem::SI; // the units of every value below
    int Flow = 1;
    double Discharge = 0;
    std::string Type;
    bool Upstream = true;
    double NormalDepth = 0, CriticalDepth = 0, ControlDepth = 0, EndDepth = 0, Length = 0;
    std::vector<ProfileStation> Stations;
};

} // namespace fluvix
