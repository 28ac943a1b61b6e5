/*
 * Drives the geometry, boundary and roughness dialogs the way a user would and checks what reaches
 * the project. A test loads an example into the workspace, builds a dialog over it, finds the
 * widgets by object name, types into them and presses a button. It then looks at the project, the
 * geometry flags in W.App and the messages that the scripted UI has collected. The project has to
 * be loaded before the dialog is built, because the boxes are expected to show it straight after
 * construction. Collected messages add up within a test, so loops that expect an error clear them
 * first.
 */
#include "input/dialogs/GVFData.h"
#include "input/dialogs/GeometryDialog.h"
#include "input/dialogs/OpenDialogs.h"
#include "input/dialogs/RoughData.h"
#include "input/dialogs/SingleChannelDialog.h"
#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/ScriptedUi.h"
#include "support/WindowPicture.h"

#include "support/ProjectValues.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fluvix {
namespace {

using test::ExpectSameProject;
using test::ScriptedUi;

// GoogleTest builds a new fixture for each test, so W and Ui do not carry over between tests.
// Loops inside one test do share them, and therefore reload the project or clear the messages on
// each pass.
struct Dialogs : ::testing::Test {
    Workspace W;
    ScriptedUi Ui;

    // Resets before reading, so that a second Load in the same test does not start from the values
    // of the first. A failed ASSERT here only leaves Load; the calling test goes on.
    void Load(const char* Example) {
        ResetProject(W.Project, W.App);
        ReadProjectFile(std::string(FLUVIX_EXAMPLES) + "/" + Example, W.Project, W.App);
        ASSERT_EQ(W.App.InputError, 0) << Example;
    }

    // Records a failure and returns null when the box is missing. Callers that use the result
    // directly, such as the accessibleName checks, rely on the box being there.
    static QLineEdit* Box(const QWidget& Dialog, const QString& Name) {
        auto* Found = Dialog.findChild<QLineEdit*>(Name);
        EXPECT_NE(Found, nullptr) << Name.toStdString();
        return Found;
    }
    // A missing box yields a marker text, so the comparison in the caller fails with a readable
    // value and the remaining rows still run.
    static QString Text(const QWidget& Dialog, const QString& Name) {
        QLineEdit* Found = Box(Dialog, Name);
        return Found != nullptr ? Found->text() : QString("<missing>");
    }
    // Types Text into the box as a user would, replacing what it held.
    static void Type(const QWidget& Dialog, const QString& Name, const QString& Text) {
        QLineEdit* Found = Box(Dialog, Name);
        ASSERT_NE(Found, nullptr);
        // Emptying first matters for the tests that type an empty text: keyClicks then sends no
        // keys and the box stays empty.
        Found->clear();
        QTest::keyClicks(Found, Text);
    }
    static void Click(const QWidget& Dialog, const QString& Name) {
        auto* Button = Dialog.findChild<QPushButton*>(Name);
        ASSERT_NE(Button, nullptr) << Name.toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
    }
    static QString LabelText(const QWidget& Dialog, const QString& Name) {
        auto* Label = Dialog.findChild<QLabel*>(Name);
        return Label != nullptr ? Label->text() : QString("<missing>");
    }
    // The label whose buddy is Box: the text a person reads beside it.
    static QString LabelOf(const QWidget& Dialog, const QString& Box) {
        // A roughness box can be the buddy of two labels, its column heading and its own 'n'
        // label, so the three headings are skipped. With several matches left the last one wins;
        // with none the result is an empty string.
        QString Found;
        for (const QLabel* Label : Dialog.findChildren<QLabel*>()) {
            if (Label->buddy() != nullptr && Label->buddy()->objectName() == Box &&
                Label->text() != "&Left Overbank" && Label->text() != "&Main Channel" &&
                Label->text() != "&Right Overbank") {
                Found = Label->text();
            }
        }
        return Found;
    }
    // The project as it would be saved. Comparing two of these texts shows whether an action
    // changed anything that goes into the file.
    std::string ProjectText() const {
        std::ostringstream Out;
        WriteProjectFile(Out, W.Project);
        return Out.str();
    }
    void ExpectInputError(const std::string& Text) {
        // Exactly one message must have been collected since the fixture was built or the list was
        // cleared. The ASSERT also keeps the lines below from indexing an empty list.
        ASSERT_EQ(Ui.Messages.size(), 1u);
        EXPECT_EQ(Ui.Messages[0].Text, Text);
        EXPECT_EQ(Ui.Messages[0].Title, "Input Error");
        EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
        EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::Ok);
    }
};

