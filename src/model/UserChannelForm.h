#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <string>
#include <string_view>

namespace fluvix {

struct ProjectData;
struct AppState;

// The texts of the user-defined geometry dialog: the station and elevation
// cells of grid rows 1..160 and the five boxes beside the grid.
struct UserChannelFields {
    Array1<std::string, MaxPoints> StationCell, ElevationCell;
    std::string TLeftRough, TMainRough, TRightRough;
    std::string TLeftBank, TRightBank;
};

// True when the text is empty after removing leading and trailing spaces.
bool IsBlankCell(std::string_view Text);

// Points 1..PointCount as plain decimal cell texts ("0" for 0), every later
// cell empty; the boxes by NumberBoxText, so a stored 0 shows as an empty box.
void FillUserChannel(const ProjectData& Project, UserChannelFields& Form);

// Reads the rows from 1 down to the first blank station, each station and
// elevation stored at once with PointCount; then left, right and main
// roughness, left and right bank station; then Shape = UserDefined. The first
// failure sets InputError and ErrorMessage and stops. ErrorMessage is not
// cleared at the start.
void ReadUserChannel(const UserChannelFields& Form, ProjectData& Project, AppState& App);

// The dialog's OK: ReadUserChannel on a copy of Project, which replaces it
// only when the reading passes, so a failure leaves Project as it was. True
// when stored.
bool ConfirmUserChannel(const UserChannelFields& Form, ProjectData& Project, AppState& App);

} // namespace fluvix
