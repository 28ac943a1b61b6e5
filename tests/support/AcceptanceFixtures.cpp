/*
 * Loads the acceptance projects and their expected reports from the test data directory, reporting
 * a failed load as a test failure that names the fixture.
 */
#include "support/AcceptanceFixtures.h"

#include "model/AppState.h"
#include "model/ProjectData.h"
#include "model/ResetProject.h"
#include "projectfile/ProjectFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fluvix::test {
namespace {

std::string FixturePath(const std::string& Name, const char* Extension) {
    return std::string(FLUVIX_TEST_DATA) + "/acceptance/" + Name + Extension;
}

} // namespace

void ReadFixtureProject(const std::string& Name, ProjectData& P) {
    AppState App;
    ResetProject(P, App);
    ReadProjectFile(FixturePath(Name, ".fvx"), P, App);
    EXPECT_EQ(App.InputError, 0) << Name;
}

JsonValue FixtureReport(const std::string& Name) {
    std::ifstream In(FixturePath(Name, ".expected.json"), std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    JsonValue Report;
    std::string Error;
    // This check does not stop the test, so after a parse failure the caller still receives a
    // Report and goes on; it must not assume that the expected entries are there.
    EXPECT_TRUE(ParseJson(Text.str(), Report, Error)) << Name << ": " << Error;
    return Report;
}

} // namespace fluvix::test
