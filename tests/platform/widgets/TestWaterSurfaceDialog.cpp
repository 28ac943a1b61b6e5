/*
 * Drives the water surface dialog through its widgets: text goes in as key events, buttons are
 * clicked with the mouse, and the outcome is read from the dialog's result, visibility and request
 * and from the messages the scripted Ui recorded. The fixture shows a new dialog for each test.
 * Tests with a table of cases reuse that one dialog from row to row, so each row has to deal with
 * the text and visibility the row before it left.
 */
#include "platform/widgets/WaterSurfaceDialog.h"

#include "model/Messages.h"
#include "support/ScriptedUi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fluvix {
namespace {

using test::ScriptedUi;

// The dialog on a project of three flows whose tailwater depths differ,
// shown as the program shows it.
struct WaterSurfaceDialogTest : ::testing::Test {
    // Three flows, their tailwater depths in flow order, and the request to start from: flow 2
    // with neither number given, so both boxes open empty.
    WaterSurfaceChoices Choices{3, {1.25, 0.8, 2.0}, {2, std::nullopt, std::nullopt}};
    ScriptedUi Ui;
    // Declared last because members are built in this order and the dialog's constructor takes the
    // two above.
    WaterSurfaceDialog Dialog{Choices, Ui};

    void SetUp() override {
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        // Box dereferences what it finds without a check, so a missing box has to end the test
        // here, before its body runs.
        ASSERT_NE(Dialog.findChild<QLineEdit*>("ControlDepth"), nullptr);
        ASSERT_NE(Dialog.findChild<QLineEdit*>("ReachLength"), nullptr);
    }
    QLineEdit& Box(const char* Name) { return *Dialog.findChild<QLineEdit*>(Name); }
    void Type(const char* Name, const char* Text) {
        // Key clicks add to the text already there, so what the previous case typed has to go
        // first.
        Box(Name).clear();
        QTest::keyClicks(&Box(Name), Text);
    }
    void Click(QDialogButtonBox::StandardButton Which) {
        auto* Buttons = Dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(Buttons, nullptr);
        QTest::mouseClick(Buttons->button(Which), Qt::LeftButton);
    }
};

TEST_F(WaterSurfaceDialogTest, ShowsTheStartFlowAndItsTailwaterAsThePlaceholder) {
    EXPECT_EQ(Dialog.windowTitle(), "Water Surface Profile");
    auto* Flow = Dialog.findChild<QComboBox*>("Flow");
    ASSERT_NE(Flow, nullptr);
    EXPECT_EQ(Flow->count(), 3);
    EXPECT_EQ(Flow->currentText(), "Flow 2");
    EXPECT_EQ(Box("ControlDepth").text(), "");
    EXPECT_EQ(Box("ControlDepth").placeholderText(), "tailwater, 0.800");
    EXPECT_EQ(Box("ReachLength").placeholderText(), "the whole curve");
    // The placeholder follows the flow chosen.
    Flow->setCurrentIndex(2);
    // Index 2 counts from zero and is the third flow, whose tailwater of 2.0 is printed with three
    // decimals.
    EXPECT_EQ(Box("ControlDepth").placeholderText(), "tailwater, 2.000");
}

// OK with empty boxes asks for the tailwater and the whole curve; with
// numbers, for those numbers.
TEST_F(WaterSurfaceDialogTest, OkGivesTheFlowAndTheNumbersTyped) {
    const struct {
        const char *Control, *Length;
        std::optional<double> ControlDepth, ReachLength;
    } Cases[] = {
        {"", "", std::nullopt, std::nullopt},
        {" 0.35 ", "", 0.35, std::nullopt},
        {"", "120", std::nullopt, 120.0},
        {"1.5e0", "40.5", 1.5, 40.5},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Control) + " | " + C.Length);
        // OK hid the dialog in the previous case, and the next one needs it on screen again.
        Dialog.show();
        Type("ControlDepth", C.Control);
        Type("ReachLength", C.Length);
        Click(QDialogButtonBox::Ok);
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(Dialog.isVisible());
        const ProfileRequest R = Dialog.Request();
        EXPECT_EQ(R.Flow, 2);
        // An empty box must give no value at all: an empty optional differs from one holding 0.
        EXPECT_EQ(R.ControlDepth, C.ControlDepth);
        EXPECT_EQ(R.Length, C.ReachLength);
    }
    EXPECT_TRUE(Ui.Messages.empty());
}

// A box holding anything but a number above 0 gives the "Input Error" box,
// the control depth's first, and the dialog stays open with the text typed.
TEST_F(WaterSurfaceDialogTest, ABadNumberIsAnInputErrorAndTheDialogStaysOpen) {
    const struct {
        const char *Control, *Length, *Message;
    } Cases[] = {
        {"0", "", Msg::ProfileControlNotANumber},     {"-0.2", "50", Msg::ProfileControlNotANumber},
        {"1.2 m", "", Msg::ProfileControlNotANumber}, {"abc", "x", Msg::ProfileControlNotANumber},
        {"", "0", Msg::ProfileLengthNotANumber},      {"0.5", "-10", Msg::ProfileLengthNotANumber},
        {"", "ten", Msg::ProfileLengthNotANumber},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Control) + " | " + C.Length);
        // The dialog and its Ui serve every row, so without this the count below would include
        // earlier rows' messages.
        Ui.Messages.clear();
        Type("ControlDepth", C.Control);
        Type("ReachLength", C.Length);
        Click(QDialogButtonBox::Ok);
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0].Text, C.Message);
        EXPECT_EQ(Ui.Messages[0].Title, Msg::InputErrorTitle);
        EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
        EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::Ok);
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_EQ(Box("ControlDepth").text(), C.Control);
        EXPECT_EQ(Box("ReachLength").text(), C.Length);
    }
}

TEST_F(WaterSurfaceDialogTest, CancelClosesWithoutAsking) {
    Type("ControlDepth", "abc");
    Click(QDialogButtonBox::Cancel);
    // A QDialog that has not been closed also reports Rejected, so it takes the visibility check
    // below to show that the button worked.
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(Ui.Messages.empty());
}

} // namespace
} // namespace fluvix
