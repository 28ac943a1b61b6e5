#pragma once

#include "model/ProjectData.h"
#include "model/Units.h"

#include <optional>
#include <string_view>

namespace fluvix {

// The inputs uniform flow can be solved for.
enum class SolveFor {
    Discharge,         // the discharge at the chosen depth
    Slope,             // the channel slope
    Roughness,         // one factor on all three subsection roughness values
    MainRoughness,     // the main channel's roughness
    OverbankRoughness, // one value for both overbanks
    MainWidth,         // the main channel's bottom width
};

// The unknown's name on the command line and in Python ("discharge", "slope", ...).
const char* SolveForName(SolveFor For);

// The unknown that Name names, if any.
std::optional<SolveFor> SolveForNamed(std::string_view Name);

// The unknown as a message names it: "slope", "roughness factor", ...
const char* SolveForWords(SolveFor For);

// What kind of value the unknown is under the resistance law Law; none for
// the roughness factor, nor for a roughness n or f, which have no unit.
std::optional<Quantity> SolveForQuantity(SolveFor For, RoughnessType Law);

// Every name, comma separated, for a message.
const char* SolveForNames();

// The project with the unknown set to Value (for Roughness, Base's three values
// multiplied by it). Discharge is no input of the section and changes nothing.
ProjectData WithUnknown(const ProjectData& Base, SolveFor For, double Value);

} // namespace fluvix
