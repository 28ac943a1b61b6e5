/*
 * Drives the project form through simulated key presses and clicks, then checks the workspace, the
 * messages and the windows opened. Each test fills the workspace before Open, because the form
 * takes its first display from it. A clicked shape is stored at once, while typed numbers wait in
 * their boxes until they are read. Table-driven tests build a new fixture for each row, so no row
 * inherits state from the one before. Tests that depend on focus or visibility also have to show
 * the form.
 */
#include "ProjectFormFixture.h"

#include <QComboBox>
#include <QLabel>

#include "model/Messages.h"
#include "model/ProjectFormFields.h"
#include "projectfile/ProjectFileReader.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

// Empties the box from code, then sends one key event per character, so that Qt reports the text
// as edited by the user. With an empty Text only the clearing happens, which is how a row leaves a
// box blank.
void Type(QLineEdit* Box, const char* Text) {
    Box->clear();
    QTest::keyClicks(Box, QString::fromUtf8(Text));
}

// Key_End comes first so that Backspace removes the last character wherever the cursor was: "3.50"
// becomes "3.5".
void DeleteLastCharacter(QLineEdit* Box) {
    QTest::keyClick(Box, Qt::Key_End);
    QTest::keyClick(Box, Qt::Key_Backspace);
}

// The next widget in the focus chain that can take the focus. (Of an option
// group, Tab itself stops only at the checked option.)
QWidget* NextTabStop(QWidget* Widget) {
    QWidget* Next = Widget->nextInFocusChain();
    // The focus chain is a ring, so the second condition ends the search once it is back at
    // Widget. Labels and frames that take no focus are passed over.
    while (Next->focusPolicy() == Qt::NoFocus && Next != Widget) {
        Next = Next->nextInFocusChain();
    }
    return Next;
}

TEST(ProjectForm, FirstStartReportsTheMissingMaximumDepth) {
    ProjectFormFixture F;
    F.Open();
    for (const char* Name : {"TProjectDescription", "TMaxDepth", "TDepthInc"}) {
        // Compared with the slope below, these boxes start blank instead of showing a formatted
        // zero.
        EXPECT_EQ(F.Box(Name)->text(), "") << Name;
    }
    // A slope of 0 is shown, so that Calculate Results can say it must be greater.
    EXPECT_EQ(F.Box("TCSlope")->text(), "0.000000");
    EXPECT_TRUE(F.ShapeOption(0)->isChecked());

    // Both the depth and the increment box are blank, but reading stops at the first failure, so
    // only the depth is reported. The slope of 0 is no obstacle, as it reads as a number.
    ReadProjectForm(F.W.Form, F.W.Project, F.W.App);
    EXPECT_EQ(F.W.App.InputError, 1);
    EXPECT_EQ(F.W.App.ErrorMessage, Msg::BadMaxDepth);
}

