/*
 * Exports result tables and plots from the main window and compares them with what the batch tool
 * makes of the same project file. The batch tool runs as a separate process, so the expected
 * output is produced during the test and not stored. An example is calculated before an export,
 * because the command is disabled in input mode, and dialog answers are queued before the menu
 * item that asks for them is triggered. The scripted Ui records dialogs, messages and settings,
 * which the tests read afterwards.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"
#include "shell/ExportCommands.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace fluvix::test {
namespace {

QByteArray FileBytes(const QString& Path) {
    // A file that cannot be opened records a failure and yields an empty array, since EXPECT does
    // not leave the function.
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
    return File.readAll();
}

// What the batch tool writes: to standard output, or to the file -o names.
QByteArray CliOutput(const QStringList& Arguments) {
    // Waits up to 60 seconds for the tool to end. With -o the caller ignores the return value and
    // reads the named file.
    QProcess Cli;
    Cli.start(FLUVIX_CLI, Arguments);
    EXPECT_TRUE(Cli.waitForFinished(60000));
    EXPECT_EQ(Cli.exitCode(), 0) << Arguments.join(' ').toStdString()
                                 << Cli.readAllStandardError().toStdString();
    return Cli.readAllStandardOutput();
}

class ExportTest : public ShellTest {
  protected:
    // Each test gets a new fixture and so a new empty folder, which is deleted with it.
    QTemporaryDir Folder;
    const std::string Project = ExamplePath("natural-river-reach.fvx");

    QString At(const char* Name) const { return Folder.filePath(Name); }

    // Picks View, then exports it to Answer (a name in Folder).
    void ExportView(const char* View, const char* Answer) {
        // The view comes first because Export acts on the window in front. Plot tests queue a
        // picture size before calling this.
        Item(View)->trigger();
        Ui.AnswerNextFileDialog(At(Answer).toStdString());
        Item("Export")->trigger();
    }

    std::string Setting(const char* Key) {
        // A key never written reads as "", which the cancel test relies on; the lookup also adds
        // that empty entry.
        return Ui.Settings[std::string("Fluvix/Export/") + Key];
    }
};

TEST_F(ExportTest, TablesAreTheBatchToolsCsvByteForByte) {
    CalculateExample("natural-river-reach.fvx");
    const QString Path = QString::fromStdString(Project);
    struct Case {
        const char* View;
        const char* Answer;
        const char* File;
        const char* Command;
    };
    // A name without its extension gets it.
    for (const Case& C : {Case{"RatTab", "rating", "rating.csv", "rating"},
                          Case{"ProfTab", "profiles.csv", "profiles.csv", "profiles"},
                          Case{"Summary", "summary", "summary.csv", "summary"}}) {
        SCOPED_TRACE(C.View);
        ExportView(C.View, C.Answer);
        EXPECT_EQ(Ui.ExportDialogs.back().Filter, "CSV table (*.csv)|*.csv");
        // Whole files are compared, so separators, number formats and line ends count too.
        EXPECT_EQ(FileBytes(At(C.File)), CliOutput({C.Command, Path, "--csv"}));
    }
    EXPECT_TRUE(Ui.Messages.empty());
    // A table has no size in pixels, so that question must not come up.
    EXPECT_TRUE(Ui.PictureSizesOffered.empty());
}

TEST_F(ExportTest, PlotsAreTheBatchToolsPicturesAtTheSizePicked) {
    CalculateExample("natural-river-reach.fvx");
    const QString Path = QString::fromStdString(Project);
    Item("ProfPlot")->trigger();
    // Moves the plot on to flow 2, matching "--flow 2" below; an export that always drew the first
    // flow would fail.
    Main->Result(ResultWindow::ProfilePlot)->findChild<QPushButton*>("Push_1")->click();
    ASSERT_EQ(W->App.PlotFlow, 2);
    struct Case {
        const char* View;
        const char* Answer;
        QStringList Plot;
    };
    for (const Case& C :
         {Case{"RatPlot", "rating.svg", {"plot", "rating", Path}},
          Case{"ProfPlot", "profile.svg", {"plot", "profile", Path, "--flow", "2"}},
          Case{"RatPlot", "rating.png", {"plot", "rating", Path}},
          Case{"ProfPlot", "profile.pdf", {"plot", "profile", Path, "--flow", "2"}}}) {
        SCOPED_TRACE(C.Answer);
        Ui.AnswerNextPictureSize(PixelSize{640, 480});
        ExportView(C.View, C.Answer);
        const QString Mine = At(C.Answer);
        const QString Theirs = Folder.filePath(QString("cli-") + C.Answer);
        // Appends to a copy, as C is const. The first case runs: plot rating <project> -o
        // <folder>/cli-rating.svg --size 640x480.
        CliOutput(QStringList(C.Plot) << "-o" << Theirs << "--size"
                                      << "640x480");
        if (Mine.endsWith(".svg")) {
            EXPECT_EQ(FileBytes(Mine), FileBytes(Theirs));
        } else if (Mine.endsWith(".png")) {
            // PNG files are compared as decoded pixels, so a difference in compression alone does
            // not matter.
            const QImage Picture(Mine);
            EXPECT_EQ(Picture.size(), QSize(640, 480));
            EXPECT_EQ(Picture, QImage(Theirs));
        } else {
            // A PDF can hold its creation time, so only its opening mark and its length are
            // compared.
            EXPECT_TRUE(FileBytes(Mine).startsWith("%PDF"));
            EXPECT_EQ(FileBytes(Mine).size(), FileBytes(Theirs).size());
        }
    }
    // The size offered is the window's picture at the screen's density.
    const PictureSize Shown = Main->ResultPictureSize(ResultWindow::ProfilePlot);
    const double Ratio = Main->devicePixelRatioF();
    // The last case showed the profile plot, hence back(). A picture 500 wide at ratio 1.5 is
    // offered as 750.
    EXPECT_EQ(Ui.PictureSizesOffered.back().Width, std::lround(Shown.Width * Ratio));
    EXPECT_EQ(Ui.PictureSizesOffered.back().Height, std::lround(Shown.Height * Ratio));
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(ExportTest, TheNextExportOffersTheLastFolderAndFormatAndLeavesTheFilesGroup) {
    CalculateExample("natural-river-reach.fvx");
    // Kept to show at the end that no setting present before the exports has changed; new export
    // keys are allowed.
    const std::map<std::string, std::string> Before = Ui.Settings;
    // The first offers the project's folder and PNG.
    ExportView("RatPlot", "first.svg");
    ASSERT_EQ(Ui.ExportDialogs.size(), 1u);
    EXPECT_EQ(Ui.ExportDialogs[0].Selected, 0);
    EXPECT_EQ(Ui.ExportDialogs[0].Suggested,
              std::string(FLUVIX_EXAMPLES) + "/natural-river-reach-rating-curve");
    EXPECT_EQ(Setting("Folder"), Folder.path().toStdString());
    EXPECT_EQ(Setting("Format"), "svg");

    ExportView("ProfPlot", "second");
    // Entry 1 is SVG, remembered from first.svg, so "second" gets that extension.
    EXPECT_EQ(Ui.ExportDialogs[1].Selected, 1);
    EXPECT_EQ(Ui.ExportDialogs[1].Suggested,
              Folder.path().toStdString() + "/natural-river-reach-profile-1");
    EXPECT_TRUE(QFile::exists(At("second.svg")));
    for (const auto& [Key, Value] : Before) {
        EXPECT_EQ(Ui.Settings[Key], Value) << Key;
    }
}

TEST_F(ExportTest, CancelWritesNothingAndAFailedWriteIsReported) {
    CalculateExample("natural-river-reach.fvx");
    Ui.AnswerNextFileDialog(std::nullopt);
    Item("Export")->trigger();
    Item("RatPlot")->trigger();
    Ui.AnswerNextPictureSize(std::nullopt);
    // A file name is queued as well, so never.png would appear if the cancelled size did not stop
    // the export.
    Ui.AnswerNextFileDialog(At("never.png").toStdString());
    Item("Export")->trigger();
    EXPECT_FALSE(QFile::exists(At("never.png")));
    EXPECT_EQ(Setting("Folder"), "");

    // The folder does not exist, so the write fails, and the last folder must then stay unset.
    ExportView("RatTab", "missing/folder/table.csv");
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, Msg::WriteFileError);
    EXPECT_EQ(Ui.Messages[0].Title, Msg::FileErrorTitle);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Setting("Folder"), "");
}

TEST_F(ExportTest, ExportIsCtrlEAndOnlyInResultsMode) {
    EXPECT_EQ(Item("Export")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Item("Export")->text(), QString::fromUtf8("&Export…"));
    EXPECT_FALSE(Item("Export")->isEnabled());
    CalculateExample("natural-river-reach.fvx");
    EXPECT_TRUE(Item("Export")->isEnabled());
    Item("BackInpt")->trigger();
    EXPECT_FALSE(Item("Export")->isEnabled());
}

} // namespace
} // namespace fluvix::test
