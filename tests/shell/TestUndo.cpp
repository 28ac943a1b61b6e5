/*
 * Drives the Edit menu's Undo and Redo through the real form, dialogs and menu items, and checks
 * the project, the form's text and the modified mark after each step. The tests share one history
 * kept behind the main window: committed boxes, shape clicks and a dialog's OK add steps to it,
 * while calculating and going back to input do not. The modified mark compares the present state
 * with the clean one, which opening or saving sets. Replies to file dialogs and messages are
 * queued in Ui before the command that asks for them.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace fluvix::test {
namespace {

class UndoTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenExample("spillway-chute.fvx");
    }

    // Types Text over a box of the project form and leaves it with Enter.
    void Type(const char* Box, const char* Text) {
        QLineEdit* Line = FormBox(Box);
        ASSERT_NE(Line, nullptr) << Box;
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        Line->selectAll();
        QTest::keyClicks(Line, Text);
        QTest::keyClick(Line, Qt::Key_Return);
    }

    // Button numbers start at 0 and the ChannelShape values at 1, so button n stands for
    // static_cast<ChannelShape>(n + 1).
    QRadioButton* Shape(int Option) const {
        return Main->Form()->findChild<QRadioButton*>(QString("ChannelShape_%1").arg(Option));
    }

    // Presses a project-form button whose modal dialog Act handles.
    void WithDialog(const char* Button, const std::function<void(QDialog&)>& Act) {
        // Queued ahead of the click, since click() does not return while the modal dialog is open.
        // Act has to close the dialog itself, by OK or otherwise, because nothing here does it
        // afterwards.
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            Act(*Dialog);
        });
        Main->Form()->findChild<QPushButton*>(Button)->click();
    }

    bool CanUndo() const { return Item("Undo")->isEnabled(); }
    bool CanRedo() const { return Item("Redo")->isEnabled(); }
    void Undo() { Item("Undo")->trigger(); }
    void Redo() { Item("Redo")->trigger(); }
};

TEST_F(UndoTest, EditMenuHasUndoAndRedoWithTheirKeys) {
    EXPECT_EQ(Item("Undo")->text(), "&Undo");
    EXPECT_EQ(Item("Redo")->text(), "&Redo");
    EXPECT_EQ(Item("Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Item("Redo")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Nothing to undo after an open.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoTest, BoxesShapeAndDialogOkAreOneStepEachAndTheCleanStateClearsTheMark) {
    const ProjectData Opened = W->Project;
    const std::string Slope = W->Form.TCSlope;
    Type("TCSlope", "0.02");
    Type("TProjectDescription", "Another chute");
    // Another of the two template shapes.
    const int Other = Opened.Shape == ChannelShape::Rectangular ? 1 : 0;
    Shape(Other)->click();
    WithDialog("BRoughOpt", [](QDialog& Dialog) {
        Dialog.findChild<QRadioButton*>("RoughOpt_1")->click();
        Dialog.findChild<QPushButton*>("BOK")->click();
    });
    // Four steps are now in the history: slope, description, shape and roughness. The undos below
    // rely on that count, so the test stops here if the last one did not arrive.
    ASSERT_EQ(W->Project.RoughType, RoughnessType::Darcy);
    EXPECT_TRUE(W->App.Modified.IsSet());
    EXPECT_TRUE(Main->isWindowModified());

    Undo(); // the dialog's OK
    EXPECT_EQ(W->Project.RoughType, Opened.RoughType);
    // Only the roughness went back; the shape is still the clicked one. If the file opened as
    // rectangular (button 0, value 1), Other is 1 and the project holds value 2.
    EXPECT_EQ(W->Project.Shape, static_cast<ChannelShape>(Other + 1));
    Undo(); // the shape
    EXPECT_EQ(W->Project.Shape, Opened.Shape);
    EXPECT_TRUE(Shape(static_cast<int>(Opened.Shape) - 1)->isChecked());
    Undo(); // the description
    EXPECT_EQ(FormBox("TProjectDescription")->text().toStdString(), Opened.Description);
    // The slope was typed before the description, so it survives this undo and keeps the project
    // modified.
    EXPECT_EQ(FormBox("TCSlope")->text(), "0.02");
    EXPECT_TRUE(W->App.Modified.IsSet());
    Undo(); // the slope: back where the file was opened
    EXPECT_EQ(FormBox("TCSlope")->text().toStdString(), Slope);
    EXPECT_EQ(W->Form.TCSlope, Slope);
    EXPECT_EQ(W->Project, Opened);
    EXPECT_FALSE(CanUndo());
    // The mark goes off because the history is back at the opened state, not because anything was
    // saved.
    EXPECT_FALSE(W->App.Modified.IsSet());
    EXPECT_FALSE(Main->isWindowModified());

    // Redo runs in the order the changes were made: slope and description first, then shape and
    // roughness.
    Redo();
    Redo();
    EXPECT_EQ(W->Form.TCSlope, "0.02");
    EXPECT_EQ(FormBox("TProjectDescription")->text(), "Another chute");
    EXPECT_TRUE(W->App.Modified.IsSet());
    Redo();
    Redo();
    EXPECT_EQ(W->Project.RoughType, RoughnessType::Darcy);
    EXPECT_FALSE(CanRedo());
    // A new change drops what could be redone.
    Undo();
    Type("TMaxDepth", "7");
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoTest, SaveMakesTheCleanStateAndOpenStartsTheHistoryAgain) {
    QTemporaryDir Folder;
    const std::string Path = Folder.filePath("saved.fvx").toStdString();
    Type("TCSlope", "0.03");
    // The reply is queued first, as SaveAs asks for its path while trigger() is running.
    Ui.AnswerNextFileDialog(Path);
    Item("SaveAs")->trigger();
    ASSERT_FALSE(W->App.Modified.IsSet());
    // Saving keeps the history, so changes made before it can still be undone.
    ASSERT_TRUE(CanUndo());

    // The clean state is now the saved 0.03. Stepping back to the slope as opened therefore counts
    // as a change, and Redo returns to the clean state.
    Undo();
    EXPECT_TRUE(W->App.Modified.IsSet());
    Redo();
    EXPECT_FALSE(W->App.Modified.IsSet());
    EXPECT_EQ(W->Form.TCSlope, "0.03");

    Type("TCSlope", "0.04");
    Item("Save")->trigger();
    EXPECT_FALSE(W->App.Modified.IsSet());
    // The second save moved the clean state to 0.04, so 0.03, clean a moment ago, is now marked as
    // modified.
    Undo();
    EXPECT_EQ(W->Form.TCSlope, "0.03");
    EXPECT_TRUE(W->App.Modified.IsSet());

    // Discard the change and open another project: nothing to undo.
    Ui.AnswerNextMessage(MessageAnswer::Discard);
    Ui.AnswerNextFileDialog(ExamplePath("natural-river-reach.fvx"));
    Item("Open")->trigger();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
}

// A calculation puts the depth table's limits in the project as it used them
// (4.125 m read as 4.13, and 0.025 m too fine for 100 steps); that is no
// change of the user's, even when a box of the closing form had the focus. An
// unsaved change keeps its mark, in the caption too, through Calculate and
// Back To Input.
TEST_F(UndoTest, TheModifiedMarkFollowsTheProjectAloneThroughACalculation) {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("fine.fvx");
    {
        // The inner block closes both files at its end, which flushes the copy to disk before the
        // project is opened from it.
        QFile In(QString::fromStdString(ExamplePath("spillway-chute.fvx")));
        ASSERT_TRUE(In.open(QIODevice::ReadOnly));
        QFile Out(Path);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        // The new limits ask for 4.125 / 0.025 = 165 steps, over the 100 the table takes, so the
        // calculation has to alter the increment.
        Out.write(In.readAll().replace("4,0.1,0.008,3", "4.125,0.025,0.008,3"));
    }
    Command::OpenProjectFile(*W, Ui, *Main, Path.toStdString());
    ASSERT_EQ(W->App.InputError, 0);
    // A widget reports hasFocus() only while its window is active.
    QApplication::setActiveWindow(Main.get());
    FormBox("TDepthInc")->setFocus();
    ASSERT_TRUE(FormBox("TDepthInc")->hasFocus());
    // The second round starts from the limits the first calculation left in the project, so it
    // also covers calculating with values already adjusted.
    for (int Round = 1; Round <= 2; ++Round) {
        Item("CalcRes")->trigger();
        ASSERT_EQ(W->App.ResultsMode, 1);
        EXPECT_FALSE(W->App.Modified.IsSet()) << Round;
        EXPECT_FALSE(Main->isWindowModified()) << Round;
        Item("BackInpt")->trigger();
        EXPECT_FALSE(W->App.Modified.IsSet()) << Round;
        // The adjusted limits are not a step in the history either; otherwise Undo would offer a
        // change the user never made.
        EXPECT_FALSE(CanUndo()) << Round;
    }
    Ui.AnswerNextMessage(MessageAnswer::No);
    Item("Exit")->trigger();
    // The quit question is the only message: with nothing modified, Exit does not ask about
    // saving. Answering No keeps the window for the rest of the test.
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, Msg::QuitQuestion);

    Type("TCSlope", "0.02");
    for (const char* Step : {"CalcRes", "BackInpt", "CalcRes", "BackInpt"}) {
        Item(Step)->trigger();
        EXPECT_TRUE(W->App.Modified.IsSet()) << Step;
        EXPECT_TRUE(Main->isWindowModified()) << Step;
    }
    // One Undo is enough after four changes of mode, so none of them added a step after the slope.
    Undo();
    EXPECT_FALSE(W->App.Modified.IsSet());
    EXPECT_FALSE(Main->isWindowModified());
}

// Ctrl+Z in a box undoes the project's steps, what was typed there first;
// Ctrl+Shift+Z redoes them.
TEST_F(UndoTest, UndoAndRedoKeysInABoxStepThroughTheProject) {
    const std::string Slope = W->Form.TCSlope, Depth = W->Form.TMaxDepth;
    Type("TMaxDepth", "7");
    QApplication::setActiveWindow(Main.get());
    QLineEdit* Box = FormBox("TCSlope");
    Box->setFocus();
    ASSERT_TRUE(Box->hasFocus());
    Box->selectAll();
    QTest::keyClicks(Box, "0.02");
    // The slope was typed without Enter and is not yet a finished step. The first Ctrl+Z takes
    // back just that text, leaving the committed depth of 7.
    QTest::keyClick(Box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(W->Form.TCSlope, Slope);
    EXPECT_EQ(W->Form.TMaxDepth, "7");
    // With the typed text gone, the same key now reaches the earlier step, the depth, though the
    // focus is in the slope box.
    QTest::keyClick(FormBox("TCSlope"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(W->Form.TMaxDepth, Depth);
    EXPECT_FALSE(W->App.Modified.IsSet());
    // Two redos restore the depth and then the slope, so text undone before Enter can still be
    // brought back.
    QTest::keyClick(FormBox("TCSlope"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(FormBox("TCSlope"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(W->Form.TMaxDepth, "7");
    EXPECT_EQ(FormBox("TCSlope")->text(), "0.02");
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoTest, ResultsModeDisablesTheEditItems) {
    Type("TCSlope", "0.02");
    ASSERT_TRUE(CanUndo());
    Item("CalcRes")->trigger();
    ASSERT_EQ(W->App.ResultsMode, 1);
    // The history is only out of reach in results mode, not dropped: Undo works again after Back
    // To Input.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Item("Undo")->isEnabled());
    Item("BackInpt")->trigger();
    EXPECT_TRUE(CanUndo());
    Undo();
    EXPECT_NE(W->Form.TCSlope, "0.02");
}

} // namespace
} // namespace fluvix::test