// What the user types into the four boxes reaches ProjectData only through
// ReadProjectForm, which stores field by field up to the first failure.
TEST(ProjectForm, ReadingStoresTheBoxesUpToTheFirstFailure) {
    struct Row {
        const char* Case;
        const char* MaxDepth;
        const char* DepthInc;
        const char* Slope;
        const char* Message; // empty when the reading passes
        // A stored value of -1 means the reading never got as far as that field. The columns
        // follow the reading order of depth, increment, slope: "0.1 m" fails at the increment, so
        // 2.5 is stored and the other two stay -1.
        double StoredMaxDepth, StoredDepthInc, StoredSlope;
    };
    // Blanks around a number are accepted, but a unit after it is not. A slope of "0" passes here
    // while an empty slope box fails, since reading asks only for a number.
    const Row Rows[] = {
        {"empty slope", "2.5", "0.1", "", Msg::BadSlope, 2.5, 0.1, -1},
        {"increment with a unit", "2.5", "0.1 m", "0.001", Msg::BadDepthInc, 2.5, -1, -1},
        {"letters for the depth", "abc", "0.1", "0.001", Msg::BadMaxDepth, -1, -1, -1},
        {"blanks around numbers", " 3 ", "0.25 ", " 0.002", "", 3, 0.25, 0.002},
        {"slope typed as 0", "1", "0.1", "0", "", 1, 0.1, 0},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Case);
        ProjectFormFixture F;
        // Values the failing steps must leave alone.
        F.W.Project.MaxDepth = F.W.Project.DepthInc = F.W.Project.ChannelSlope = -1;
        F.Open();
        Type(F.Box("TProjectDescription"), "Mill race");
        F.ShapeOption(1)->click();
        Type(F.Box("TMaxDepth"), R.MaxDepth);
        Type(F.Box("TDepthInc"), R.DepthInc);
        Type(F.Box("TCSlope"), R.Slope);

        ReadProjectForm(F.W.Form, F.W.Project, F.W.App);
        EXPECT_EQ(F.W.App.ErrorMessage, R.Message);
        // An empty expected message stands for success, so the same column decides both the text
        // and the error flag.
        EXPECT_EQ(F.W.App.InputError, R.Message[0] == '\0' ? 0 : 1);
        // Expected in every row, even where the depth already fails, so the description has to be
        // read before the numbers.
        EXPECT_EQ(F.W.Project.Description, "Mill race");
        // Already stored by the click on option 1, so no failure among the boxes can hold it back.
        EXPECT_EQ(F.W.Project.Shape, ChannelShape::Trapezoidal);
        EXPECT_EQ(F.W.Project.ShapeName, "Trapezoidal");
        EXPECT_DOUBLE_EQ(F.W.Project.MaxDepth, R.StoredMaxDepth);
        EXPECT_DOUBLE_EQ(F.W.Project.DepthInc, R.StoredDepthInc);
        EXPECT_DOUBLE_EQ(F.W.Project.ChannelSlope, R.StoredSlope);
    }
}

TEST(ProjectForm, ShowsALoadedProject) {
    struct Row {
        const char* File;
        const char* Description;
        // Number of the one option that must be checked. It matches the suffix in the control
        // name, so 6 is ChannelShape_6.
        int Option;
        const char* Slope;
        const char* MaxDepth;
        const char* DepthInc;
    };
    // The slope is shown with six decimals and the depths with two, so the expected texts carry
    // trailing zeros, such as "0.000600" and "3.50".
    const Row Rows[] = {
        {"mill-race-floodplain.fvx", "Mill race below Hartley bridge, floodplain section", 0,
         "0.000600", "3.50", "0.10"},
        {"spillway-chute.fvx", "Spillway chute with berms, concrete lined", 1, "0.008000", "4.00",
         "0.10"},
        {"natural-river-reach.fvx", "Ouse tributary at the gauging weir, surveyed section 14", 2,
         "0.001200", "5.00", "0.10"},
        {"storm-sewer-pipe.fvx", "Storm sewer under Station Road, 1200 mm concrete pipe", 3,
         "0.002000", "1.10", "0.05"},
        {"grassed-waterway.fvx", "Grassed waterway down the field margin", 6, "0.004000", "1.20",
         "0.05"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.File);
        ProjectFormFixture F;
        // The file must be read before Open, because the boxes are compared without any further
        // refresh of the form.
        ReadProjectFile(std::string(FLUVIX_EXAMPLES) + "/" + R.File, F.W.Project, F.W.App);
        // Ends the whole test, not just this row, because comparing boxes after a failed load
        // would only add misleading failures.
        ASSERT_EQ(F.W.App.InputError, 0);
        F.Open();
        EXPECT_EQ(F.Box("TProjectDescription")->text().toStdString(), R.Description);
        EXPECT_EQ(F.Box("TCSlope")->text().toStdString(), R.Slope);
        EXPECT_EQ(F.Box("TMaxDepth")->text().toStdString(), R.MaxDepth);
        EXPECT_EQ(F.Box("TDepthInc")->text().toStdString(), R.DepthInc);
        // Walks through all options, so a second checked option fails as surely as a missing one.
        for (int Option = 0; Option < ShapeCount; ++Option) {
            EXPECT_EQ(F.ShapeOption(Option)->isChecked(), Option == R.Option) << Option;
        }
    }
}

