#pragma once

#include "support/MiniJson.h"

#include <string>

namespace fluvix {
struct ProjectData;
}

namespace fluvix::test {

// The projects of tests/data/acceptance with their independently computed
// reports. Name is the file name without its extension.

// Resets P and reads the fixture's project file into it; a failed read fails the test.
void ReadFixtureProject(const std::string& Name, ProjectData& P);
// The fixture's expected report; an unreadable one fails the test.
JsonValue FixtureReport(const std::string& Name);

} // namespace fluvix::test
