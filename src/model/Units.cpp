#include "model/Units.h"

#include <cctype>
#include <string>

namespace fluvix {
namespace {

// What one unit of Kind in US customary units is in SI.
double SIPerUSUnit(Quantity Kind) {
    switch (Kind) {
    case Quantity::Length:
    case Quantity::Velocity:
        return MetresPerFoot;
    case Quantity::Area:
        return MetresPerFoot * MetresPerFoot;
    case Quantity::Discharge:
        return MetresPerFoot * MetresPerFoot * MetresPerFoot;
    case Quantity::Slope:
        break;
    }
    return 1;
}

} // namespace

double ToSI(Quantity Kind, double Value, UnitSystem System) {
    return System == UnitSystem::US ? Value * SIPerUSUnit(Kind) : Value;
}

double FromSI(Quantity Kind, double Value, UnitSystem System) {
    return System == UnitSystem::US ? Value / SIPerUSUnit(Kind) : Value;
}

const char* UnitLabel(Quantity Kind, UnitSystem System) {
    const bool US = System == UnitSystem::US;
    switch (Kind) {
    case Quantity::Length:
        return US ? "ft" : "m";
    case Quantity::Area:
        return US ? "sq.ft" : "sq.m";
    case Quantity::Velocity:
        return US ? "ft/s" : "m/s";
    case Quantity::Discharge:
        return US ? "cfs" : "cms";
    case Quantity::Slope:
        return US ? "ft/ft" : "m/m";
    }
    return "";
}

const char* UnitSystemName(UnitSystem System) {
    return System == UnitSystem::US ? "US" : "SI";
}

std::optional<UnitSystem> UnitSystemNamed(std::string_view Name) {
    std::string Upper;
    for (const char C : Name) {
        Upper += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    }
    if (Upper == "SI") {
        return UnitSystem::SI;
    }
    if (Upper == "US") {
        return UnitSystem::US;
    }
    return std::nullopt;
}

} // namespace fluvix