TEST(ProjectForm, AShapeOptionStoresTheShapeAtOnce) {
    ProjectFormFixture F;
    F.Open();
    // Indexed by option number, so the test does not depend on the numeric values of the enum.
    const ChannelShape Expected[] = {ChannelShape::Rectangular, ChannelShape::Trapezoidal,
                                     ChannelShape::UserDefined, ChannelShape::Circular,
                                     ChannelShape::Box,         ChannelShape::Triangular,
                                     ChannelShape::Parabolic};
    // Starts at 2 because option 0 is already checked in a new form, and a click on it would prove
    // nothing. Returning to 0 later, twice, shows that the first option is stored like the others.
    for (int Option : {2, 1, 0, 2, 3, 4, 5, 6, 0}) {
        F.ShapeOption(Option)->click();
        // Checked straight after the click with no ReadProjectForm in between, which is what
        // storing at once means.
        EXPECT_EQ(F.W.Project.Shape, Expected[Option]) << Option;
        EXPECT_EQ(F.W.Form.ChannelShapeOption, Option);
    }
    // The accelerators of "&Trapezoidal" and "&User Defined" press their
    // option (the press ends in a click). "Rectan&gular" shares its letter
    // with "&GVF Boundary Conditions", so Alt+G moves the focus between them.
    F.Form->show();
    // Qt delivers window shortcuts and reports a focus widget only for the active window, so
    // showing the form is not enough.
    QApplication::setActiveWindow(F.Form.get());
    for (const auto& [Key, Option] : {std::pair{'t', 1}, std::pair{'u', 2}, std::pair{'i', 3},
                                      std::pair{'b', 4}, std::pair{'a', 5}, std::pair{'p', 6}}) {
        QTest::keyClick(F.Form.get(), Key, Qt::AltModifier);
        // Qt finishes an accelerator's press with a click after a short delay. The loop does not
        // wait for it, so it checks the pressed state and then releases the button by hand before
        // the next key.
        EXPECT_TRUE(F.ShapeOption(Option)->isDown()) << Option;
        F.ShapeOption(Option)->setDown(false);
    }
    QStringList Focused;
    // Two presses are needed to visit both controls that share the letter.
    for (int Press = 0; Press < 2; ++Press) {
        QTest::keyClick(F.Form.get(), 'g', Qt::AltModifier);
        Focused << QApplication::focusWidget()->objectName();
    }
    // Which of the two controls gets the focus first does not matter, so the names are sorted
    // before the comparison.
    Focused.sort();
    EXPECT_EQ(Focused, (QStringList{"BBoundaryConditions", "ChannelShape_0"}));
}

TEST(ProjectForm, TabLandsOnTheSelectedShapeAndArrowsSelectAsTheyMove) {
    ProjectFormFixture F;
    F.Open();
    // Selects an option other than the first, so that landing on the checked option differs from
    // landing on the first one in the group.
    F.ShapeOption(1)->click();
    F.Form->show();
    QApplication::setActiveWindow(F.Form.get());
    auto Focused = [] {
        // With no focus widget this gives an empty name, so the comparison fails with a readable
        // message instead of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                           : std::string();
    };
    auto Press = [](Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        // Sends the key to whatever holds the focus now, so each step goes on from where the last
        // one ended and their order matters.
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    };
    F.Box("TCSlope")->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "ChannelShape_1");
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), "ChannelShape_2");
    // The arrow key alone has changed the stored option; no Space or click was needed.
    EXPECT_EQ(F.W.Form.ChannelShapeOption, 2);
    // Two steps up from option 2 pass option 1 and end at option 0.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), "ChannelShape_0");
    EXPECT_EQ(F.W.Project.Shape, ChannelShape::Rectangular);
    // One Tab leaves the whole group: from option 0 it goes to the button after it, not to option
    // 1.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "BEditGeometry");
    // Shift+Tab reaches Qt widgets as Key_Backtab. Going back enters the group at its checked
    // option, and the next press leaves it for the slope box.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "ChannelShape_0");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "TCSlope");
}

TEST(ProjectForm, EditGeometryOpensTheDialogOfTheSelectedShape) {
    ProjectFormFixture F;
    F.Open();
    // The shapes are visited in the order 1, 2, 0, 3. Only option 2 leads to the user geometry
    // dialog; the other three share the ordinary one. Both dialogs answer false by default, so
    // they leave the clicked shape alone.
    F.ShapeOption(1)->click();
    F.Button("BEditGeometry")->click();
    F.ShapeOption(2)->click();
    F.Button("BEditGeometry")->click();
    F.ShapeOption(0)->click();
    F.Button("BEditGeometry")->click();
    F.ShapeOption(3)->click();
    F.Button("BEditGeometry")->click();
    F.Button("BRoughOpt")->click();
    F.Button("BBoundaryConditions")->click();
    EXPECT_EQ(F.Opened, (std::vector<std::string>{"Geometry", "UserGeometry", "Geometry",
                                                  "Geometry", "Roughness", "Boundaries"}));
}

