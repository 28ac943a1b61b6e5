/*
 * Checks the main window as the user meets it: size, menus, toolbar, status line, the switch
 * between input and results mode, the result windows and the ways to quit. The splash, the About
 * box and the guide page are checked on their own. Tests that need results calculate an example
 * first, which opens the rating table and disables the File menu; BackInpt leads back to input.
 * The fixture shares the window, the workspace, the scripted Ui and the count of program ends.
 * Expected version texts are asked from the batch tool, so none is written here.
 */
#include "shell/ShellFixture.h"

#include "model/Messages.h"
#include "platform/widgets/Twips.h"
#include "shell/AboutBox.h"
#include "shell/ResultCommands.h"
#include "shell/TitleWindow.h"
#include "shell/ViewMode.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace fluvix::test {
namespace {

// Screen heights in pixels on both sides of the two limits (8900 twips for
// the main window, 9000 for the splash) at the screen's logical resolution.
int PixelsHigh(double Twips) {
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips. The limit of 8900 twips
    // gives 593 pixels and the case of 8950 gives 596.
    return static_cast<int>(std::floor(TwipsToPixelsY(nullptr, Twips)));
}

// The two flags are separate because the limits differ: a height between them fills the screen
// with the splash but not with the main window.
struct ScreenCase {
    const char* Name;
    double HeightTwips;
    bool MainFillsScreen;
    bool SplashFillsScreen;
};

class ScreenSizes : public ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSizes, MainWindowAndSplashTakeTheirShareOfTheScreen) {
    const ScreenCase& C = GetParam();
    const QSize Screen(1024, PixelsHigh(C.HeightTwips));
    // The screen size is handed in, so the result does not depend on the monitor the test runs on.
    StartMain(Screen);
    auto Expect = [&](const QRect& Got, bool Fills, double Share, const char* Which) {
        if (Fills) {
            EXPECT_EQ(Got, QRect(QPoint(0, 0), Screen)) << Which;
            return;
        }
        // A window that does not fill the screen is centred. With a share of 0.9 the margin is
        // 0.05: on 1024 pixels that is 51.2 at the left and a width of 921.6, hence the tolerance
        // of one pixel.
        const double Margin = (1 - Share) / 2;
        EXPECT_NEAR(Got.left(), Margin * Screen.width(), 1) << Which;
        EXPECT_NEAR(Got.top(), Margin * Screen.height(), 1) << Which;
        EXPECT_NEAR(Got.width(), Share * Screen.width(), 1) << Which;
        EXPECT_NEAR(Got.height(), Share * Screen.height(), 1) << Which;
    };
    // For a top-level window pos() includes the frame while geometry() leaves it out, so the
    // rectangle is put together from pos() and size().
    Expect(QRect(Main->pos(), Main->size()), C.MainFillsScreen, 0.9, "Main");
    TitleWindow Splash(Screen);
    Expect(Splash.geometry(), C.SplashFillsScreen, 0.8, "Title");
}

