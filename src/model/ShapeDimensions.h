#pragma once

#include "model/ProjectData.h"

#include <optional>
#include <span>
#include <string>

namespace fluvix {

// One dimension of a single-channel shape, as every window, report and file
// names it.
struct ShapeDimension {
    const char* Label;   // "Diameter": the dialog's label, the reports' and the messages' name
    const char* Name;    // "Diameter": the field's name in JSON and Python
    const char* BoxName; // "TDiameter": the dialog's box
    double ProjectData::*Field;
    bool Length;            // a length (m or ft); otherwise a side slope, horizontal per vertical
    const char* NotANumber; // the dialog's message for a box that holds no number
    const char* OutOfRange; // "must be greater than zero", or for a slope "must not be negative"
    const char* FileName;   // "the diameter", as a read error of the project file names it
};

// The dimensions of shape 4..7 in the order the file and the dialog hold
// them: a diameter; a width and a height; two side slopes; a top width and
// the depth it is measured at. None for the compound and user-defined shapes.
std::span<const ShapeDimension> ShapeDimensions(ChannelShape Shape);

// The ranges the closed forms need: every length greater than zero, side
// slopes not negative and not both zero. The message of the first one out of
// range, if any.
std::optional<std::string> CheckShapeDimensions(const ProjectData& Project);

} // namespace fluvix