TEST(ProjectForm, ChannelPropertiesTableBuildsUnderTheBusyPointer) {
    struct Row {
        const char* Case;
        const char* MaxDepth;
        bool Opens;
    };
    const Row Rows[] = {{"depth table built", "2", true},
                        {"maximum depth not a number", "2 m", false}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Case);
        ProjectFormFixture F;
        F.W.Project.MainWidth = 4;
        F.Open();
        Type(F.Box("TMaxDepth"), R.MaxDepth);
        Type(F.Box("TDepthInc"), "0.5");
        F.Button("BChannelProperties")->click();
        // Two calls that end with Busy false: the pointer is set and then restored, on the failing
        // row as well.
        EXPECT_EQ(F.Ui.BusyCalls, 2);
        EXPECT_FALSE(F.Ui.Busy);
        // A bad depth is recorded in this flag and keeps the window closed. No message is shown
        // for it, as the last check confirms.
        EXPECT_EQ(F.W.Rating.DepthTableError, R.Opens ? 0 : 1);
        EXPECT_EQ(F.Opened.size(), R.Opens ? 1U : 0U);
        if (R.Opens) {
            // A depth of 2 in steps of 0.5 makes 4 steps, hence 5 rows with both ends counted.
            EXPECT_EQ(F.W.Rating.RowCount, 5);
        }
        EXPECT_TRUE(F.Ui.Messages.empty());
    }
}

TEST(ProjectForm, SectionPlotOpensOnlyForAReadyGeometry) {
    ProjectFormFixture F;
    // Starts from another source, so the check after the click can tell that the button itself set
    // it to Project, even though no plot opened.
    F.W.App.XSPlotSource = SectionSource::ProfileClick;
    F.Open();
    F.Button("BXSPlot")->click();
    EXPECT_TRUE(F.Opened.empty());
    EXPECT_EQ(F.W.App.XSPlotSource, SectionSource::Project);

    // Written straight to the workspace while the form is open, so the second click succeeds only
    // if readiness is judged at the click and not remembered from Open.
    F.W.Project.MainWidth = 4;
    F.W.Project.MainElev = 10;
    F.W.App.RectGeometryEntered = 1;
    F.Button("BXSPlot")->click();
    EXPECT_EQ(F.Opened, std::vector<std::string>{"SectionPlot"});
    EXPECT_EQ(F.W.Plot.Outline.Count, 8);
    EXPECT_DOUBLE_EQ(F.W.Plot.Outline.Elevation[1], 10.5);
}

