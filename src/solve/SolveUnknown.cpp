/*
 * Holds what the solver and its messages need to know about each unknown: its name, its wording,
 * its kind of quantity and the project fields it sets. One table serves both directions of the
 * name lookup, so a name given out reads back as the same unknown. A new unknown needs an entry
 * there, a case in each switch and a place in the text of SolveForNames.
 */
#include "solve/SolveUnknown.h"

#include <array>
#include <utility>

namespace fluvix {
namespace {

constexpr std::array<std::pair<SolveFor, const char*>, 6> Names = {{
    {SolveFor::Discharge, "discharge"},
    {SolveFor::Slope, "slope"},
    {SolveFor::Roughness, "roughness"},
    {SolveFor::MainRoughness, "main-roughness"},
    {SolveFor::OverbankRoughness, "overbank-roughness"},
    {SolveFor::MainWidth, "main-width"},
}};

} // namespace

const char* SolveForName(SolveFor For) {
    for (const auto& [F, Name] : Names) {
        if (F == For) {
            return Name;
        }
    }
    // Empty text, not null, so the result can be used as a string.
    return "";
}

std::optional<SolveFor> SolveForNamed(std::string_view Name) {
    for (const auto& [F, ForName] : Names) {
        // Compares the whole text exactly, case included: "Slope" finds nothing.
        if (Name == ForName) {
            return F;
        }
    }
    return std::nullopt;
}

const char* SolveForWords(SolveFor For) {
    switch (For) {
    case SolveFor::Discharge:
        return "discharge";
    case SolveFor::Slope:
        return "slope";
    case SolveFor::Roughness:
        return "roughness factor";
    case SolveFor::MainRoughness:
        return "main channel roughness";
    case SolveFor::OverbankRoughness:
        return "overbank roughness";
    case SolveFor::MainWidth:
        return "main channel width";
    }
    return "";
}

std::optional<Quantity> SolveForQuantity(SolveFor For, RoughnessType Law) {
    switch (For) {
    case SolveFor::Discharge:
        return Quantity::Discharge;
    case SolveFor::Slope:
        return Quantity::Slope;
    case SolveFor::MainWidth:
        return Quantity::Length;
    case SolveFor::MainRoughness:
    case SolveFor::OverbankRoughness:
        // A roughness height is a length and is converted like one. Under the other laws the value
        // has no unit.
        if (Law == RoughnessType::Height) {
            return Quantity::Length;
        }
        break;
    case SolveFor::Roughness:
        break;
    }
    return std::nullopt;
}

const char* SolveForNames() {
    // Written out by hand, so it has to be kept in step with Names.
    return "discharge, slope, roughness, main-roughness, overbank-roughness or main-width";
}

ProjectData WithUnknown(const ProjectData& Base, SolveFor For, double Value) {
    ProjectData Project = Base;
    switch (For) {
    case SolveFor::Discharge:
        break;
    case SolveFor::Slope:
        Project.ChannelSlope = Value;
        break;
    case SolveFor::Roughness:
        // A factor of 1.2 turns 0.05, 0.03 and 0.05 into 0.06, 0.036 and 0.06.
        Project.LeftRough = Base.LeftRough * Value;
        Project.MainRough = Base.MainRough * Value;
        Project.RightRough = Base.RightRough * Value;
        break;
    case SolveFor::MainRoughness:
        Project.MainRough = Value;
        break;
    case SolveFor::OverbankRoughness:
        // Both sides get the same value, even where Base had two different ones.
        Project.LeftRough = Value;
        Project.RightRough = Value;
        break;
    case SolveFor::MainWidth:
        Project.MainWidth = Value;
        break;
    }
    return Project;
}

} // namespace fluvix
