#pragma once

#include "model/AppState.h"
#include "model/ProjectData.h"

#include <string>

namespace fluvix {

// The steps every form reader takes. A failed entry sets InputError to 1 and
// ErrorMessage to its message, and the reading stops there.

// Fails the reading with Message; always false.
bool FailEntry(AppState& App, std::string Message);

// Reads a number box into Field; fails with Message when it holds no number.
bool ReadNumberBox(const std::string& Text, double& Field, AppState& App, const char* Message);

// Reads the box of row Row of a table; fails with "<Start> <Row> is not a
// number" ("Entry for Discharge #  2 is not a number") when it holds none.
bool ReadRowBox(const std::string& Text, double& Field, AppState& App, const char* Start, int Row);

// A dialog's OK: Read fills a copy of Project, which replaces Project only
// when the reading passes, so a failure leaves it as it was. True when stored.
template <class Reader>
bool ReadIntoProject(ProjectData& Project, const AppState& App, Reader Read) {
    ProjectData Copy = Project;
    Read(Copy);
    if (App.InputError != 0) {
        return false;
    }
    Project = Copy;
    return true;
}

} // namespace fluvix
