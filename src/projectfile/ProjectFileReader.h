#pragma once

#include <istream>
#include <string>

namespace fluvix {

struct ProjectData;
struct AppState;

// The first field of the optional last record, "Units,US", which gives the
// project's unit system; a file without it is an SI project.
inline constexpr const char* UnitsRecordName = "Units";

// Reads a project file into ProjectData field by field, without resetting it
// first. Sets InputError to 0 before it starts and to 1 on any failure (cut
// short, a field that is not a number, an integer out of range, a count beyond
// capacity, a shape, roughness type or unit system outside its enumeration, a file that is
// not a regular one or is larger than MaxProjectFileBytes); the fields read
// before the failure stay. The text is read as UTF-8, or as Windows-1252 when
// it is not valid UTF-8; a byte-order mark is skipped.
//
// Returns why the read failed, naming the line and the field where there is
// one ("line 7: the discharge of flow 2 is not a number"); empty on success.
std::string ReadProjectFile(std::istream& In, ProjectData& Project, AppState& App);
std::string ReadProjectFile(const std::string& Path, ProjectData& Project, AppState& App);

} // namespace fluvix
