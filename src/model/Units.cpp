/*
 * Converts values between SI and US customary units and writes the unit names that go with them.
 * ToSI and FromSI share one factor per quantity, so they undo each other up to rounding. The text
 * functions choose labels, column names and unit words by the same system, and InUnits rewrites a
 * label given in SI units. Nothing here keeps state.
 */
#include "model/Units.h"

#include "model/NumberText.h"

#include <cctype>
#include <string>

namespace fluvix {
namespace {

// What one unit of Kind in US customary units is in SI.
double SIPerUSUnit(Quantity Kind) {
    // The factors are powers of the foot. Velocity shares the length factor and discharge the
    // volume factor, because the second is common to both systems.
    switch (Kind) {
    case Quantity::Length:
    case Quantity::Velocity:
        return MetresPerFoot;
    case Quantity::Area:
        return MetresPerFoot * MetresPerFoot;
    case Quantity::Discharge:
        return MetresPerFoot * MetresPerFoot * MetresPerFoot;
    case Quantity::Volume:
        return MetresPerFoot * MetresPerFoot * MetresPerFoot;
    case Quantity::Stress:
        // Force over area: one pound-force per square foot is about 47.9 N/m².
        return NewtonsPerPoundForce / (MetresPerFoot * MetresPerFoot);
    case Quantity::Slope:
        // A slope is a length over a length, so the factors cancel and leave 1.
        break;
    }
    return 1;
}

} // namespace

double ToSI(Quantity Kind, double Value, UnitSystem System) {
    return System == UnitSystem::US ? Value * SIPerUSUnit(Kind) : Value;
}

// Divides by the factor ToSI multiplies with; a system other than US passes the value through.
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
    case Quantity::Stress:
        return US ? "lb/sq.ft" : "N/m²";
    case Quantity::Volume:
        return US ? "cu.ft" : "cu.m";
    }
    return "";
}

// SI columns keep the bare name; US ones gain a suffix, so "Depth" becomes "Depth_ft" for a
// length.
std::string CsvColumnName(const char* Name, Quantity Kind, UnitSystem System) {
    if (System == UnitSystem::SI) {
        return Name;
    }
    switch (Kind) {
    case Quantity::Length:
        return std::string(Name) + "_ft";
    case Quantity::Area:
        return std::string(Name) + "_sqft";
    case Quantity::Velocity:
        return std::string(Name) + "_fps";
    case Quantity::Discharge:
        return std::string(Name) + "_cfs";
    case Quantity::Slope:
        return std::string(Name) + "_ftft";
    case Quantity::Stress:
        return std::string(Name) + "_psf";
    case Quantity::Volume:
        return std::string(Name) + "_cuft";
    }
    return Name;
}

// Expects metres whatever the system, and converts before rounding: 3.048 with two decimals gives
// "10.00 ft" in US units. A value already in feet would be converted twice.
std::string LengthText(double Metres, UnitSystem System, int Decimals) {
    return FormatFixed(FromSI(Quantity::Length, Metres, System), Decimals) + " " +
           UnitLabel(Quantity::Length, System);
}

const char* UnitSystemName(UnitSystem System) {
    return System == UnitSystem::US ? "US" : "SI";
}

std::optional<UnitSystem> UnitSystemNamed(std::string_view Name) {
    std::string Upper;
    for (const char C : Name) {
        // std::toupper needs a value in the unsigned char range, hence the inner cast. "us" and
        // "Us" both match; blanks are not trimmed, so " US" gives nullopt.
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

namespace fluvix {
namespace {

bool IsWordChar(char C) {
    return std::isalnum(static_cast<unsigned char>(C)) != 0;
}

// The SI units of the labels, longest first, and what a US label writes.
struct UnitWord {
    std::string_view SI, US;
};
// The first match wins: at the start of "m/s" both "m/s" and "m" fit, and the order lets the
// longer one decide.
constexpr UnitWord UnitWords[] = {{"N/m²", "lb/sq.ft"}, {"sq. m", "sq. ft"}, {"sq.m", "sq.ft"},
                                  {"m/s", "ft/s"},      {"m/m", "ft/ft"},    {"cms", "cfs"},
                                  {"m", "ft"}};

} // namespace

// Scans the label once from left to right, replacing whole unit words and copying everything else.
std::string InUnits(std::string_view Label, UnitSystem System) {
    if (System == UnitSystem::SI) {
        return std::string(Label);
    }
    std::string Out;
    std::size_t I = 0;
    while (I < Label.size()) {
        const UnitWord* Found = nullptr;
        // A unit must not touch a letter or digit on either side. In "Diameter (m)" the m inside
        // the word stays and the one in brackets becomes "ft".
        if (I == 0 || !IsWordChar(Label[I - 1])) {
            for (const UnitWord& Word : UnitWords) {
                const std::size_t End = I + Word.SI.size();
                // Near the end substr returns a shorter piece, which compares unequal, so a long
                // unit cannot read past the label.
                if (Label.substr(I, Word.SI.size()) == Word.SI &&
                    (End == Label.size() || !IsWordChar(Label[End]))) {
                    Found = &Word;
                    break;
                }
            }
        }
        if (Found != nullptr) {
            Out += Found->US;
            // Skips the whole SI word, so neither its remainder nor the text just written is
            // examined again.
            I += Found->SI.size();
        } else {
            // Copies one byte at a time, which keeps multi-byte characters whole, since their
            // bytes follow in order.
            Out += Label[I++];
        }
    }
    return Out;
}

} // namespace fluvix
