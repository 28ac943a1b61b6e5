#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fluvix {

// The units a project's values are stored, typed and shown in. The engine
// computes in SI whatever the project's system.
enum class UnitSystem : std::int16_t { SI = 0, US = 1 };

// One foot in metres and one pound-force in newtons, exact by definition; a
// cubic foot per second is the foot's cube.
inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double NewtonsPerPoundForce = 4.4482216152605;

// The kinds of value the program stores and shows. A slope (m/m, ft/ft) and
// the roughness values n and f have the same number in both systems.
enum class Quantity { Length, Area, Velocity, Discharge, Slope, Stress, Volume };

// Value, in the units of System, in SI.
double ToSI(Quantity Kind, double Value, UnitSystem System);

// Value, in SI, in the units of System. SI values come back untouched.
double FromSI(Quantity Kind, double Value, UnitSystem System);

// The unit as the program's labels write it: "m", "sq.m", "m/s", "cms",
// "m/m", "N/m²", "cu.m"; "ft", "sq.ft", "ft/s", "cfs", "ft/ft", "lb/sq.ft",
// "cu.ft". A shear stress in US units is in pounds-force per square foot.
const char* UnitLabel(Quantity Kind, UnitSystem System);

// A length of the engine (m) as a project in System shows it, with Decimals
// decimals and its unit: "1.234 m", "4.049 ft".
std::string LengthText(double Metres, UnitSystem System, int Decimals);

// The unit as a CSV column name of a US project ends in it ("Depth_ft"):
// "ft", "sqft", "fps", "cfs", "ftft"; the SI names carry none, as ever.
std::string CsvColumnName(const char* Name, Quantity Kind, UnitSystem System);

// "SI" or "US", as the project file, the batch tool and the report name it.
const char* UnitSystemName(UnitSystem System);

// The system that Name names ("SI", "US", in any case), if any.
std::optional<UnitSystem> UnitSystemNamed(std::string_view Name);

} // namespace fluvix

namespace fluvix {

// A label written in SI with each of its units in System's: "Elev. (m)" is
// "Elev. (ft)", and "sq.m", "sq. m", "m/s", "m/m" and "cms" become "sq.ft",
// "sq. ft", "ft/s", "ft/ft" and "cfs", and "N/m²" "lb/sq.ft". A unit is a word of its own, so the
// other words are left alone; an SI label comes back as it is.
std::string InUnits(std::string_view Label, UnitSystem System);

} // namespace fluvix
