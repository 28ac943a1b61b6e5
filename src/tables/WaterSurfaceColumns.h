#pragma once

#include "model/Units.h"
#include "watersurface/WaterSurfaceProfile.h"

#include <string>

namespace fluvix {

// One column of the water-surface profile's station table: its name in the
// JSON and CSV, its title's words, the kind of unit it is in, the decimals
// the text and grid show (none: six significant digits in exponent form)
// and the value it takes from a station.
struct WaterSurfaceColumn {
    const char* Name;
    const char* Title;
    Quantity Kind;
    int Decimals;
    double ProfileStation::*Value;
};

inline constexpr WaterSurfaceColumn WaterSurfaceColumns[] = {
    {"Station", "Station", Quantity::Length, 3, &ProfileStation::Station},
    {"Depth", "Depth", Quantity::Length, 6, &ProfileStation::Depth},
    {"WSElev", "WS Elev", Quantity::Length, 6, &ProfileStation::WSElev},
    {"Velocity", "Velocity", Quantity::Velocity, 4, &ProfileStation::Velocity},
    {"SpecificEnergy", "Specific Energy", Quantity::Length, 6, &ProfileStation::SpecificEnergy},
    {"FrictionSlope", "Friction Slope", Quantity::Slope, -1, &ProfileStation::FrictionSlope},
    {"EnergyElev", "Energy Elev", Quantity::Length, 6, &ProfileStation::EnergyElev},
};

// "Depth (m)": the column's title and unit in Units.
std::string WaterSurfaceColumnTitle(const WaterSurfaceColumn& Column, UnitSystem Units);

// A station's value as the text and the grid show it.
std::string WaterSurfaceCell(const WaterSurfaceColumn& Column, const ProfileStation& Station);

} // namespace fluvix