// One height lies below both limits, one between them and one above both.
INSTANTIATE_TEST_SUITE_P(Shell, ScreenSizes,
                         ::testing::Values(ScreenCase{"Small", 8000, true, true},
                                           ScreenCase{"BetweenLimits", 8950, false, true},
                                           ScreenCase{"Large", 15000, false, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ShellTest, StartsInInputModeWithAnEmptyProjectAndTheProjectForm) {
    EXPECT_EQ(Main->objectName(), "Main");
    EXPECT_EQ(Caption(), "Fluvix");
    EXPECT_TRUE(Main->isVisible());
    ASSERT_NE(Main->Form(), nullptr);
    EXPECT_TRUE(Main->Form()->isVisible());
    // The form sits in an MDI frame, and that frame is a child of the area's viewport, hence two
    // steps up.
    EXPECT_EQ(Main->Form()->parentWidget()->parentWidget(), Main->Area().viewport());
    EXPECT_EQ(W->App.ResultsMode, 0);
    EXPECT_EQ(W->Project.FlowCount, 0);
    // With no recent files, their separator and all four items stay hidden.
    EXPECT_FALSE(Item("sep6")->isVisible());
    for (int I = 0; I < 4; ++I) {
        EXPECT_FALSE(Item(("SavedFiles_" + std::to_string(I)).c_str())->isVisible());
    }
}

TEST_F(ShellTest, MenusCarryTheirCaptionsNamesAndShortcuts) {
    struct Row {
        const char* Name;
        const char* Caption;
        // An empty sequence stands for an item without a shortcut, and the comparison then checks
        // that it has none.
        QKeySequence Shortcut;
    };
    const std::vector<Row> Rows = {
        {"New", "&New", QKeySequence("Ctrl+N")},
        {"Open", "&Open", QKeySequence("Ctrl+O")},
        {"Save", "&Save", QKeySequence("Ctrl+S")},
        {"SaveAs", "Save&As", QKeySequence("Ctrl+Shift+S")},
        {"Exit", "E&xit", {}},
        {"CalcRes", "&Calculate Results", QKeySequence("F5")},
        {"BackInpt", "&Back To Input", {}},
        {"RatTab", "&Rating Curve Table", {}},
        {"RatPlot", "Rating &Curve Plot", {}},
        {"ProfTab", "Profile &Table", {}},
        {"ProfPlot", "&Profile Plot", {}},
        {"Summary", "Hydraulic &Summary", {}},
        {"HelpCon", "&Contents", QKeySequence("F1")},
        {"HelpSer", "&Search", {}},
        {"SelfTest", "Self-&Test", {}},
        {"About", "&About", {}},
        {"Copy", "Copy", QKeySequence("Ctrl+C")},
        {"Print", "Print", QKeySequence("Ctrl+P")},
    };
    for (const Row& R : Rows) {
        QAction* A = Item(R.Name);
        ASSERT_NE(A, nullptr) << R.Name;
        EXPECT_EQ(A->text(), R.Caption) << R.Name;
        EXPECT_EQ(A->shortcut(), R.Shortcut) << R.Name;
    }
    const ShellMenus& M = Main->Menus();
    EXPECT_EQ(M.File->title(), "&File");
    EXPECT_EQ(M.Go->title(), "&Go");
    EXPECT_EQ(M.View->title(), "&View");
    EXPECT_EQ(M.Help->title(), "&Help");
    // New, Open, separator, Save, SaveAs, sep6, four recent files, separator, Exit.
    const QList<QAction*> File = M.File->actions();
    // Hidden actions are counted too: 2 + separator + 2 + sep6 + 4 + separator + Exit makes 12, so
    // the positions below hold even with no recent files.
    ASSERT_EQ(File.size(), 12);
    EXPECT_TRUE(File[2]->isSeparator());
    EXPECT_EQ(File[5], Item("sep6"));
    EXPECT_EQ(File[6], Item("SavedFiles_0"));
    EXPECT_TRUE(File[10]->isSeparator());
    EXPECT_EQ(File[11], Item("Exit"));
}

TEST_F(ShellTest, ToolbarButtonsSitAtTheirPlacesWithTheirStatusTexts) {
    struct Row {
        // The button's number, which is also the ending of its object name. The numbers have gaps
        // and do not follow the order from left to right: 15 sits between 10 and 11.
        int Index;
        double Left;
        const char* Status;
    };
    const std::vector<Row> Rows = {
        {0, 120, "New - clear all existing variables"},
        {1, 480, "Open - load variables from saved file"},
        {2, 840, "Save - store variables in file"},
        {5, 2160, "Run - calculate and display output"},
        {7, 3120, "View Rating Table"},
        {8, 3480, "View Plot of Rating Curve"},
        {9, 4200, "View Profile Table"},
        {10, 4560, "View Profile Plot"},
        {15, 4920, "View Hydraulic Summary"},
        {11, 5280, "Copy screen to clipboard"},
        {12, 5640, "Print current output"},
    };
    EXPECT_EQ(Main->Toolbar().objectName(), "Picture1");
    for (const Row& R : Rows) {
        PictureButton* B = Button(R.Index);
        ASSERT_NE(B, nullptr) << R.Index;
        EXPECT_EQ(B->objectName(), QString("Image1_%1").arg(R.Index));
        // Places are given in twips and compared in pixels. At 96 dots per inch the first button
        // starts at 8 and is 25 wide.
        EXPECT_EQ(B->x(), TwipsToPixelsX(B, R.Left)) << R.Index;
        EXPECT_EQ(B->width(), TwipsToPixelsX(B, 375)) << R.Index;
        EXPECT_EQ(B->height(), TwipsToPixelsY(B, 375)) << R.Index;
        // One text serves as status line, tool tip and accessible name, so a changed wording has
        // to change in all three.
        EXPECT_EQ(B->toolTip(), R.Status);
        EXPECT_EQ(B->accessibleName(), R.Status);
    }
    for (int Gap : {3, 4, 6}) {
        // These numbers have no button and give null, so code that walks over the numbers has to
        // check for it.
        EXPECT_EQ(Button(Gap), nullptr);
    }
}

TEST_F(ShellTest, StatusLineFollowsTheButtonsAndClearsOnlyOverTheStrip) {
    auto MoveOver = [](QWidget* Target) {
        // The event goes straight to the widget, so neither the real pointer nor its position
        // matters.
        QMouseEvent Move(QEvent::MouseMove, QPointF(2, 2), Target->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &Move);
    };
    MoveOver(Button(1));
    EXPECT_EQ(Main->StatusText(), "Open - load variables from saved file");
    // Moving over the form leaves the text standing; only the bare strip between the buttons
    // clears it.
    MoveOver(Main->Form());
    EXPECT_EQ(Main->StatusText(), "Open - load variables from saved file");
    MoveOver(&Main->Toolbar());
    EXPECT_EQ(Main->StatusText(), "");
    EXPECT_EQ(Main->findChild<QLabel*>("CapPanel")->text(), "");
}

TEST_F(ShellTest, StatusLineClearsWithTheButtonItDescribesAndIsReadByScreenReaders) {
    QLabel* Line = Main->findChild<QLabel*>("CapPanel");
    // Asks Qt's accessibility layer, as a screen reader would, so the spoken name has to follow
    // the shown text.
    auto SpokenName = [Line] {
        return QAccessible::queryAccessibleInterface(Line)->text(QAccessible::Name);
    };
    auto Hover = [this](int Index) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Button(Index), &Move);
    };
    CalculateExample("mill-race-floodplain.fvx");
    Hover(5);
    Item("BackInpt")->trigger();
    // The Run button stays in input mode, so its text does too.
    EXPECT_EQ(Main->StatusText(), "Run - calculate and display output");
    EXPECT_EQ(SpokenName(), "Run - calculate and display output");
    Item("CalcRes")->trigger();
    // Button 9 shows only in results mode. Going back hides it, and its text must go as well, or
    // the line would describe a button no longer there.
    Hover(9);
    EXPECT_EQ(SpokenName(), "View Profile Table");
    Item("BackInpt")->trigger();
    EXPECT_EQ(Main->StatusText(), "");
    EXPECT_EQ(SpokenName(), "");
}

