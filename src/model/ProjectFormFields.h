#pragma once

#include "model/Units.h"

#include <string>

namespace fluvix {

struct ProjectData;
struct AppState;

// The texts of the project form's entries, as the form holds them. The
// desktop form binds its boxes to these; the batch tool fills and reads them
// just as the hidden form would be.
struct ProjectFormFields {
    std::string TProjectDescription;
    int ChannelShapeOption = 0; // Shape - 1: 0 Rectangular ... 6 Parabolic
    std::string TCSlope;
    std::string TMaxDepth;
    std::string TDepthInc;

    bool operator==(const ProjectFormFields&) const = default;
};

// Writes ProjectData into the form: maximum depth and increment with two
// decimals, a stored 0 as an empty box; the slope with six decimals, 0
// included, or with the digits that give the stored slope back where six
// decimals would change it.
void FillProjectForm(const ProjectData& Project, ProjectFormFields& Form);

// Converts the form's entries in order, storing each at once; the first
// failure sets InputError and ErrorMessage and stops.
void ReadProjectForm(const ProjectFormFields& Form, ProjectData& Project, AppState& App);

// The form's Units choice: reads the form's entries into the project (a
// failure sets InputError and ErrorMessage and changes nothing), converts
// every stored value into To and fills the form afresh, so the boxes show the
// converted values. True when the project changed.
bool SwitchProjectUnits(ProjectFormFields& Form, ProjectData& Project, AppState& App,
                        UnitSystem To);

} // namespace fluvix
