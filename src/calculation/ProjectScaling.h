#pragma once

#include <optional>
#include <string_view>

namespace fluvix {

struct ProjectData;

// The inputs a sensitivity sweep multiplies by a factor.
enum class ScaleField {
    Roughness,         // all three subsection values
    MainRoughness,     // the main channel's
    OverbankRoughness, // the left and right overbanks'
    Slope,             // the channel slope
    Discharge,         // every flow's
    Tailwater,         // every flow's tailwater depth above the datum
};

// The field's name on the command line ("roughness", "main-roughness", ...).
const char* ScaleFieldName(ScaleField Field);

// The field that Name names, if any.
std::optional<ScaleField> ScaleFieldNamed(std::string_view Name);

// The names of every field, comma separated, for a message.
const char* ScaleFieldNames();

// Multiplies the field of Project by Factor.
void ScaleProject(ProjectData& Project, ScaleField Field, double Factor);

} // namespace fluvix
