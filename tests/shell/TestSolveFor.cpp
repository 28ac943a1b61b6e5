// Go > Solve For as a new user tries it: solve, read the answer, apply it,
// and take it back with one Undo.
#include "shell/ShellFixture.h"

#include "model/NumberText.h"
#include "solve/SolveUniformFlow.h"
#include "tables/SolveAnswerText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace fluvix::test {
namespace {

// Each test opens the spillway example first, so W->Project already holds a complete project when
// a dialog comes up.
class SolveForTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenExample("spillway-chute.fvx");
    }

    // Opens Go > Solve For, whose modal dialog Act handles.
    void WithDialog(const std::function<void(QDialog&)>& Act) {
        // The timer is queued before the trigger because a modal dialog keeps trigger() from
        // returning until it closes; the lambda then runs inside the dialog's own event loop.
        // Capturing by reference is sound here, as WithDialog is still on the stack at that
        // moment.
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            Act(*Dialog);
            // A failed ASSERT inside Act leaves Act alone, so this line still closes the dialog
            // and lets trigger() return.
            Dialog->reject();
        });
        Item("SolveFor")->trigger();
    }

    static QString Answer(const QDialog& Dialog) {
        return Dialog.findChild<QPlainTextEdit*>("Answer")->toPlainText();
    }
    static QPushButton* Button(const QDialog& Dialog, const char* Name) {
        return Dialog.findChild<QPushButton*>(Name);
    }
};

TEST_F(SolveForTest, SolvesAppliesAndUndoesInOneStep) {
    EXPECT_EQ(Item("SolveFor")->text(), "Solve &For…");
    const ProjectData Opened = W->Project;
    SolveRequest Request;
    Request.For = SolveFor::Slope;
    Request.TargetValue = 1.2;
    // The expected answer comes from the solver itself, given the same unknown and the same 1.2
    // that is typed below. The dialog is thus held to the solver's result and not to a fixed
    // number.
    const SolveAnswer Expected = *SolveUniformFlow(Opened, Request).Answer;

    WithDialog([&](QDialog& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), "Solve For");
        Dialog.findChild<QComboBox*>("Unknown")->setCurrentIndex(1); // Slope
        // No depth has been typed yet, so the answer box carries the refusal and there is nothing
        // to apply.
        Button(Dialog, "Solve")->click();
        EXPECT_EQ(Answer(Dialog), "Enter the depth as a number");
        EXPECT_FALSE(Button(Dialog, "Apply")->isEnabled());

        auto* Depth = Dialog.findChild<QLineEdit*>("TargetValue");
        QTest::keyClicks(Depth, "1.2");
        // Ctrl+Enter solves as the button does.
        Dialog.activateWindow();
        // Qt matches window shortcuts only in an active window, so the key press has to wait for
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        QTest::keyClick(Depth, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(Answer(Dialog).toStdString(), SolveAnswerText(Expected));
        ASSERT_TRUE(Button(Dialog, "Apply")->isEnabled());
        Button(Dialog, "Apply")->click();
        EXPECT_FALSE(Button(Dialog, "Apply")->isEnabled());
    });
    // Exact equality is meant: the project takes the unrounded value, and the text in the form's
    // box must read back to the same number.
    EXPECT_EQ(W->Project.ChannelSlope, Expected.Value());
    EXPECT_EQ(ReadNumber(FormBox("TCSlope")->text().toStdString()), Expected.Value());
    EXPECT_TRUE(W->App.Modified.IsSet());

    Item("Undo")->trigger();
    EXPECT_EQ(W->Project, Opened);
    EXPECT_EQ(FormBox("TCSlope")->text().toStdString(), W->Form.TCSlope);
    // With Undo used up after one step, Apply is shown to have added a single entry to the
    // history.
    EXPECT_FALSE(Item("Undo")->isEnabled());
    Item("Redo")->trigger();
    EXPECT_EQ(W->Project.ChannelSlope, Expected.Value());
}

TEST_F(SolveForTest, AChangedRequestClearsTheAnswerAndResultsModeHasNoSolving) {
    WithDialog([&](QDialog& Dialog) {
        // This target needs no number of its own, so the value box is off and Solve succeeds with
        // nothing typed.
        Dialog.findChild<QComboBox*>("Target")->setCurrentIndex(2); // bank-full
        EXPECT_FALSE(Dialog.findChild<QLineEdit*>("TargetValue")->isEnabled());
        Button(Dialog, "Solve")->click();
        EXPECT_TRUE(Answer(Dialog).startsWith("Discharge: ")) << Answer(Dialog).toStdString();
        EXPECT_TRUE(Button(Dialog, "Apply")->isEnabled());
        // The answer on show was a discharge; once another unknown is picked it must go, or Apply
        // could put it in the wrong field.
        Dialog.findChild<QComboBox*>("Unknown")->setCurrentIndex(5); // main width
        EXPECT_EQ(Answer(Dialog), "");
        EXPECT_FALSE(Button(Dialog, "Apply")->isEnabled());
    });
    Item("CalcRes")->trigger();
    EXPECT_FALSE(Item("SolveFor")->isEnabled());
}

} // namespace
} // namespace fluvix::test
