#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The built program, started as a user would, with its settings in a
// temporary folder instead of the user's own.
struct Program {
    QTemporaryDir Config;
    QProcess Process;

    // Without a display the program gets none of the ways to one.
    int Run(const QStringList& Arguments, bool Display = true) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!Display) {
            for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
                Env.remove(Name);
            }
        }
        Env.insert("XDG_CONFIG_HOME", Config.path());
        Process.setProcessEnvironment(Env);
        Process.start(FLUVIX_PROGRAM, Arguments);
        EXPECT_TRUE(Process.waitForFinished(60000));
        return Process.exitCode();
    }
};

TEST(Program, OpensAnExampleAtStartAndQuitsByItself) {
    Program P;
    const QString Example = QString(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx";
    ASSERT_EQ(P.Run({Example, "--quit-after", "200"}), 0)
        << P.Process.readAllStandardError().toStdString();
    EXPECT_EQ(P.Process.exitStatus(), QProcess::NormalExit);
    // Opened as Open would: the file heads the recent files.
    QSettings Stored(P.Config.path() + "/Fluvix/Fluvix.conf", QSettings::IniFormat);
    EXPECT_EQ(Stored.value("Fluvix/Files/File1").toString(), Example);
    // Beside the recent files only the window's place is kept.
    EXPECT_EQ(Stored.allKeys(), (QStringList{"Fluvix/Files/File1", "Fluvix/MainWindow/Geometry",
                                             "Fluvix/MainWindow/Maximised"}));
}

TEST(Program, AnswersItsCommandLineWithoutADisplay) {
    struct Case {
        const char* Name;
        QStringList Arguments;
        int Status;
        QByteArray Out; // what standard output holds
        QByteArray Err; // what standard error holds
    };
    const std::vector<Case> Cases = {
        {"Version", {"--version"}, 0, "fluvix 1.1.0\n", ""},
        {"Help", {"--help"}, 0, "--quit-after MS", ""},
        {"UnknownOption", {"--colour"}, 2, "", "fluvix: unknown option --colour"},
        {"QuitAfterNoNumber", {"--quit-after", "soon"}, 2, "", "needs a number of milliseconds"},
        {"TwoProjects", {"a.fvx", "b.fvx"}, 2, "", "only one project can be opened"},
        {"ToolkitOptionWithoutValue", {"-style"}, 2, "", "option -style needs a value"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Program P;
        EXPECT_EQ(P.Run(C.Arguments, false), C.Status);
        EXPECT_EQ(P.Process.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(P.Process.readAllStandardOutput().contains(C.Out));
        EXPECT_TRUE(P.Process.readAllStandardError().contains(C.Err));
    }
}

TEST(Program, PassesQtsOwnOptionsOnAndQuitsPastAnOpeningErrorBox) {
    QTemporaryDir Folder;
    const QString Garbage = Folder.filePath("garbage.fvx");
    QFile File(Garbage);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("not a project\r\n");
    File.close();
    Program P;
    // The error box of the opening is modal; the timer must still end the run.
    EXPECT_EQ(P.Run({"-platform", "offscreen", Garbage, "--quit-after", "300", "-reverse"}), 0)
        << P.Process.readAllStandardError().toStdString();
    EXPECT_EQ(P.Process.exitStatus(), QProcess::NormalExit);
}

} // namespace
