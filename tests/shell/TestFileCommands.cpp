/*
 * Runs New, Open, Save, SaveAs, the recent-file items, Exit and the close box through the main
 * window, with scripted answers in place of dialogs. Each test works on files in its own temporary
 * folder, so it can delete or overwrite them. After a command the tests compare the places that
 * show the current file: the workspace, the caption, the File menu and the stored settings.
 * Answers are queued before the command that asks for them. Ui collects messages and file dialog
 * titles until a test clears them, so expected counts add up over a test.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"
#include "projectfile/ProjectFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <functional>
#include <sstream>

namespace fluvix::test {
namespace {

std::string Setting(const ScriptedUi& Ui, const char* Key) {
    // Looks the key up with find, because operator[] would add a missing key and upset the test
    // that counts the stored settings.
    const auto Found = Ui.Settings.find(std::string("Fluvix/Files/") + Key);
    return Found == Ui.Settings.end() ? std::string() : Found->second;
}

std::string FileText(const std::string& Path) {
    // Binary mode keeps the \r\n that the tests look for. A file that cannot be opened gives an
    // empty text.
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class FileCommandsTest : public ShellTest {
  protected:
    // New for each test and deleted with the fixture, so the recorded paths never carry over.
    QTemporaryDir Folder;

    // A copy of the example under the temporary folder, as Name.
    std::string CopyOfExample(const char* Name) {
        const QString Path = Folder.filePath(Name);
        // QFile::copy does not replace an existing file, so a test that wants a fresh copy under
        // the same name has to remove the old one first.
        QFile::copy(QString::fromStdString(ExamplePath("spillway-chute.fvx")), Path);
        return Path.toStdString();
    }

    // The recent-file items as the File menu shows them.
    std::vector<std::string> MenuFiles() const {
        std::vector<std::string> Files;
        // The four items are permanent and unused ones are hidden, so only visible items count.
        // They are read in slot order, which puts the newest file first.
        for (int I = 0; I < 4; ++I) {
            QAction* Entry = Item(("SavedFiles_" + std::to_string(I)).c_str());
            if (Entry->isVisible()) {
                Files.push_back(Entry->text().toStdString());
            }
        }
        return Files;
    }

    void OpenThroughDialog(const std::string& Path) {
        // The answer has to be waiting before the click, since the dialog is asked for while the
        // click is handled.
        Ui.AnswerNextFileDialog(Path);
        Button(OpenButton)->click();
    }

    // Types Text into the project form's description box, as the user does.
    void TypeDescription(const char* Text) {
        // Typed keys are added to the text already there, so the box is emptied first.
        FormBox("TProjectDescription")->clear();
        QTest::keyClicks(FormBox("TProjectDescription"), Text);
    }

    void ExpectSaveChangesQuestion() const {
        // Expects exactly one message, so callers clear earlier ones first. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0].Text, "Save changes to the current project?");
        EXPECT_EQ(Ui.Messages[0].Title, "Fluvix");
        EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::SaveDiscardCancel);
    }
};

TEST_F(FileCommandsTest, OpenReadsTheProjectAndListsIt) {
    const std::string Path = CopyOfExample("chute.fvx");
    OpenThroughDialog(Path);
    EXPECT_EQ(W->App.FileName, Path);
    EXPECT_EQ(Caption(), "Fluvix - " + Path);
    EXPECT_EQ(W->Project.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(W->App.TrapGeometryEntered, 1);
    EXPECT_EQ(Setting(Ui, "File1"), Path);
    // The separator above the recent files is hidden while the list is empty and appears with the
    // first entry.
    EXPECT_TRUE(Item("sep6")->isVisible());
    EXPECT_EQ(MenuFiles(), std::vector<std::string>{Path});
    // The project form was shown afresh with the project's entries.
    EXPECT_EQ(FormBox("TProjectDescription")->text(), "Spillway chute with berms, concrete lined");
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(FileCommandsTest, RecentFilesKeepTheLastFourNewestFirstAndDoNotReorder) {
    std::vector<std::string> Paths;
    for (const char* Name : {"a.fvx", "b.fvx", "c.fvx", "d.fvx", "e.fvx"}) {
        // Five files go through a list of four, so a.fvx, the oldest, drops out and e.fvx ends up
        // first.
        Paths.push_back(CopyOfExample(Name));
        OpenThroughDialog(Paths.back());
    }
    const std::vector<std::string> Newest = {Paths[4], Paths[3], Paths[2], Paths[1]};
    EXPECT_EQ(MenuFiles(), Newest);
    for (int K = 1; K <= 4; ++K) {
        // The keys count from 1 and the menu items from 0: File1 belongs to SavedFiles_0, and
        // File4 to SavedFiles_3.
        EXPECT_EQ(Setting(Ui, ("File" + std::to_string(K)).c_str()), Newest[K - 1]);
    }
    // Opening one that is listed changes nothing, through the dialog or its item.
    OpenThroughDialog(Paths[2]);
    Item("SavedFiles_3")->trigger();
    EXPECT_EQ(W->App.FileName, Paths[1]);
    EXPECT_EQ(MenuFiles(), Newest);
    // Only the four keys were written.
    EXPECT_EQ(Ui.Settings.size(), 4u);
}

TEST_F(FileCommandsTest, PathsThatDifferInCaseAreDifferentFiles) {
    const std::string Lower = CopyOfExample("case.fvx");
    const std::string Upper = CopyOfExample("CASE.fvx");
    OpenThroughDialog(Lower);
    OpenThroughDialog(Upper);
    // Entries are told apart by the exact path text, so the two spellings take two places in the
    // list.
    EXPECT_EQ(MenuFiles(), (std::vector<std::string>{Upper, Lower}));
}

TEST_F(FileCommandsTest, ReadErrorLeavesAnEmptyUntitledProjectAndTheListAlone) {
    const std::string Path = CopyOfExample("gone.fvx");
    OpenThroughDialog(Path);
    // Removed only after it was opened, so that the recent item points to a file that is gone.
    QFile::remove(QString::fromStdString(Path));
    Item("SavedFiles_0")->trigger();
    ASSERT_EQ(Ui.Messages.size(), 1u);
    // The second line is the system's own reason for the failure.
    EXPECT_EQ(Ui.Messages[0].Text,
              "Error reading from the selected file\nNo such file or directory");
    EXPECT_EQ(Ui.Messages[0].Title, "File Error");
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
    // The project that was open is not kept: name, description and flows are empty after the
    // failed read. The caption ends in "Fluvix - " with no name, unlike the plain "Fluvix" at the
    // start.
    EXPECT_EQ(W->App.FileName, "");
    EXPECT_EQ(Caption(), "Fluvix - ");
    EXPECT_EQ(W->Project.Description, "");
    EXPECT_EQ(W->Project.FlowCount, 0);
    // The unreadable file keeps its place in the list.
    EXPECT_EQ(MenuFiles(), std::vector<std::string>{Path});
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
    const std::string Path = CopyOfExample("kept.fvx");
    OpenThroughDialog(Path);
    const std::string Description = W->Project.Description;
    for (const char* Command : {"Open", "SaveAs"}) {
        // Queued once per round, as each command asks with a dialog of its own. std::nullopt
        // stands for Cancel.
        Ui.AnswerNextFileDialog(std::nullopt);
        Item(Command)->trigger();
    }
    EXPECT_EQ(W->App.FileName, Path);
    EXPECT_EQ(W->Project.Description, Description);
    EXPECT_EQ(Caption(), "Fluvix - " + Path);
}

TEST_F(FileCommandsTest, SaveOfAnUntitledProjectAsksButKeepsCaptionAndList) {
    // Saving checks the form's entries first, so the number boxes get valid numbers.
    FormBox("TProjectDescription")->setText("Ditch");
    FormBox("TMaxDepth")->setText("1");
    FormBox("TDepthInc")->setText("0.1");
    FormBox("TCSlope")->setText("0.001");
    const std::string Path = Folder.filePath("ditch.fvx").toStdString();
    Ui.AnswerNextFileDialog(Path);
    Button(SaveButton)->click();
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(Ui.FileDialogTitles.size(), 1u);
    EXPECT_EQ(W->App.FileName, Path);
    // rfind with position 0 can match only at the start, so the result 0 means the file begins
    // with this line: the quoted description, a comma, 1 and a Windows line end.
    EXPECT_EQ(FileText(Path).rfind("\"Ditch\",1\r\n", 0), 0u);
    // Save sets the file name but neither caption nor recent list, even when it had to ask for the
    // name. SaveAs updates both.
    EXPECT_EQ(Caption(), "Fluvix");
    EXPECT_TRUE(MenuFiles().empty());

    // Saved again: the file exists, so no dialog.
    FormBox("TProjectDescription")->setText("Ditch 2");
    Item("Save")->trigger();
    EXPECT_EQ(Ui.FileDialogTitles.size(), 1u);
    EXPECT_EQ(FileText(Path).rfind("\"Ditch 2\",1\r\n", 0), 0u);
}

TEST_F(FileCommandsTest, SaveAsListsTheFileAndShowsIt) {
    OpenThroughDialog(CopyOfExample("first.fvx"));
    const std::string Path = Folder.filePath("second.fvx").toStdString();
    Ui.AnswerNextFileDialog(Path);
    Item("SaveAs")->trigger();
    EXPECT_EQ(W->App.FileName, Path);
    EXPECT_EQ(Caption(), "Fluvix - " + Path);
    EXPECT_EQ(MenuFiles().front(), Path);
    // Reads the file back into a separate workspace, so the values come from disk and not from the
    // open project.
    Workspace Read;
    ReadProjectFile(Path, Read.Project, Read.App);
    EXPECT_EQ(Read.App.InputError, 0);
    EXPECT_EQ(Read.Project.Description, "Spillway chute with berms, concrete lined");
}

// A relative name is kept as the absolute, cleaned path, so the recent item
// still opens once the program runs from another folder.
TEST_F(FileCommandsTest, RelativePathsAreStoredAbsolute) {
    CopyOfExample("chute.fvx");
    QDir(Folder.path()).mkdir("sub");
    // The current folder belongs to the whole process, so it is noted here and set back below
    // before the recent item is tried.
    const QString Started = QDir::currentPath();
    // Stops the test on failure, because the relative names below would then resolve somewhere
    // else.
    ASSERT_TRUE(QDir::setCurrent(Folder.filePath("sub")));
    OpenThroughDialog("./../chute.fvx");
    // From <folder>/sub the name ./../chute.fvx leads to <folder>/chute.fvx, which is what has to
    // be stored.
    const std::string Opened = QDir::cleanPath(Folder.filePath("chute.fvx")).toStdString();
    EXPECT_EQ(W->App.FileName, Opened);
    EXPECT_EQ(Setting(Ui, "File1"), Opened);
    EXPECT_EQ(Caption(), "Fluvix - " + Opened);

    Ui.AnswerNextFileDialog("copy.fvx");
    Item("SaveAs")->trigger();
    const std::string Saved = QDir::cleanPath(Folder.filePath("sub/copy.fvx")).toStdString();
    EXPECT_EQ(W->App.FileName, Saved);
    EXPECT_EQ(MenuFiles().front(), Saved);

    ASSERT_TRUE(QDir::setCurrent(Started));
    // The saved copy took slot 0, so chute.fvx is now in slot 1. It opens from another current
    // folder only because its path was stored in full.
    Item("SavedFiles_1")->trigger();
    EXPECT_EQ(W->App.FileName, Opened);
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(FileCommandsTest, SaveOfADeletedFileAsksForANameAgain) {
    const std::string Path = CopyOfExample("deleted.fvx");
    OpenThroughDialog(Path);
    QFile::remove(QString::fromStdString(Path));
    const std::string Other = Folder.filePath("other.fvx").toStdString();
    Ui.AnswerNextFileDialog(Other);
    Item("Save")->trigger();
    // One title comes from Open and one from Save, which asks again because the file it would
    // write to no longer exists.
    EXPECT_EQ(Ui.FileDialogTitles.size(), 2u);
    EXPECT_EQ(W->App.FileName, Other);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Other)));
}

TEST_F(FileCommandsTest, WriteErrorIsReportedAndChangesNothing) {
    const std::string Path = CopyOfExample("mine.fvx");
    OpenThroughDialog(Path);
    // A folder cannot be written as a file.
    const std::string Folder2 = Folder.filePath("folder").toStdString();
    QDir().mkpath(QString::fromStdString(Folder2));
    // SaveAs runs first, while the project still has its name; the Save round clears that name.
    for (const char* Command : {"SaveAs", "Save"}) {
        Ui.Messages.clear();
        if (std::string(Command) == "Save") {
            // With no file name, Save has to ask for one and so meets the folder too. With its
            // name it would simply write mine.fvx.
            W->App.FileName.clear();
        }
        Ui.AnswerNextFileDialog(Folder2);
        Item(Command)->trigger();
        ASSERT_EQ(Ui.Messages.size(), 1u) << Command;
        EXPECT_EQ(Ui.Messages[0].Text, "Error writing to the selected file");
        EXPECT_EQ(Ui.Messages[0].Title, "File Error");
        EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
        EXPECT_NE(W->App.FileName, Folder2) << Command;
        // The failed write leaves caption and list on mine.fvx, also in the round where the name
        // was cleared by hand.
        EXPECT_EQ(Caption(), "Fluvix - " + Path);
        EXPECT_EQ(MenuFiles(), std::vector<std::string>{Path});
    }
}

TEST_F(FileCommandsTest, InvalidFormEntryBlocksSaving) {
    OpenThroughDialog(CopyOfExample("slope.fvx"));
    FormBox("TCSlope")->setText("steep");
    for (const char* Command : {"Save", "SaveAs"}) {
        Ui.Messages.clear();
        // No dialog answer is queued: the bad entry must stop the command before it asks for a
        // file.
        Item(Command)->trigger();
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0].Title, "Input Error");
        EXPECT_EQ(Ui.Messages[0].Text, "Entry for Channel Slope is not a number");
    }
    // The single title is from opening the example.
    EXPECT_EQ(Ui.FileDialogTitles.size(), 1u);
}

TEST_F(FileCommandsTest, NewEmptiesTheProjectButKeepsTheDepthRange) {
    OpenThroughDialog(CopyOfExample("full.fvx"));
    Button(NewButton)->click();
    EXPECT_EQ(W->App.FileName, "");
    EXPECT_EQ(Caption(), "Fluvix - ");
    EXPECT_EQ(W->Project.Description, "");
    EXPECT_EQ(W->Project.FlowCount, 0);
    // The depth of 4 comes from the example and outlives New, and the form shows it with two
    // decimals. Description, flows and file name do not survive.
    EXPECT_EQ(W->Project.MaxDepth, 4);
    EXPECT_EQ(FormBox("TProjectDescription")->text(), "");
    EXPECT_EQ(FormBox("TMaxDepth")->text(), "4.00");
}

TEST_F(FileCommandsTest, CaptionMarksAModifiedProjectUntilItIsSaved) {
    const std::string Path = CopyOfExample("marked.fvx");
    OpenThroughDialog(Path);
    EXPECT_FALSE(Main->isWindowModified());
    TypeDescription("Changed");
    EXPECT_TRUE(Main->isWindowModified());
    // The star is the modified mark and stands after the path.
    EXPECT_EQ(Caption(), "Fluvix - " + Path + "*");
    Item("Save")->trigger();
    EXPECT_FALSE(Main->isWindowModified());
    EXPECT_EQ(Caption(), "Fluvix - " + Path);

    // A file name that holds Qt's placeholder is shown as it is.
    const std::string Odd = CopyOfExample("odd[*].fvx");
    OpenThroughDialog(Odd);
    EXPECT_EQ(Caption(), "Fluvix - " + Odd);
    TypeDescription("Changed");
    // Qt puts the modified mark where a window title holds [*]. The name's own [*] has to stay as
    // text, with the mark after it: odd[*].fvx*.
    EXPECT_EQ(Caption(), "Fluvix - " + Odd + "*");
}

// New, Open, a recent item, Exit and the close box each settle a modified
// project's changes first: Cancel stops the command, Discard lets it go on,
// Save writes the file and goes on. An unmodified project asks nothing
// before New, Open and a recent item.
TEST_F(FileCommandsTest, CommandsThatReplaceAModifiedProjectAskToSaveIt) {
    const std::string Path = Folder.filePath("current.fvx").toStdString();
    const std::string Other = Folder.filePath("other.fvx").toStdString();
    struct Command {
        const char* Name;
        // Runs the command; a file dialog is answered only when it is to go on.
        std::function<void(bool GoesOn)> Run;
        // Tells by its effect whether the command got past the question: another file name, or an
        // ended program.
        std::function<bool()> WentOn;
    };
    const Command Commands[] = {
        {"New", [this](bool) { Button(NewButton)->click(); },
         [this] { return W->App.FileName.empty(); }},
        {"Open",
         [&](bool GoesOn) {
             if (GoesOn) {
                 // When the command is to stop, no dialog comes up to use the answer, and a
                 // leftover one would go to a later case.
                 Ui.AnswerNextFileDialog(Other);
             }
             Item("Open")->trigger();
         },
         [&] { return W->App.FileName == Other; }},
        // The list holds the current file first, then the other one.
        {"recent item", [this](bool) { Item("SavedFiles_1")->trigger(); },
         [&] { return W->App.FileName == Other; }},
        {"Exit", [this](bool) { Item("Exit")->trigger(); }, [this] { return Ended == 1; }},
        {"close box", [this](bool) { Main->close(); }, [this] { return Ended == 1; }},
    };
    struct Answer {
        MessageAnswer Given;
        bool GoesOn;
        // Only Save writes, so Cancel and Discard leave the example's description on disk.
        const char* Saved; // the description the file holds afterwards
    };
    const char* Original = "Spillway chute with berms, concrete lined";
    const Answer Answers[] = {
        {MessageAnswer::Cancel, false, Original},
        {MessageAnswer::Discard, true, Original},
        {MessageAnswer::Save, true, "Changed"},
    };
    // Runs 15 cases, five commands by three answers, in one window, so each has to undo what the
    // one before it left behind.
    for (const Command& C : Commands) {
        for (const Answer& A : Answers) {
            SCOPED_TRACE(std::string(C.Name) + ", answer " + std::to_string(int(A.Given)));
            // An earlier Save may have left "Changed" in the file, and the copy would not replace
            // it.
            QFile::remove(QString::fromStdString(Path));
            QFile::remove(QString::fromStdString(Other));
            CopyOfExample("current.fvx");
            CopyOfExample("other.fvx");
            Ended = 0;
            // The close box hides the window when it goes through, so it is shown again for the
            // next case.
            Main->show();
            W->App.Modified.Clear(); // a cancelled case keeps its changes
            // In the first case this order puts current.fvx in slot 0 and other.fvx in slot 1.
            // Listed files keep their places, so later cases find them there too.
            OpenThroughDialog(Other);
            OpenThroughDialog(Path);
            TypeDescription("Changed");
            Ui.Messages.clear();
            Ui.AnswerNextMessage(A.Given);
            C.Run(A.GoesOn);
            // Exactly one message also means that Exit and the close box do not add the quit
            // question after this one.
            ExpectSaveChangesQuestion();
            EXPECT_EQ(C.WentOn(), A.GoesOn);
            // Reads from disk, since the workspace may by now hold another project or none.
            Workspace Read;
            ReadProjectFile(Path, Read.Project, Read.App);
            EXPECT_EQ(Read.Project.Description, A.Saved);
        }
    }
}

// Save that writes nothing (its dialog cancelled for an untitled project)
// keeps the changes and stops the command; one that writes lets it go on.
TEST_F(FileCommandsTest, SaveOfAnUntitledProjectGoesOnOnlyWhenWritten) {
    const std::string Path = Folder.filePath("untitled.fvx").toStdString();
    FormBox("TMaxDepth")->setText("1");
    FormBox("TDepthInc")->setText("0.1");
    FormBox("TCSlope")->setText("0.001");
    TypeDescription("Ditch");
    Ui.AnswerNextMessage(MessageAnswer::Save);
    // Save is chosen but its file dialog is cancelled, so nothing is written and New must not
    // empty the form.
    Ui.AnswerNextFileDialog(std::nullopt);
    Button(NewButton)->click();
    EXPECT_EQ(W->Form.TProjectDescription, "Ditch");
    EXPECT_TRUE(Main->isWindowModified());

    // The changes are still there, so New asks the same question again, and this time the save
    // goes through.
    Ui.AnswerNextMessage(MessageAnswer::Save);
    Ui.AnswerNextFileDialog(Path);
    Button(NewButton)->click();
    EXPECT_EQ(FileText(Path).rfind("\"Ditch\",1\r\n", 0), 0u);
    EXPECT_EQ(W->Form.TProjectDescription, "");
    EXPECT_FALSE(Main->isWindowModified());
    // One question for each of the two attempts; the commands below must not raise the count.
    EXPECT_EQ(Ui.Messages.size(), 2u);

    // Unmodified now: New, Open and a recent item ask nothing.
    Button(NewButton)->click();
    OpenThroughDialog(Path);
    // Saving the untitled project did not list it. Opening it through the dialog just now did,
    // which puts it in slot 0.
    Item("SavedFiles_0")->trigger();
    EXPECT_EQ(Ui.Messages.size(), 2u);
}

} // namespace
} // namespace fluvix::test
