/*
 * Takes the example project through its form, its depth table and its section plot and writes a
 * picture of each window, all on one Workspace that the earlier steps fill for the later ones.
 */
#include "calculation/FormDepthTable.h"
#include "input/project/ProjectForm.h"
#include "model/Workspace.h"
#include "plots/PlotReadouts.h"
#include "plots/windows/XSPlot.h"
#include "projectfile/ProjectFileReader.h"
#include "support/ScriptedUi.h"
#include "support/WindowPicture.h"
#include "tables/windows/XSPropTb.h"

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

TEST(WindowPictures, WritesEachWindowToAPicture) {
    Workspace W;
    ScriptedUi Ui;
    ReadProjectFile(std::string(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx", W.Project, W.App);
    ASSERT_EQ(W.App.InputError, 0);
    W.App.RectGeometryEntered = 1;

    ProjectForm Form(W, Ui);
    WritePicture(Form);

    BuildDepthTableFromForm(W);
    ASSERT_EQ(W.Rating.DepthTableError, 0);
    XSPropTb Table(W, Ui, &Form);
    WritePicture(Table);

    // Fills W.Plot from the project, so it has to come before XSPlot is built on W.
    ASSERT_TRUE(OpenSectionFromProject(W.Plot, W.App, W.Project));
    XSPlot Plot(W, Ui, &Form);
    WritePicture(Plot);
    EXPECT_TRUE(Ui.Messages.empty());
}

} // namespace
} // namespace fluvix::test
