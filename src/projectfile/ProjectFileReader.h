#pragma once

#include <istream>
#include <string>

namespace fluvix {

struct ProjectData;
struct AppState;

// Reads a project file into ProjectData field by field, without resetting it
// first. Sets InputError to 0 before it starts and to 1 on any failure (cut
// short, a field that is not a number, an integer out of range, a count beyond
// capacity, a shape or roughness type outside its enumeration); the fields read
// before the failure stay.
void ReadProjectFile(std::istream& In, ProjectData& Project, AppState& App);
void ReadProjectFile(const std::string& Path, ProjectData& Project, AppState& App);

} // namespace fluvix