// The section plot button follows the geometry after each geometry
// dialog's OK: hidden after a user-defined section of one point, shown again
// by a geometry that can be drawn.
TEST(ProjectForm, SectionPlotButtonFollowsTheGeometry) {
    ProjectFormFixture F;
    int Points = 1;
    // Captures Points by reference, so a later assignment changes what the next OK stores without
    // replacing the function.
    F.UserGeometryOk = [&Points](Workspace& W) {
        W.Project.PointCount = static_cast<std::int16_t>(Points);
        W.Project.Shape = ChannelShape::UserDefined;
        return true;
    };
    F.GeometryOk = [](Workspace& W) {
        W.Project.Shape = ChannelShape::Rectangular;
        W.App.RectGeometryEntered = 1;
        return true;
    };
    F.Open();
    // A child widget never counts as visible while its window is hidden, so without this every
    // isVisible check would be false.
    F.Form->show();
    QPushButton* Plot = F.Button("BXSPlot");
    EXPECT_TRUE(Plot->isVisible()) << "shown when the form opens";

    F.ShapeOption(2)->click();
    F.Button("BEditGeometry")->click();
    EXPECT_FALSE(Plot->isVisible()) << "one point";

    Points = 2;
    F.Button("BEditGeometry")->click();
    EXPECT_TRUE(Plot->isVisible()) << "two points";

    Points = 1;
    F.Button("BEditGeometry")->click();
    // Points is still 1 and the button already hidden, so this Cancel must leave it hidden.
    F.UserGeometryOk = [](Workspace&) { return false; };
    F.Button("BEditGeometry")->click();
    EXPECT_FALSE(Plot->isVisible()) << "Cancel changes nothing";

    // RectGeometryEntered is not set until the rectangle's dialog answers OK, so choosing the
    // shape alone cannot bring the button back.
    F.ShapeOption(0)->click();
    EXPECT_FALSE(Plot->isVisible()) << "no rectangular geometry yet";
    F.Button("BEditGeometry")->click();
    EXPECT_TRUE(Plot->isVisible()) << "rectangular geometry entered";

    // PointCount is still 1 here, yet the button stays: the point count takes effect on the button
    // at the dialog's OK, not at the click on the shape.
    F.ShapeOption(2)->click();
    EXPECT_TRUE(Plot->isVisible()) << "a click never hides it";
    Points = 1;
    F.UserGeometryOk = [](Workspace& W) {
        W.Project.PointCount = 1;
        return true;
    };
    F.Button("BEditGeometry")->click();
    // Without a hidden button at this point, the last check would pass without proving anything.
    ASSERT_FALSE(Plot->isVisible());
    // RectGeometryEntered is still 1 from the earlier OK, so this time the click alone shows the
    // button.
    F.ShapeOption(0)->click();
    EXPECT_TRUE(Plot->isVisible()) << "back to the rectangle entered before";
}

// The project counts as modified once the user changes what it holds: a
// box edited to another value, another shape, a dialog's OK. Whatever
// leaves the project as it was leaves the mark alone.
TEST(ProjectForm, MarksTheProjectModifiedWhenTheUserChangesIt) {
    struct Row {
        const char* Case;
        // Runs on an open form with a filled project and a clear mark; whatever it does is the
        // only possible source of the mark.
        std::function<void(ProjectFormFixture&)> Act;
        bool Modified;
    };
    // Numbers are compared by value, not by text: deleting the last zero turns "0.000600" into
    // "0.00060", which is the same slope. The description is text, so losing one letter is a
    // change.
    const Row Rows[] = {
        {"description typed",
         [](ProjectFormFixture& F) { Type(F.Box("TProjectDescription"), "Weir"); }, true},
        {"slope typed", [](ProjectFormFixture& F) { Type(F.Box("TCSlope"), "0.0007"); }, true},
        {"maximum depth typed", [](ProjectFormFixture& F) { Type(F.Box("TMaxDepth"), "3"); }, true},
        {"increment typed", [](ProjectFormFixture& F) { Type(F.Box("TDepthInc"), "0.2"); }, true},
        {"slope's last zero deleted",
         [](ProjectFormFixture& F) { DeleteLastCharacter(F.Box("TCSlope")); }, false},
        {"depth's last zero deleted",
         [](ProjectFormFixture& F) { DeleteLastCharacter(F.Box("TMaxDepth")); }, false},
        {"description's last letter deleted",
         [](ProjectFormFixture& F) { DeleteLastCharacter(F.Box("TProjectDescription")); }, true},
        {"another shape", [](ProjectFormFixture& F) { F.ShapeOption(1)->click(); }, true},
        {"the stored shape clicked", [](ProjectFormFixture& F) { F.ShapeOption(0)->click(); },
         false},
        {"geometry OK", [](ProjectFormFixture& F) { F.Button("BEditGeometry")->click(); }, true},
        {"geometry cancelled",
         [](ProjectFormFixture& F) {
             // Replaces the OK answer that the loop below gives every row.
             F.GeometryOk = [](Workspace&) { return false; };
             F.Button("BEditGeometry")->click();
         },
         false},
        {"user-defined geometry OK",
         [](ProjectFormFixture& F) {
             F.ShapeOption(2)->click();
             // Choosing option 2 has itself marked the project, so the mark is cleared to leave
             // the dialog's OK as its only cause.
             F.W.App.Modified.Clear();
             F.Button("BEditGeometry")->click();
         },
         true},
        {"roughness OK", [](ProjectFormFixture& F) { F.Button("BRoughOpt")->click(); }, true},
        {"boundaries OK", [](ProjectFormFixture& F) { F.Button("BBoundaryConditions")->click(); },
         true},
        {"roughness and boundaries cancelled",
         [](ProjectFormFixture& F) {
             // One flag answers for both dialogs, so neither of the two clicks may set the mark.
             F.RoughnessAndBoundariesOk = false;
             F.Button("BRoughOpt")->click();
             F.Button("BBoundaryConditions")->click();
         },
         false},
        {"previews", [](ProjectFormFixture& F) { F.Button("BXSPlot")->click(); }, false},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Case);
        ProjectFormFixture F;
        // Known values that differ from what the rows type, set before Open so that the form
        // displays them.
        F.W.Project.Description = "Mill race";
        F.W.Project.ChannelSlope = 0.0006;
        F.W.Project.MaxDepth = 3.5;
        F.W.Project.DepthInc = 0.1;
        F.GeometryOk = F.UserGeometryOk = [](Workspace&) { return true; };
        F.Open();
        // Filling the boxes also changes their text, so this makes sure that only edits by the
        // user set the mark.
        ASSERT_FALSE(F.W.App.Modified.IsSet()) << "showing the project changes nothing";
        R.Act(F);
        EXPECT_EQ(F.W.App.Modified.IsSet(), R.Modified);
    }
}

