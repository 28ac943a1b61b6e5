#include "calculation/FormDepthTable.h"
#include "input/project/ProjectForm.h"
#include "input/project/XSPlot.h"
#include "input/project/XSPropTb.h"
#include "model/Workspace.h"
#include "plots/PlotReadouts.h"
#include "projectfile/ProjectFileReader.h"
#include "support/ScriptedUi.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

// Writes the window as it stands on screen to <name>.png in the build
// folder (<name>@2x.png at a scale factor of 2), for a person to look at.
void WritePicture(QWidget& Window) {
    Window.show();
    const QPixmap Shot = Window.grab();
    ASSERT_FALSE(Shot.isNull());
    const QString Suffix =
        Shot.devicePixelRatio() > 1 ? QString("@%1x").arg(Shot.devicePixelRatio()) : "";
    const QString Path = QString(FLUVIX_PICTURES) + "/" + Window.objectName() + Suffix + ".png";
    EXPECT_TRUE(Shot.save(Path)) << Path.toStdString();
}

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

    ASSERT_TRUE(OpenSectionFromProject(W.Plot, W.App, W.Project));
    XSPlot Plot(W, Ui, &Form);
    WritePicture(Plot);
    EXPECT_TRUE(Ui.Messages.empty());
}

} // namespace
} // namespace fluvix::test
