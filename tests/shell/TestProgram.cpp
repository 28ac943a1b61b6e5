#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The built program, started as a user would, with its settings in a
// temporary folder instead of the user's own.
struct Program {
    QTemporaryDir Config;
    QProcess Process;

    int Run(const QStringList& Arguments) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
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
    EXPECT_EQ(Stored.allKeys(), QStringList{"Fluvix/Files/File1"});
}

TEST(Program, AnswersVersionAndHelpWithoutADisplay) {
    Program Version;
    ASSERT_EQ(Version.Run({"--version"}), 0);
    EXPECT_EQ(Version.Process.readAllStandardOutput(), "fluvix 1.1.0\n");
    Program Help;
    ASSERT_EQ(Help.Run({"--help"}), 0);
    EXPECT_TRUE(Help.Process.readAllStandardOutput().contains("--quit-after MS"));
    Program Wrong;
    EXPECT_EQ(Wrong.Run({"--colour"}), 2);
}

} // namespace