TEST(ProjectForm, ControlsCarryTheirNamesCaptionsAndTabOrder) {
    ProjectFormFixture F;
    F.Open();
    EXPECT_EQ(F.Form->objectName(), "Project");
    EXPECT_EQ(F.Form->windowTitle(), "Fluvix Project");

    struct Control {
        const char* Name;
        const char* Caption; // empty for a box
        const char* Accessible;
    };
    // The order of the rows is the expected tab order, so a control added to the form needs its
    // row in the right place. The accessible name is the caption without its ampersand.
    const Control Controls[] = {
        {"TProjectDescription", "", "Project Description"},
        {"TCSlope", "", "Channel Slope"},
        {"ChannelShape_0", "Rectan&gular", "Rectangular"},
        {"ChannelShape_1", "&Trapezoidal", "Trapezoidal"},
        {"ChannelShape_2", "&User Defined", "User Defined"},
        {"ChannelShape_3", "C&ircular", "Circular"},
        {"ChannelShape_4", "&Box", "Box"},
        {"ChannelShape_5", "Tri&angular", "Triangular"},
        {"ChannelShape_6", "&Parabolic", "Parabolic"},
        {"BEditGeometry", "&Edit Geometry", "Edit Geometry"},
        {"BChannelProperties", "&Channel Properties Table", "Channel Properties Table"},
        {"BXSPlot", "Cross &Section Plot", "Cross Section Plot"},
        {"TMaxDepth", "", "Maximum Depth (m)"},
        {"TDepthInc", "", "Depth Increment (m)"},
        {"CUnits", "", "Units"},
        {"BRoughOpt", "&Roughness Options", "Roughness Options"},
        {"BBoundaryConditions", "&GVF Boundary Conditions", "GVF Boundary Conditions"},
    };
    // Starts at the first control itself, so the tab order check is trivially true for it and
    // carries weight from the second row on.
    QWidget* Expected = F.Find<QWidget>(Controls[0].Name);
    for (const Control& C : Controls) {
        SCOPED_TRACE(C.Name);
        QWidget* Widget = F.Find<QWidget>(C.Name);
        ASSERT_NE(Widget, nullptr);
        EXPECT_EQ(Widget->accessibleName().toStdString(), C.Accessible);
        // Boxes and the units list are not buttons, so the cast gives null and their empty caption
        // is not compared.
        if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) {
            EXPECT_EQ(Button->text().toStdString(), C.Caption);
        }
        EXPECT_EQ(Widget, Expected) << "tab order";
        // Works along the focus chain without sending keys, so it needs no visible form and stops
        // at every shape option, not only the checked one.
        Expected = NextTabStop(Widget);
    }

    // The labels beside the boxes, the description's with its accelerator.
    const std::pair<const char*, const char*> Labels[] = {
        {"TProjectDescription", "Project &Description"},
        {"TCSlope", "Channel Slope"},
        {"TMaxDepth", "Maximum Depth (m)"},
        {"TDepthInc", "Depth Increment (m)"}};
    for (const auto& [Box, Text] : Labels) {
        bool Found = false;
        for (QLabel* Label : F.Form->findChildren<QLabel*>()) {
            // Finds the label through its buddy link and not its text, so a label with the right
            // words tied to the wrong box still fails.
            if (Label->buddy() == F.Box(Box)) {
                EXPECT_EQ(Label->text().toStdString(), Text);
                Found = true;
            }
        }
        EXPECT_TRUE(Found) << Box;
    }
    QStringList Frames;
    for (QGroupBox* Frame : F.Form->findChildren<QGroupBox*>()) {
        Frames << Frame->title();
    }
    // Sorted so that the order in which the frames were created does not matter.
    Frames.sort();
    EXPECT_EQ(Frames, (QStringList{"Channel Shape", "Rating Curve Options"}));
}