// Which of the buttons 0..12 show, and which menus are enabled.
struct ModeCase {
    const char* Name;
    int FlowCount;
    bool Results;
    // The numbers of the buttons expected to be visible; the tested ones not listed here must be
    // hidden.
    std::vector<int> Shown;
};

class ModeTable : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, ShowsTheButtonsAndMenusOfTheMode) {
    const ModeCase& C = GetParam();
    OpenExample("mill-race-floodplain.fvx");
    // Replaces the example's own number of flows, so one file serves all the cases, including the
    // one without flows.
    W->Project.FlowCount = static_cast<std::int16_t>(C.FlowCount);
    if (C.Results) {
        Button(RunButton)->click();
        // Stops here if the calculation did not lead to results mode, as the expectations below
        // would then mean nothing.
        ASSERT_EQ(W->App.ResultsMode, 1);
    }
    // Buttons 13 and 14 are in no case's list, so they have to stay hidden in both modes.
    for (int Index : {0, 1, 2, 5, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const bool Expected = std::find(C.Shown.begin(), C.Shown.end(), Index) != C.Shown.end();
        EXPECT_EQ(Button(Index)->isVisible(), Expected) << "button " << Index;
    }
    const int Holder = C.Results ? BackPictureButton : RunPictureButton;
    // Run takes its picture from one of two hidden buttons. Copies of an icon share a cache key,
    // so equal keys mean the same picture.
    EXPECT_EQ(Button(RunButton)->icon().cacheKey(), Button(Holder)->icon().cacheKey());
    const ShellMenus& M = Main->Menus();
    EXPECT_EQ(M.File->menuAction()->isEnabled(), !C.Results);
    EXPECT_EQ(Item("New")->isEnabled(), !C.Results);
    EXPECT_EQ(Item("CalcRes")->isEnabled(), !C.Results);
    EXPECT_EQ(Item("BackInpt")->isEnabled(), C.Results);
    EXPECT_EQ(M.View->menuAction()->isEnabled(), C.Results);
    // The menu item follows the mode alone: it stays enabled without flows, although the toolbar
    // button for the profile plot is then hidden.
    EXPECT_EQ(Item("ProfPlot")->isEnabled(), C.Results);
    EXPECT_EQ(Item("Copy")->isEnabled(), C.Results);
    EXPECT_EQ(Item("Print")->isEnabled(), C.Results);
}

// The last two cases differ only in buttons 9 and 10, the profile views, which need at least one
// flow.
INSTANTIATE_TEST_SUITE_P(
    Shell, ModeTable,
    ::testing::Values(ModeCase{"Input", 3, false, {0, 1, 2, 5}},
                      ModeCase{"Results", 3, true, {5, 7, 8, 9, 10, 11, 12, 15}},
                      ModeCase{"ResultsWithoutFlows", 0, true, {5, 7, 8, 11, 12, 15}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The layout is worked out by a function that needs no window: 0 as its first argument gives the
// input layout and 1 the results layout.
TEST(ViewModeFor, BackToInputModeRestoresTheInputLayout) {
    const ViewModeLayout Input = ViewModeFor(0, 2);
    const ViewModeLayout Results = ViewModeFor(1, 2);
    EXPECT_FALSE(Input.RunShowsBack);
    EXPECT_TRUE(Results.RunShowsBack);
    EXPECT_FALSE(Results.ButtonShown[RunPictureButton] || Results.ButtonShown[BackPictureButton]);
}

// The exit question: text, title, buttons and icon, asked by the menu and by
// the close box.
void ExpectQuitQuestion(const ScriptedUi& Ui) {
    // Exactly one message may be there, so callers clear Ui.Messages before asking a second time.
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(Ui.Messages[0].Text, "Do You Want to Quit Fluvix ?");
    EXPECT_EQ(Ui.Messages[0].Title, "Quit Fluvix");
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Question);
}

TEST_F(ShellTest, ExitMenuEndsOnYesAndDoesNothingOnNo) {
    CalculateExample("mill-race-floodplain.fvx");
    // Exit sits in the File menu, which results mode disables; back to input.
    Item("BackInpt")->trigger();
    Ui.AnswerNextMessage(MessageAnswer::No);
    Item("Exit")->trigger();
    ExpectQuitQuestion(Ui);
    // Ended counts how often the program was told to end, so it also shows that Yes ends it once
    // and not twice.
    EXPECT_EQ(Ended, 0);
    EXPECT_TRUE(Main->isVisible());

    Ui.Messages.clear();
    Ui.AnswerNextMessage(MessageAnswer::Yes);
    Item("Exit")->trigger();
    ExpectQuitQuestion(Ui);
    EXPECT_EQ(Ended, 1);
}

TEST_F(ShellTest, CloseBoxDeclinedInResultsModeGoesBackToInput) {
    CalculateExample("mill-race-floodplain.fvx");
    Item("RatPlot")->trigger();
    Ui.AnswerNextMessage(MessageAnswer::No);
    // close() returns false when the window refuses to close, which the answer No brings about.
    EXPECT_FALSE(Main->close());
    ExpectQuitQuestion(Ui);
    EXPECT_EQ(Ended, 0);
    EXPECT_TRUE(Main->isVisible());
    // No to the close box is not without effect: it leaves results mode, destroys the result
    // windows and brings the form back, so a user who stays has to calculate again.
    EXPECT_EQ(W->App.ResultsMode, 0);
    EXPECT_EQ(W->App.RatTabOpen + W->App.RatPlotOpen, 0);
    EXPECT_EQ(Main->Result(ResultWindow::RatingTable), nullptr);
    EXPECT_EQ(Main->Result(ResultWindow::RatingPlot), nullptr);
    ASSERT_NE(Main->Form(), nullptr);
    EXPECT_TRUE(Main->Form()->isVisible());
    EXPECT_TRUE(Button(NewButton)->isVisible());

    Ui.Messages.clear();
    Ui.AnswerNextMessage(MessageAnswer::Yes);
    EXPECT_TRUE(Main->close());
    ExpectQuitQuestion(Ui);
    EXPECT_EQ(Ended, 1);
}

TEST_F(ShellTest, ResultWindowsHaveNoCloseBoxAndRefuseToClose) {
    CalculateExample("mill-race-floodplain.fvx");
    // The result widget sits in an MDI frame. The cast gives null if the parent is anything else,
    // and the assertion stops the test before the frame is used.
    auto* Frame = qobject_cast<QMdiSubWindow*>(Main->Result(ResultWindow::RatingTable)->parent());
    ASSERT_NE(Frame, nullptr);
    EXPECT_FALSE(Frame->windowFlags() & Qt::WindowCloseButtonHint);
    // Without the button a window can still be closed by key or by code, so the refusal is checked
    // separately.
    EXPECT_FALSE(Frame->close());
    EXPECT_NE(Main->Result(ResultWindow::RatingTable), nullptr);
}

TEST_F(ShellTest, ResizeLaysTheOpenResultWindowsOutAgain) {
    CalculateExample("mill-race-floodplain.fvx");
    // The calculation has already opened the rating table, so these four make all five result
    // windows.
    for (const char* View : {"RatPlot", "ProfTab", "ProfPlot", "Summary"}) {
        Item(View)->trigger();
    }
    Main->resize(Main->width() - 200, Main->height() - 150);
    // Lets pending layout events run before the sizes are compared.
    QApplication::processEvents();
    const QSize Client = Main->ClientSize();
    for (auto View :
         {ResultWindow::RatingTable, ResultWindow::RatingPlot, ResultWindow::ProfileTable,
          ResultWindow::ProfilePlot, ResultWindow::Summary}) {
        QWidget* Frame = Main->Result(View)->parentWidget();
        EXPECT_EQ(Frame->size(), Client) << static_cast<int>(View);
    }
}

// In either mode, with the busy pointer while it calculates.
TEST_F(ShellTest, SelfTestShowsItsReportInABox) {
    Item("SelfTest")->trigger();
    CalculateExample("mill-race-floodplain.fvx");
    Item("SelfTest")->trigger();
    // One box from input mode and one from results mode, and both have to pass the same checks.
    ASSERT_EQ(Ui.Messages.size(), 2u);
    for (const auto& Box : Ui.Messages) {
        EXPECT_EQ(Box.Title, "Self-Test");
        EXPECT_EQ(Box.Icon, MessageIcon::Information);
        EXPECT_EQ(Box.Buttons, MessageButtons::Ok);
        EXPECT_EQ(Box.Text.rfind("Self-test: closed forms and hand calculations\n", 0), 0u)
            << Box.Text;
        // The number of cases before this ending is left open, so adding a case to the self-test
        // does not break this one.
        EXPECT_TRUE(Box.Text.ends_with(" cases pass\n")) << Box.Text;
    }
    // The busy pointer has to be given back once the report is shown.
    EXPECT_FALSE(Ui.Busy);
}

TEST_F(ShellTest, AboutOpensTheAboutBox) {
    int Opened = 0;
    // Replaces the function that opens the box, so the test only counts the call and checks which
    // window is the owner.
    Main->OpenAbout = [&](QWidget* Owner) {
        EXPECT_EQ(Owner, Main.get());
        ++Opened;
    };
    Item("About")->trigger();
    EXPECT_EQ(Opened, 1);
}

// The version as the batch tool reports it, "1.1.0" from "fluvix-cli 1.1.0".
QString BuildVersion() {
    QProcess Cli;
    Cli.start(FLUVIX_CLI, {"--version"});
    EXPECT_TRUE(Cli.waitForFinished(60000));
    // trimmed drops the line end and section keeps what follows the first space. If the tool
    // prints nothing the result is empty, which is why callers that compare labels assert that it
    // is not.
    return QString::fromUtf8(Cli.readAllStandardOutput()).trimmed().section(' ', 1);
}

QStringList LabelTexts(const QWidget& Window) {
    QStringList Texts;
    // The texts come in the order Qt finds the labels. The splash test compares that order; the
    // About test does not.
    for (const QLabel* Label : Window.findChildren<QLabel*>()) {
        Texts << Label->text();
    }
    return Texts;
}

TEST(AboutBox, NamesTheProgramVersionDescriptionAndMakersAndNoContacts) {
    AboutBox Box;
    EXPECT_EQ(Box.objectName(), "About");
    EXPECT_EQ(Box.windowTitle(), "About Fluvix");
    const QString Version = BuildVersion();
    ASSERT_FALSE(Version.isEmpty());
    const QStringList Texts = LabelTexts(Box);
    for (const QString& Text :
         {QString("Fluvix"), "Fluvix  v" + Version, QString("May 17, 2001"),
          QString("Hydraulics for Prismatic Channels"), QString("The Fluvix developers")}) {
        EXPECT_TRUE(Texts.contains(Text)) << Text.toStdString();
    }
    // The five texts above are all there may be, so an added line such as a contact would fail
    // here.
    EXPECT_EQ(Texts.size(), 5) << Texts.join(" | ").toStdString();
    Box.show();
    Box.findChild<QPushButton*>("OK")->click();
    EXPECT_FALSE(Box.isVisible());
    EXPECT_EQ(Box.result(), QDialog::Accepted);
}

// The window items below the Window menu's separator: caption and check.
std::vector<std::pair<QString, bool>> ListedWindows(QMenu& Menu) {
    // The list is filled when the menu is about to open, so the signal is sent by hand; otherwise
    // the items would be out of date.
    emit Menu.aboutToShow();
    std::vector<std::pair<QString, bool>> Listed;
    bool Below = false;
    for (QAction* Item : Menu.actions()) {
        if (Below) {
            Listed.emplace_back(Item->text(), Item->isChecked());
        }
        // Set after the item was looked at, so the separator itself is not listed.
        Below = Below || Item->isSeparator();
    }
    return Listed;
}

TEST_F(ShellTest, WindowMenuArrangesAndPicksTheOpenResultWindows) {
    QMenu& Menu = *Main->Menus().Window;
    EXPECT_EQ(Menu.title(), "&Window");
    // There are no result windows to arrange in input mode, so both the menu and its commands are
    // disabled.
    EXPECT_FALSE(Menu.menuAction()->isEnabled());
    EXPECT_FALSE(Item("Tile")->isEnabled());

    CalculateExample("mill-race-floodplain.fvx");
    Item("RatPlot")->trigger();
    EXPECT_TRUE(Menu.menuAction()->isEnabled());
    using Listing = std::vector<std::pair<QString, bool>>;
    // The check mark is on the active window, here the plot, which was opened last.
    EXPECT_EQ(ListedWindows(Menu), (Listing{{"Rating CurveTable", false}, {"Rating Curve", true}}));

    // Choosing a window brings it to the front; listing again does not repeat items.
    QAction* Table = nullptr;
    for (QAction* A : Menu.actions()) {
        // Keeps the earlier match when a caption differs, so Table stays null only if no item has
        // this caption.
        Table = A->text() == "Rating CurveTable" ? A : Table;
    }
    ASSERT_NE(Table, nullptr);
    Table->trigger();
    EXPECT_EQ(Main->Area().activeSubWindow()->widget(), Main->Result(ResultWindow::RatingTable));
    EXPECT_EQ(ListedWindows(Menu), (Listing{{"Rating CurveTable", true}, {"Rating Curve", false}}));

    // Tiled, the two windows share the area side by side; cascaded, they overlap.
    Item("Tile")->trigger();
    const QList<QMdiSubWindow*> Frames = Main->Area().subWindowList();
    ASSERT_EQ(Frames.size(), 2);
    // Frame positions are relative to the same viewport, so the rectangles can be compared
    // directly.
    EXPECT_FALSE(Frames[0]->geometry().intersects(Frames[1]->geometry()));
    Item("Cascade")->trigger();
    EXPECT_TRUE(Frames[0]->geometry().intersects(Frames[1]->geometry()));

    Item("BackInpt")->trigger();
    EXPECT_FALSE(Menu.menuAction()->isEnabled());
}

// Cascaded, every result window is as large as the area leaves it room, far
// more than a title bar, and lies inside the area.
TEST_F(ShellTest, CascadeKeepsEveryResultWindowLargeAndInsideTheArea) {
    CalculateExample("mill-race-floodplain.fvx");
    for (const char* View : {"RatPlot", "ProfTab", "ProfPlot", "Summary"}) {
        Item(View)->trigger();
    }
    Item("Cascade")->trigger();
    const QList<QMdiSubWindow*> Frames = Main->Area().subWindowList();
    ASSERT_EQ(Frames.size(), 5);
    // The frames are children of the viewport, so its rectangle is in the same coordinates as
    // their geometry.
    const QRect Area = Main->Area().viewport()->rect();
    for (const QMdiSubWindow* Frame : Frames) {
        SCOPED_TRACE(Frame->windowTitle().toStdString());
        EXPECT_TRUE(Area.contains(Frame->geometry()));
        // Whole numbers, multiplied before the division: a height of 600 asks for more than 450,
        // whereas 3 / 4 on its own would be 0.
        EXPECT_GT(Frame->height(), Area.height() * 3 / 4);
        EXPECT_GT(Frame->width(), Area.width() * 3 / 4);
        EXPECT_EQ(Frame->size(), Frames[0]->size());
    }
    // The sizes are equal, so the cascade shows in the positions.
    EXPECT_NE(Frames[0]->pos(), Frames[1]->pos());
}

TEST(TitleWindow, NamesTheProgramDescriptionMakersAndVersion) {
    const TitleWindow Splash(QSize(1280, 1024));
    const QString Version = BuildVersion();
    ASSERT_FALSE(Version.isEmpty());
    const QStringList Texts = LabelTexts(Splash);
    // Compares the whole list, so a label that is missing, extra or out of order fails.
    EXPECT_EQ(Texts, (QStringList{"Fluvix", "Hydraulics for Prismatic Channels",
                                  "The Fluvix developers", "Version " + Version}));
}

TEST(Guide, NamesTheBuildsVersion) {
    // The page is a Qt resource built into the program, so the test reads the text the user sees
    // and not a file on disk.
    QFile Page(":/guide/main-window.html");
    ASSERT_TRUE(Page.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(Page.readAll());
    // The comma ends the number, so version 1.1.0 does not match a page written for 1.1.01.
    EXPECT_TRUE(Text.contains("This guide is for Fluvix " + BuildVersion() + ","));
    // No @ may be left, which catches a marker of the form @NAME@ that was never filled in.
    EXPECT_FALSE(Text.contains('@'));
}

} // namespace
} // namespace fluvix::test
