#pragma once

#include "model/ProjectData.h"

#include <string>

namespace fluvix {

struct AppState;

// The texts of a circular, box, triangular or parabolic geometry dialog, as
// its boxes hold them: the shape's dimensions in the order ShapeDimensions
// gives (a circle has one), the invert elevation and the main channel's
// roughness under the roughness label.
struct SingleChannelFields {
    std::string RoughLabel;
    std::string TDimension[2];
    std::string TInvertElev, TMainRough;
};

// The dialog of Shape from Project; a stored 0 shows as an empty box.
void FillSingleChannelDialog(ChannelShape Shape, const ProjectData& Project,
                             SingleChannelFields& Form);

// The dialog's OK: reads the dimensions, the invert and the roughness in
// that order into a copy of Project, then checks the dimensions' ranges
// ("Entry for Diameter must be greater than zero"); the first failure sets
// InputError and ErrorMessage and leaves Project as it was. Otherwise the
// copy, with Shape set, replaces Project. True when stored.
bool ConfirmSingleChannelDialog(ChannelShape Shape, const SingleChannelFields& Form,
                                ProjectData& Project, AppState& App);

} // namespace fluvix
