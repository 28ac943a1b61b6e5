/*
 * Runs the water surface command from request to output: it queues a request in Ui, triggers the
 * menu item, and inspects the window, the messages and the stored surface. The project must be
 * calculated before each request, since the profile is worked out for one of its flows. The mill
 * race example serves throughout, which lets the copied and exported tables be compared with what
 * the command-line tool prints for the same file. Other tests cover refusal, Cancel, printing and
 * the fit of the grid.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"
#include "platform/GridControl.h"
#include "platform/widgets/PictureBox.h"
#include "plots/windows/WaterSurfaceWindow.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

namespace fluvix::test {
namespace {

const char* const MillRace = "mill-race-floodplain.fvx";

QByteArray CliProfile(const QStringList& Options) {
    QProcess Cli;
    Cli.start(FLUVIX_CLI,
              QStringList{"profile", QString::fromStdString(ExamplePath(MillRace))} + Options);
    // start() returns at once, so the output is read only after the tool has ended; it gets a
    // minute for that.
    EXPECT_TRUE(Cli.waitForFinished(60000));
    EXPECT_EQ(Cli.exitCode(), 0) << Cli.readAllStandardError().toStdString();
    return Cli.readAllStandardOutput();
}

class WaterSurfaceTest : public ShellTest {
  protected:
    WaterSurfaceWindow* Window() const {
        // The cast gives null when no such result is open, so the tests use Window() to check for
        // absence as well.
        return dynamic_cast<WaterSurfaceWindow*>(Main->Result(ResultWindow::SurfaceProfile));
    }
    void Ask(ProfileRequest Request) {
        // The request is queued first because the command asks for it while trigger() runs.
        Ui.AnswerNextWaterSurfaceRequest(Request);
        Item("SurfaceProfile")->trigger();
    }
};

TEST_F(WaterSurfaceTest, TheCommandAsksThenShowsThePlotOverTheStationTable) {
    CalculateExample(MillRace);
    EXPECT_EQ(Item("SurfaceProfile")->text(), "Water Surface &Profile…");
    // The values are the flow number, the depth at the control and the length to compute. Either
    // of the last two may be std::nullopt when the user gives none.
    Ask({2, 0.3, 40.0});
    ASSERT_EQ(Ui.WaterSurfaceOffers.size(), 1u);
    EXPECT_EQ(Ui.WaterSurfaceOffers[0].FlowCount, 3);
    EXPECT_EQ(Ui.WaterSurfaceOffers[0].TailwaterDepths.size(), 3u);
    EXPECT_TRUE(Ui.Messages.empty());
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(W->App.CurrentView, ResultWindow::SurfaceProfile);
    EXPECT_EQ(W->Surface.Type, "M3");
    GridControl& Table = Window()->Table();
    // Row 0 holds the headings, which leaves 51 rows for stations. The first of them is the
    // control itself, so its depth is the 0.3 asked for.
    EXPECT_EQ(Table.Rows(), 52);
    Table.SetCurrentCell(0, 1);
    EXPECT_EQ(Table.Text(), "Depth (m)");
    Table.SetCurrentCell(1, 1);
    EXPECT_EQ(Table.Text(), "0.300000");
    PictureBox& Picture = *Window()->findChild<PictureBox*>("Picture1");
    // Bottom edge against top edge: the picture has to end above the grid.
    EXPECT_LT(Picture.geometry().bottom(), Window()->findChild<QWidget*>("StationGrid")->y());

    // The live read-out over the plot.
    const QPointF At(Picture.width() / 2.0, Picture.height() / 2.0);
    QMouseEvent Move(QEvent::MouseMove, At, Picture.mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Picture, &Move);
    EXPECT_TRUE(Main->StatusText().startsWith("STA = ")) << Main->StatusText().toStdString();
    EXPECT_TRUE(Main->StatusText().contains("   EG Elev = "));

    // The next use starts from the last answer and redraws the same window.
    QWidget* First = Window();
    Ask({1, std::nullopt, std::nullopt});
    // The second offer is filled in with flow 2, the earlier answer, although this request then
    // picks flow 1.
    EXPECT_EQ(Ui.WaterSurfaceOffers[1].Start.Flow, 2);
    EXPECT_EQ(Window(), First);
    EXPECT_EQ(W->Surface.Flow, 1);

    Item("BackInpt")->trigger();
    // Going back to input removes the window along with its open flag, so no profile of an
    // outdated calculation stays on show.
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(W->App.SurfaceOpen, 0);
}

// At the main window's first size on small and large screens the seven
// columns fit across the grid: it scrolls only down the stations.
TEST_F(WaterSurfaceTest, TheStationColumnsFitAcrossTheGrid) {
    for (const QSize Screen : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(Screen.width());
        // Each size starts the main window again, so the example has to be calculated anew every
        // round.
        StartMain(Screen);
        CalculateExample(MillRace);
        Ask({1, std::nullopt, std::nullopt});
        ASSERT_NE(Window(), nullptr);
        QCoreApplication::processEvents();
        auto* Grid = Window()->findChild<QWidget*>("StationGrid");
        for (const QScrollBar* Bar : Grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            // A scroll bar with a maximum above 0 has something hidden to scroll to. That must
            // hold for the vertical bar and fail for the horizontal one.
            EXPECT_EQ(Bar->maximum() > 0, Bar->orientation() == Qt::Vertical);
        }
    }
}

TEST_F(WaterSurfaceTest, ARefusalIsShownAndCancelDoesNothing) {
    CalculateExample(MillRace);
    // A length of -1 is refused with a message, and no window opens for the failed request.
    Ask({1, 1e-3, -1.0});
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, Msg::ProfileLengthNotPositive);
    EXPECT_EQ(Ui.Messages[0].Title, Msg::CalcErrorTitle);
    EXPECT_EQ(Window(), nullptr);

    // An empty reply stands for Cancel; the message count stays at the 1 left by the refusal
    // above.
    Ui.AnswerNextWaterSurfaceRequest(std::nullopt);
    Item("SurfaceProfile")->trigger();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Ui.Messages.size(), 1u);
}

TEST_F(WaterSurfaceTest, CopyExportAndPrintGiveWhatTheBatchToolGives) {
    CalculateExample(MillRace);
    Ask({1, 3.0, std::nullopt});
    Item("Copy")->trigger();
    // The bytes must match exactly, so a change to the table's format has to reach the window and
    // the tool alike.
    EXPECT_EQ(QByteArray::fromStdString(Ui.Clipboard), CliProfile({"--control-depth", "3"}));

    QTemporaryDir Folder;
    // The name is given without an ending, and the file is then read as stations.csv: the export
    // adds the ending of the table format.
    Ui.AnswerNextFileDialog(Folder.filePath("stations").toStdString());
    Item("Export")->trigger();
    EXPECT_EQ(Ui.ExportDialogs.back().Filter,
              "CSV table (*.csv)|*.csv|PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg|PDF "
              "document (*.pdf)|*.pdf");
    QFile Csv(Folder.filePath("stations.csv"));
    ASSERT_TRUE(Csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(Csv.readAll(), CliProfile({"--control-depth", "3", "--csv"}));

    // Here the name's own ending selects a picture, which is why a picture size is offered this
    // time and was not for the table.
    Ui.AnswerNextFileDialog(Folder.filePath("plot.svg").toStdString());
    Item("Export")->trigger();
    EXPECT_EQ(Ui.PictureSizesOffered.size(), 1u);
    EXPECT_TRUE(QFile::exists(Folder.filePath("plot.svg")));

    Ui.AnswerNextPrint(PrintOutcome::Printed);
    Button(PrintButton)->click();
    EXPECT_FALSE(Ui.Printer.TextsEqual("M1 curve, computed upstream from the control").empty());
    EXPECT_FALSE(Ui.Printer.TextsEqual("Energy Elev (m)").empty());
    EXPECT_TRUE(Ui.Messages.empty());
}

} // namespace
} // namespace fluvix::test