// Another Units choice asks first; Yes converts every stored value, the boxes
// show them in feet and the labels name feet; No, or a box that is not a
// number, keeps the project and the choice as they were.
TEST(ProjectForm, ChoosingUnitsAsksThenConvertsTheProject) {
    ProjectFormFixture F;
    // Chosen for a round result: 3.048 / 0.3048 is 10 feet.
    F.W.Project.MainWidth = 3.048;
    F.W.Project.Discharge[1] = 1;
    F.W.Project.FlowCount = 1;
    F.Open();
    // Typed but not yet stored, so the converted values checked further down show that the boxes
    // are read before the conversion.
    Type(F.Box("TMaxDepth"), "3.048");
    Type(F.Box("TDepthInc"), "0.3048");
    Type(F.Box("TCSlope"), "0.001");
    auto* Units = F.Find<QComboBox>("CUnits");
    ASSERT_NE(Units, nullptr);
    EXPECT_EQ(Units->currentIndex(), 0);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand after the index.
    const auto Choose = [&](int Index) {
        Units->setCurrentIndex(Index);
        emit Units->activated(Index);
    };

    // The answer must be queued before Choose, because the question is asked while the signal is
    // being handled.
    F.Ui.AnswerNextMessage(MessageAnswer::No);
    Choose(1);
    EXPECT_EQ(F.W.Project.Units, UnitSystem::SI);
    EXPECT_EQ(Units->currentIndex(), 0);

    F.Ui.AnswerNextMessage(MessageAnswer::Yes);
    Choose(1);
    // Counts the question answered No as well, so the one answered Yes is at index 1. The
    // assertion guards that access.
    ASSERT_EQ(F.Ui.Messages.size(), 2u);
    EXPECT_EQ(F.Ui.Messages[1].Text, Msg::ConvertToUSQuestion);
    EXPECT_EQ(F.W.Project.Units, UnitSystem::US);
    EXPECT_NEAR(F.W.Project.MainWidth, 10, 1e-12);
    // One cubic metre is about 35.3147 cubic feet, so the discharge is converted by volume and not
    // by the length factor.
    EXPECT_NEAR(F.W.Project.Discharge[1], 35.31466672148859, 1e-12);
    EXPECT_EQ(F.Box("TMaxDepth")->text(), "10.00");
    EXPECT_EQ(F.Box("TDepthInc")->text(), "1.00");
    // A slope is length over length, so the change of units leaves it alone.
    EXPECT_EQ(F.Box("TCSlope")->text(), "0.001000");
    EXPECT_TRUE(F.W.App.Modified.IsSet());
    bool Labelled = false;
    for (QLabel* Label : F.Form->findChildren<QLabel*>()) {
        Labelled = Labelled || Label->text() == "Maximum Depth (ft)";
    }
    EXPECT_TRUE(Labelled);

    Type(F.Box("TMaxDepth"), "ten");
    // Two answers are queued: Yes for the question and Ok for the message about the depth, which
    // therefore comes after the question.
    F.Ui.AnswerNextMessage(MessageAnswer::Yes);
    F.Ui.AnswerNextMessage(MessageAnswer::Ok);
    Choose(0);
    EXPECT_EQ(F.Ui.Messages.back().Text, Msg::BadMaxDepth);
    EXPECT_EQ(F.W.Project.Units, UnitSystem::US);
    // The combo box had already moved to index 0, so the failed reading has to put it back to
    // match the project.
    EXPECT_EQ(Units->currentIndex(), 1);
}

} // namespace
} // namespace fluvix::test