// Pairs a box name with a text: what the box should show, what its label should read, or what to
// type into it, depending on the test.
struct BoxText {
    const char* Box;
    const char* Text;
};

TEST_F(Dialogs, RectChannelShowsTheLoadedProject) {
    Load("mill-race-floodplain.fvx");
    RectChannel Dialog(W, Ui);
    EXPECT_EQ(Dialog.objectName(), "RectChannel");
    EXPECT_EQ(Dialog.windowTitle(), "Edit Rectangular Channel Geometry");
    EXPECT_TRUE(Dialog.isModal());
    EXPECT_TRUE(Dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The hint combines the minimize and maximize bits, so this passes only when neither is set.
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Numbers are shown with a leading space and without a zero before the decimal point: 0.05
    // appears as " .05" and 15 as " 15".
    const BoxText Expected[] = {
        {"TLeftRough", " .05"}, {"TMainRough", " .03"}, {"TRightRough", " .045"},
        {"TLeftWidth", " 15"},  {"TMainWidth", " 8"},   {"TRightWidth", " 20"},
        {"TLeftElev", " 51.8"}, {"TMainElev", " 50"},   {"TRightElev", " 52"},
    };
    for (const BoxText& Row : Expected) {
        EXPECT_EQ(Text(Dialog, Row.Box), Row.Text) << Row.Box;
    }
    // The side slope boxes belong to the trapezoidal dialog; here the lookup must come back null.
    EXPECT_EQ(Dialog.findChild<QLineEdit*>("TLeftSideSlope"), nullptr);
    for (const char* Label : {"LLeftRough", "LMainRough", "LRightRough"}) {
        EXPECT_EQ(LabelText(Dialog, Label), "'n' = ") << Label;
    }
    EXPECT_EQ(LabelOf(Dialog, "TMainWidth"), "Width");
    EXPECT_EQ(LabelOf(Dialog, "TRightElev"), "Elev");
    EXPECT_EQ(Box(Dialog, "TLeftWidth")->accessibleName(), "Left Overbank Width");
    EXPECT_EQ(Box(Dialog, "TMainElev")->accessibleName(), "Main Channel Elev");
    EXPECT_EQ(Box(Dialog, "TRightRough")->accessibleName(), "Right Overbank 'n'");
    EXPECT_EQ(Dialog.findChild<QPushButton*>("OK")->text(), "OK");
    EXPECT_EQ(Dialog.findChild<QPushButton*>("Cancel")->text(), "Cancel");
}

// A dialog per single-channel shape: its caption, boxes and labels filled
// from the example project, and an OK that stores the shape.
TEST_F(Dialogs, SingleChannelDialogsShowAndStoreTheirShape) {
    const struct {
        ChannelShape Shape;
        const char* Example;
        const char* Name;
        const char* Caption;
        // Boxes lists the texts the boxes should show; Labels lists, under the same box names, the
        // label that has each box as its buddy.
        std::vector<BoxText> Boxes, Labels;
    } Cases[] = {
        {ChannelShape::Circular,
         "storm-sewer-pipe.fvx",
         "CircularChannel",
         "Edit Circular Channel Geometry",
         {{"TDiameter", " 1.2"}, {"TInvertElev", " 48.6"}, {"TMainRough", " .013"}},
         {{"TDiameter", "Diameter (m)"}, {"TInvertElev", "Invert Elev (m)"}}},
        {ChannelShape::Box,
         "box-culvert.fvx",
         "BoxChannel",
         "Edit Box Channel Geometry",
         {{"TBoxWidth", " 2"}, {"TBoxHeight", " 1.5"}, {"TInvertElev", " 31.2"}},
         {{"TBoxWidth", "Width (m)"}, {"TBoxHeight", "Height (m)"}}},
        {ChannelShape::Triangular,
         "roadside-ditch.fvx",
         "TriangularChannel",
         "Edit Triangular Channel Geometry",
         {{"TLeftSideSlope", " 2"}, {"TRightSideSlope", " 3"}, {"TMainRough", " .03"}},
         {{"TLeftSideSlope", "Left Sideslope"}, {"TRightSideSlope", "Right Sideslope"}}},
        {ChannelShape::Parabolic,
         "grassed-waterway.fvx",
         "ParabolicChannel",
         "Edit Parabolic Channel Geometry",
         {{"TTopWidth", " 6"}, {"TTopWidthDepth", " 1"}, {"TInvertElev", " 74"}},
         {{"TTopWidth", "Top Width (m)"}, {"TTopWidthDepth", "Depth at Top Width (m)"}}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Load(C.Example);
        // Taken before the shape is altered below, so it can serve as the reference after OK.
        const std::string Stored = ProjectText();
        SingleChannelDialog Dialog(C.Shape, W, Ui);
        EXPECT_EQ(Dialog.objectName(), C.Name);
        EXPECT_EQ(Dialog.windowTitle(), C.Caption);
        EXPECT_TRUE(Dialog.isModal());
        for (const BoxText& Row : C.Boxes) {
            EXPECT_EQ(Text(Dialog, Row.Box), Row.Text) << Row.Box;
        }
        for (const BoxText& Row : C.Labels) {
            EXPECT_EQ(LabelOf(Dialog, Row.Box), Row.Text) << Row.Box;
        }
        EXPECT_EQ(LabelText(Dialog, "LMainRough"), "'n' = ");
        // OK stores nothing new but the shape, which the loaded project already has.
        W.Project.Shape = ChannelShape::Rectangular;
        EXPECT_TRUE(Dialog.PressOk());
        // None of the cases is rectangular, so this holds only if OK wrote the dialog's own shape
        // back over the one set above.
        EXPECT_EQ(W.Project.Shape, C.Shape);
        // Also proves the round trip of the numbers: a text such as " 1.2", with its leading
        // space, must be read back as the value it was made from.
        EXPECT_EQ(ProjectText(), Stored);
        EXPECT_TRUE(Ui.Messages.empty());
        test::WritePicture(Dialog);
    }
}

// All or nothing: a bad or out-of-range entry shows its message, keeps the
// dialog open and stores nothing.
TEST_F(Dialogs, SingleChannelDialogRefusesWhatTheShapeCannotUse) {
    // The rows separate two kinds of refusal. Text that is not wholly a number, such as "1.2 m",
    // "n" or an empty box, is "not a number"; a number outside the range gets its own message. The
    // limits differ by field: a diameter of 0 is refused as not greater than zero, while a side
    // slope is refused for being negative.
    const struct {
        ChannelShape Shape;
        const char* Example;
        const char* Box;
        const char* Typed;
        const char* Message;
    } Cases[] = {
        {ChannelShape::Circular, "storm-sewer-pipe.fvx", "TDiameter", "0",
         "Entry for Diameter must be greater than zero"},
        {ChannelShape::Circular, "storm-sewer-pipe.fvx", "TDiameter", "1.2 m",
         "Entry for Diameter is not a number"},
        {ChannelShape::Box, "box-culvert.fvx", "TBoxHeight", "-1",
         "Entry for Height must be greater than zero"},
        {ChannelShape::Triangular, "roadside-ditch.fvx", "TRightSideSlope", "-2",
         "Entry for Right Sideslope must not be negative"},
        {ChannelShape::Parabolic, "grassed-waterway.fvx", "TInvertElev", "",
         "Entry for Invert Elevation is not a number"},
        {ChannelShape::Parabolic, "grassed-waterway.fvx", "TMainRough", "n",
         "Entry for Main Channel Roughness is not a number"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        Load(C.Example);
        // ExpectInputError wants a single message, so the one from the previous row has to go.
        Ui.Messages.clear();
        const std::string Stored = ProjectText();
        SingleChannelDialog Dialog(C.Shape, W, Ui);
        // A valid edit made alongside the bad one. If OK stored box by box until it met the bad
        // entry, this 10 could reach the project and the saved text would differ. In the row that
        // empties TInvertElev the next call replaces it.
        Type(Dialog, "TInvertElev", "10");
        Type(Dialog, C.Box, C.Typed);
        EXPECT_FALSE(Dialog.PressOk());
        ExpectInputError(C.Message);
        EXPECT_EQ(ProjectText(), Stored);
        EXPECT_EQ(Text(Dialog, C.Box), C.Typed);
    }
}

TEST_F(Dialogs, TrapChannelShowsTheLoadedProjectWithItsSlopes) {
    Load("spillway-chute.fvx");
    TrapChannel Dialog(W, Ui);
    EXPECT_EQ(Dialog.objectName(), "TrapChannel");
    EXPECT_EQ(Dialog.windowTitle(), "Edit Trapezoidal Channel Geometry");
    const BoxText Expected[] = {
        {"TLeftRough", " .016"},    {"TMainRough", " .014"},     {"TRightRough", " .016"},
        {"TLeftWidth", " 4"},       {"TMainWidth", " 6"},        {"TRightWidth", " 4"},
        {"TLeftElev", " 122.5"},    {"TMainElev", " 120"},       {"TRightElev", " 122.5"},
        {"TLeftSideSlope", " 1.5"}, {"TRightSideSlope", " 1.5"},
    };
    for (const BoxText& Row : Expected) {
        EXPECT_EQ(Text(Dialog, Row.Box), Row.Text) << Row.Box;
    }
    // The accessible name spells out the side, so a screen reader can tell this box from the one
    // for the right slope.
    EXPECT_EQ(Box(Dialog, "TLeftSideSlope")->accessibleName(), "Left Sideslope");
}

TEST_F(Dialogs, GeometryDialogsLabelTheRoughnessByItsType) {
    const struct {
        RoughnessType Type;
        const char* Label;
        const char* Accessible;
    } Cases[] = {{RoughnessType::Manning, "'n' = ", "Main Channel 'n'"},
                 {RoughnessType::Darcy, "'f' = ", "Main Channel 'f'"},
                 {RoughnessType::Height, "'k' = ", "Main Channel 'k'"}};
    for (const auto& Case : Cases) {
        // Set directly, without loading an example, and before the dialogs are built, so the
        // labels checked below depend on the roughness type alone.
        W.Project.RoughType = Case.Type;
        RectChannel Rect(W, Ui);
        TrapChannel Trap(W, Ui);
        // The casts give both pointers one type; without them the braced list would hold two
        // different pointer types and the loop would not compile.
        for (const QDialog* Dialog : {static_cast<QDialog*>(&Rect), static_cast<QDialog*>(&Trap)}) {
            for (const char* Label : {"LLeftRough", "LMainRough", "LRightRough"}) {
                EXPECT_EQ(LabelText(*Dialog, Label), Case.Label)
                    << Dialog->objectName().toStdString() << " " << Label;
            }
            EXPECT_EQ(Box(*Dialog, "TMainRough")->accessibleName(), Case.Accessible);
        }
    }
}

TEST_F(Dialogs, TheColumnHeadingsAndTabOrderLeadThroughTheBoxes) {
    TrapChannel Dialog(W, Ui);
    // The ampersand makes a shortcut that moves the focus to the label's buddy, so each heading
    // must lead to the top box of its column, the roughness.
    const struct {
        const char* Heading;
        const char* Box;
    } Headings[] = {{"&Left Overbank", "TLeftRough"},
                    {"&Main Channel", "TMainRough"},
                    {"&Right Overbank", "TRightRough"}};
    for (const auto& Row : Headings) {
        const QLabel* Found = nullptr;
        for (const QLabel* Label : Dialog.findChildren<QLabel*>()) {
            if (Label->text() == Row.Heading) {
                Found = Label;
            }
        }
        ASSERT_NE(Found, nullptr) << Row.Heading;
        ASSERT_NE(Found->buddy(), nullptr);
        EXPECT_EQ(Found->buddy()->objectName(), Row.Box);
    }
    // The side slopes come first, then the rows from top to bottom, each read from left to right,
    // and the buttons last: 13 stops in all.
    const char* const Order[] = {"TLeftSideSlope", "TRightSideSlope", "TLeftRough", "TMainRough",
                                 "TRightRough",    "TLeftWidth",      "TMainWidth", "TRightWidth",
                                 "TLeftElev",      "TMainElev",       "TRightElev", "OK",
                                 "Cancel"};
    // The widgets the Tab key stops at, in the focus chain's order.
    QStringList Stops;
    const QWidget* At = Dialog.findChild<QWidget*>(Order[0]);
    do {
        // The focus chain also links widgets that Tab passes over, such as labels, so only those
        // whose policy includes Tab are recorded. The chain is a ring, which is why the loop ends
        // on coming back to its start. The limit of 20 stops, above the 13 expected, ends the walk
        // if the start does not come round again.
        if ((At->focusPolicy() & Qt::TabFocus) != 0) {
            Stops << At->objectName();
        }
        At = At->nextInFocusChain();
    } while (At != Dialog.findChild<QWidget*>(Order[0]) && Stops.size() < 20);
    QStringList Expected;
    for (const char* Name : Order) {
        Expected << Name;
    }
    EXPECT_EQ(Stops, Expected);
}

TEST_F(Dialogs, GeometryOkStoresTheTypedValues) {
    Load("mill-race-floodplain.fvx");
    RectChannel Rect(W, Ui);
    Type(Rect, "TMainWidth", "9.5");
    Type(Rect, "TRightRough", "0.05");
    Click(Rect, "OK");
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(Rect.result(), QDialog::Accepted);
    EXPECT_EQ(W.Project.MainWidth, 9.5);
    EXPECT_EQ(W.Project.RightRough, 0.05);
    // This box was not edited, so its stored value has to survive being shown as " 51.8" and read
    // back.
    EXPECT_EQ(W.Project.LeftElev, 51.8);
    EXPECT_EQ(W.App.RectGeometryEntered, 1);
    EXPECT_EQ(W.App.TrapGeometryEntered, 0);

    Load("spillway-chute.fvx");
    // The rectangular OK above set this flag to 1. Clearing it lets the last check show that the
    // trapezoidal OK raises only its own flag.
    W.App.RectGeometryEntered = 0;
    TrapChannel Trap(W, Ui);
    Type(Trap, "TRightSideSlope", "2.25");
    // QDialog passes Return on to its default button only while that button is visible, so the
    // dialog has to be shown first. The mouse clicks elsewhere do not need this.
    Trap.show();
    QTest::keyClick(Box(Trap, "TRightSideSlope"), Qt::Key_Return); // OK is the default button
    EXPECT_EQ(Trap.result(), QDialog::Accepted);
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(W.Project.RightSideSlope, 2.25);
    EXPECT_EQ(W.Project.Shape, ChannelShape::Trapezoidal);
    EXPECT_EQ(W.App.TrapGeometryEntered, 1);
    EXPECT_EQ(W.App.RectGeometryEntered, 0);
}

TEST_F(Dialogs, ANewProjectsRectangularDialogIsEmptyAndAsksForTheMainWidth) {
    ResetProject(W.Project, W.App);
    RectChannel Dialog(W, Ui);
    for (const char* Name : {"TLeftRough", "TMainRough", "TRightRough", "TLeftWidth", "TMainWidth",
                             "TRightWidth", "TLeftElev", "TMainElev", "TRightElev"}) {
        EXPECT_EQ(Text(Dialog, Name), "") << Name;
    }
    EXPECT_EQ(LabelText(Dialog, "LMainRough"), "'n' = ");
    // Nothing has been typed. An empty left width just means there is no left overbank, so the
    // first entry complained about is the main width.
    Click(Dialog, "OK");
    ExpectInputError(Msg::BadMainWidth);
    // A dialog's result starts out equal to Rejected, so a dialog that stays open is recognised by
    // not being Accepted.
    EXPECT_NE(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(W.App.RectGeometryEntered, 0);
}

TEST_F(Dialogs, AnEmptyWidthClearsTheRectangularOverbankButOnlyTheTrapezoidalWidth) {
    // The last two columns are what the project should hold after OK with an empty left width. The
    // rectangular dialog sets elevation and roughness to 0 along with the width; the trapezoidal
    // one keeps the loaded 122.5 and 0.016.
    const struct {
        const char* Example;
        bool Trapezoid;
        double LeftElev, LeftRough;
    } Cases[] = {{"mill-race-floodplain.fvx", false, 0, 0},
                 {"spillway-chute.fvx", true, 122.5, 0.016}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Example);
        Load(Case.Example);
        std::unique_ptr<GeometryDialog> Dialog;
        if (Case.Trapezoid) {
            Dialog = std::make_unique<TrapChannel>(W, Ui);
        } else {
            Dialog = std::make_unique<RectChannel>(W, Ui);
        }
        Type(*Dialog, "TLeftWidth", "");
        // With the width empty these two boxes must not be read at all, otherwise the garbage
        // would make OK fail.
        Type(*Dialog, "TLeftElev", "garbage");
        Type(*Dialog, "TLeftRough", "garbage");
        ASSERT_TRUE(Dialog->PressOk());
        EXPECT_EQ(W.Project.LeftWidth, 0);
        EXPECT_EQ(W.Project.LeftElev, Case.LeftElev);
        EXPECT_EQ(W.Project.LeftRough, Case.LeftRough);
    }
    Load("mill-race-floodplain.fvx");
    RectChannel Emptied(W, Ui);
    Type(Emptied, "TLeftWidth", "");
    ASSERT_TRUE(Emptied.PressOk());
    RectChannel Cleared(W, Ui);
    // The joined text is empty only if all three boxes are, which shows that the zeros stored by
    // the previous OK come back as empty boxes.
    EXPECT_EQ(
        Text(Cleared, "TLeftWidth") + Text(Cleared, "TLeftElev") + Text(Cleared, "TLeftRough"), "");

    // A single space is not an empty box: it goes on to be read as a number and is refused, where
    // the empty text was accepted.
    Type(Cleared, "TLeftWidth", " ");
    EXPECT_FALSE(Cleared.PressOk());
    ExpectInputError(Msg::BadLeftWidth);
}

// A failed OK shows its message, keeps the dialog open with the texts as
// typed, and the Cancel that follows leaves the project as it was.
TEST_F(Dialogs, AFailedOkThenCancelLeavesTheProjectUnchanged) {
    // Each row changes two boxes to usable values and spoils a third, so a dialog that stored
    // entries before checking them all would leave traces in the project. The boundary message
    // counts rows from 1, so box TB_3 is reported as number 4.
    const struct {
        const char* Name;
        const char* Example;
        // Builds the dialog on demand, because it must be made after the row's example has been
        // loaded.
        std::function<std::unique_ptr<QDialog>(Workspace&, UiServices&)> Make;
        BoxText Typed[3];
        const char* Message;
    } Cases[] = {
        {"rectangular",
         "mill-race-floodplain.fvx",
         [](Workspace& W, UiServices& Ui) { return std::make_unique<RectChannel>(W, Ui); },
         {{"TLeftWidth", "7"}, {"TMainWidth", "11"}, {"TMainRough", "0.03 n"}},
         Msg::BadMainOverbankRough},
        {"trapezoidal",
         "spillway-chute.fvx",
         [](Workspace& W, UiServices& Ui) { return std::make_unique<TrapChannel>(W, Ui); },
         {{"TMainWidth", "11"}, {"TLeftSideSlope", "3"}, {"TRightSideSlope", ""}},
         Msg::BadRightSideSlope},
        {"boundary",
         "mill-race-floodplain.fvx",
         [](Workspace& W, UiServices& Ui) { return std::make_unique<GVFData>(W, Ui); },
         {{"TQ_0", "25"}, {"TQ_3", "120"}, {"TB_3", "x"}},
         "Entry for TW Elevation #  4 is not a number"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Load(Case.Example);
        Ui.Messages.clear();
        // A full copy taken before the dialog exists. The field comparison and the saved text are
        // both checked at the end: the first covers fields the file may leave out, the second what
        // a save would write.
        const ProjectData Before = W.Project;
        const std::string BeforeText = ProjectText();
        auto Dialog = Case.Make(W, Ui);
        for (const BoxText& Row : Case.Typed) {
            Type(*Dialog, Row.Box, Row.Text);
        }
        // The boundary dialog names its buttons BOK and BCancel, the geometry dialogs OK and
        // Cancel; the lookup picks whichever exists.
        Click(*Dialog, Dialog->findChild<QPushButton*>("BOK") != nullptr ? "BOK" : "OK");
        ExpectInputError(Case.Message);
        EXPECT_NE(Dialog->result(), QDialog::Accepted);
        for (const BoxText& Row : Case.Typed) {
            EXPECT_EQ(Text(*Dialog, Row.Box), Row.Text) << Row.Box;
        }
        Click(*Dialog,
              Dialog->findChild<QPushButton*>("BCancel") != nullptr ? "BCancel" : "Cancel");
        EXPECT_EQ(Dialog->result(), QDialog::Rejected);
        ExpectSameProject(W.Project, Before);
        EXPECT_EQ(ProjectText(), BeforeText);
        // No OK succeeds in this test, so neither geometry flag may be raised.
        EXPECT_EQ(W.App.RectGeometryEntered, 0);
        EXPECT_EQ(W.App.TrapGeometryEntered, 0);
    }
}

TEST_F(Dialogs, GVFDataShowsTheLoadedFlows) {
    Load("mill-race-floodplain.fvx");
    GVFData Dialog(W, Ui);
    EXPECT_EQ(Dialog.objectName(), "GVFData");
    EXPECT_EQ(Dialog.windowTitle(), "Boundary Condition Data");
    // Unlike the geometry dialogs this one has no close button, which leaves its own buttons for
    // ending it.
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The two columns use different formats: discharges have the leading space, as in " 20", and
    // tailwaters have three decimals and no space, as in "52.400". The example has three flows, so
    // the last two rows stay empty.
    const BoxText Expected[] = {{"TQ_0", " 20"},    {"TB_0", "52.400"}, {"TQ_1", " 45"},
                                {"TB_1", "52.940"}, {"TQ_2", " 90"},    {"TB_2", "51.300"},
                                {"TQ_3", ""},       {"TB_3", ""},       {"TQ_4", ""},
                                {"TB_4", ""}};
    for (const BoxText& Row : Expected) {
        EXPECT_EQ(Text(Dialog, Row.Box), Row.Text) << Row.Box;
    }
    QStringList Labels;
    for (const QLabel* Label : Dialog.findChildren<QLabel*>()) {
        Labels << Label->text();
    }
    for (const char* Wanted :
         {"Discharge (cms)", "TW Elevation (m)", "&1", "&2", "&3", "&4", "&5"}) {
        EXPECT_TRUE(Labels.contains(Wanted)) << Wanted;
    }
    // Box names count from 0 and the visible row numbers from 1.
    EXPECT_EQ(LabelOf(Dialog, "TQ_4"), "&5");
    EXPECT_EQ(Box(Dialog, "TB_2")->accessibleName(), "TW Elevation (m) 3");
    EXPECT_EQ(Dialog.findChild<QPushButton*>("BOK")->text(), "&OK");
    EXPECT_EQ(Dialog.findChild<QPushButton*>("BCancel")->text(), "C&ancel");
}

TEST_F(Dialogs, GVFDataOkCountsTheFilledRows) {
    // Counting stops at the first row with an empty discharge. Emptying the second row gives 1
    // although the third still holds 90. In the next case the fifth row has a tailwater of 9 but
    // no discharge, so the count is 4. With the first row empty the count is 0 whatever follows.
    const struct {
        const char* Name;
        BoxText Typed[4];
        int FlowCount;
    } Cases[] = {
        {"box 2 emptied", {{"TQ_1", ""}, {"TB_1", ""}, {"TQ_2", "90"}, {"TB_2", "51.3"}}, 1},
        {"a fourth row", {{"TQ_3", "120"}, {"TB_3", "53.1"}, {"TQ_4", ""}, {"TB_4", "9"}}, 4},
        {"first row emptied", {{"TQ_0", ""}, {"TB_0", ""}, {"TQ_1", "45"}, {"TB_1", "1"}}, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Reloaded on each pass, since the OK of the previous case has changed the flows.
        Load("mill-race-floodplain.fvx");
        GVFData Dialog(W, Ui);
        for (const BoxText& Row : Case.Typed) {
            Type(Dialog, Row.Box, Row.Text);
        }
        Click(Dialog, "BOK");
        EXPECT_TRUE(Ui.Messages.empty());
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        EXPECT_EQ(W.Project.FlowCount, Case.FlowCount);
    }
    // These checks see the project as the last case left it. With no flows counted, the loaded
    // discharges 20 and 45 must be gone, including the second one, whose box still read 45 when OK
    // was pressed. The arrays are indexed from 1.
    EXPECT_EQ(W.Project.Discharge[1], 0);
    EXPECT_EQ(W.Project.Discharge[2], 0);
    // The tailwaters beyond the flows read keep their values.
    EXPECT_EQ(W.Project.TailwaterElev[1], 52.4);
}

TEST_F(Dialogs, GVFDataZeroAndFiveGiveTwoFlowsThenNoneOnTheNextOk) {
    ResetProject(W.Project, W.App);
    {
        // The inner block destroys this dialog before the second one is built, so the second can
        // only take its texts from the project.
        GVFData Dialog(W, Ui);
        Type(Dialog, "TQ_0", "0");
        Type(Dialog, "TB_0", "100");
        Type(Dialog, "TQ_1", "5");
        Type(Dialog, "TB_1", "101");
        ASSERT_TRUE(Dialog.PressOk());
        // The typed "0" is not an empty text, so the first row counts as a flow and the second
        // follows it.
        EXPECT_EQ(W.Project.FlowCount, 2);
    }
    GVFData Reopened(W, Ui);
    // A stored discharge of zero is shown as an empty box, and its tailwater box is left empty
    // with it. The first row now looks unfilled, so the next OK stops counting there and finds no
    // flows, even though the second row still shows 5.
    EXPECT_EQ(Text(Reopened, "TQ_0"), "");
    EXPECT_EQ(Text(Reopened, "TB_0"), "");
    EXPECT_EQ(Text(Reopened, "TQ_1"), " 5");
    EXPECT_EQ(Text(Reopened, "TB_1"), "101.000");
    ASSERT_TRUE(Reopened.PressOk());
    EXPECT_EQ(W.Project.FlowCount, 0);
}

TEST_F(Dialogs, RoughDataSelectsTheTypeAndOkStoresTheChoice) {
    Load("natural-river-reach.fvx");
    W.Project.RoughType = RoughnessType::Height;
    // The choice must still be shown and stored while an input error is standing.
    W.App.InputError = 1; // after a failed Calculate Results
    RoughData Dialog(W);
    EXPECT_EQ(Dialog.objectName(), "RoughData");
    EXPECT_EQ(Dialog.windowTitle(), "Roughness Options");
    auto* Frame = Dialog.findChild<QGroupBox*>();
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->title(), "Roughness Type");
    const char* const Captions[] = {"Manning coefficient 'n'", "Darcy friction factor 'f'",
                                    "Roughness height 'k'"};
    QRadioButton* Options[3];
    for (int I = 0; I < 3; ++I) {
        Options[I] = Dialog.findChild<QRadioButton*>(QString("RoughOpt_%1").arg(I));
        ASSERT_NE(Options[I], nullptr) << I;
        EXPECT_EQ(Options[I]->text(), Captions[I]);
        // Only the third option may be checked, matching the Height type set above; this also
        // rules out two options being on at once.
        EXPECT_EQ(Options[I]->isChecked(), I == 2) << I;
    }
    EXPECT_EQ(Dialog.findChild<QPushButton*>("BOK")->text(), "&OK");
    EXPECT_EQ(Dialog.findChild<QPushButton*>("BCancel")->text(), "C&ancel");

    QTest::mouseClick(Options[1], Qt::LeftButton);
    EXPECT_EQ(W.Project.RoughType, RoughnessType::Height); // nothing stored before OK
    Click(Dialog, "BOK");
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(W.Project.RoughType, RoughnessType::Darcy);

    // Built after the OK above, so it must start on the Darcy option just stored. Choosing Manning
    // and then cancelling has to leave Darcy in place.
    RoughData Cancelled(W);
    EXPECT_TRUE(Cancelled.findChild<QRadioButton*>("RoughOpt_1")->isChecked());
    Cancelled.findChild<QRadioButton*>("RoughOpt_0")->click();
    Click(Cancelled, "BCancel");
    EXPECT_EQ(W.Project.RoughType, RoughnessType::Darcy);
}

TEST_F(Dialogs, NoGeometryDialogOpensForAUserDefinedShape) {
    Load("natural-river-reach.fvx");
    const ProjectData Before = W.Project;
    // The false return reports that no dialog was opened for this shape, and the comparison below
    // confirms that the attempt altered nothing.
    EXPECT_FALSE(OpenGeometryDialog(W, Ui, nullptr));
    ExpectSameProject(W.Project, Before);
}

// Each dialog filled from an example, for a person to look at; run at
// 100 % and at 200 %.
using DialogPictures = Dialogs;

// GoogleTest names the suite after the alias, so the pictures can be selected or left out with a
// filter of their own while using the same fixture.
TEST_F(DialogPictures, WritesEachDialogToAPicture) {
    Load("spillway-chute.fvx");
    TrapChannel Trap(W, Ui);
    // Trap took its texts from the spillway project when it was built, so replacing the project
    // now does not disturb it. The three dialogs that follow show this second example.
    Load("mill-race-floodplain.fvx");
    RectChannel Rect(W, Ui);
    GVFData Boundary(W, Ui);
    RoughData Rough(W);
    for (QDialog* Dialog : {static_cast<QDialog*>(&Rect), static_cast<QDialog*>(&Trap),
                            static_cast<QDialog*>(&Boundary), static_cast<QDialog*>(&Rough)}) {
        test::WritePicture(*Dialog);
        // Hidden again so that it does not stay on screen while the next dialog is pictured.
        Dialog->hide();
    }
}

} // namespace
} // namespace fluvix
