/*
 * Prepares a workspace for tests: a project, read from an acceptance file or passed in, is put
 * into it, then results and profiles are calculated on it.
 */
#include "support/ComputedProject.h"

#include "calculation/Calculation.h"
#include "model/ProjectFormFields.h"
#include "projectfile/ProjectFileReader.h"

#include <gtest/gtest.h>

namespace fluvix::test {

namespace {

void Calculate(Workspace& W) {
    FillProjectForm(W.Project, W.Form);
    const CalcOutcome Calc = CalculateResults(W);
    EXPECT_TRUE(Calc.Ok) << Calc.Message;
    // EXPECT does not end the function, so this step runs even when the results failed.
    const CalcOutcome Profiles = EnsureProfiles(W);
    EXPECT_TRUE(Profiles.Ok) << Profiles.Message;
}

} // namespace

Workspace ComputedProject(const std::string& Name) {
    Workspace W;
    ReadProjectFile(std::string(FLUVIX_TEST_DATA) + "/acceptance/" + Name + ".fvx", W.Project,
                    W.App);
    EXPECT_EQ(W.App.InputError, 0) << Name;
    Calculate(W);
    return W;
}

Workspace ComputedProject(const ProjectData& Project) {
    Workspace W;
    W.Project = Project;
    Calculate(W);
    return W;
}

} // namespace fluvix::test
