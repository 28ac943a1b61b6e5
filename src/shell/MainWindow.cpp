/*
 * Hosts the project form and the result windows in one area and turns menu items, buttons,
 * shortcuts, drops and close requests into calls of the Command functions. Those call back through
 * ShellWindows to show, draw, lay out and close the windows. The constructor builds the parts and
 * hooks the window into the workspace, and the destructor unhooks it; Start then places the window
 * and shows the first form. Commands that replace or write the project run inside ReplacingProject
 * or SavingProject, which keep the undo history in step with it.
 */
#include "shell/MainWindow.h"

#include "input/dialogs/SolveForDialog.h"
#include "input/project/ProjectForm.h"
#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StatusReadout.h"
#include "platform/widgets/Twips.h"
#include "plots/windows/GVFPlotWindow.h"
#include "plots/windows/RatPlotWindow.h"
#include "plots/windows/WaterSurfaceWindow.h"
#include "shell/AboutBox.h"
#include "shell/CopyPrintCommands.h"
#include "shell/ExitCommands.h"
#include "shell/ExportCommands.h"
#include "shell/FileCommands.h"
#include "shell/PictureButton.h"
#include "shell/ProjectHistory.h"
#include "shell/ResultCommands.h"
#include "shell/ScreenSize.h"
#include "shell/SelfTestCommand.h"
#include "shell/ShellGeometry.h"
#include "shell/ToolbarStrip.h"
#include "shell/WindowMenu.h"
#include "shell/WindowPlace.h"
#include "shell/help/DialogHelpKey.h"
#include "shell/help/HelpViewer.h"
#include "tables/windows/GVFTabWindow.h"
#include "tables/windows/RatTabWindow.h"
#include "tables/windows/SummaryWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace fluvix {
namespace {

// A subwindow the user cannot close (no close box, and Ctrl+F4 is refused):
// the program removes it from the area instead.
class PinnedSubWindow : public QMdiSubWindow {
  public:
    using QMdiSubWindow::QMdiSubWindow;

  protected:
    // An ignored close event leaves the window open. ClosePinned is not held up by this, since it
    // takes the frame out of the area without sending a close event.
    void closeEvent(QCloseEvent* Event) override { Event->ignore(); }
};

// A QPointer turns null when its frame is deleted, so a window that is not open gives null here,
// as does a frame that holds a widget of another type.
template <typename T> T* WindowIn(const QPointer<QMdiSubWindow>& Frame) {
    return Frame ? qobject_cast<T*>(Frame->widget()) : nullptr;
}

// The folder R&D becomes R&&D in the item's text, which the menu shows as R&D.
QString MenuCaption(const std::string& Path) {
    // A path is shown as it is: an ampersand in it is no accelerator.
    return QString::fromStdString(Path).replace('&', "&&");
}

} // namespace

MainWindow::MainWindow(Workspace& W, UiServices& Ui, QSize Screen, QWidget* Parent)
    : QMainWindow(Parent), W(W), Ui(Ui), Screen(Screen),
      // The event loop's next turn: the command that met the warnings has
      // returned by then.
      Warnings(Ui, [this](std::function<void()> Show) { QTimer::singleShot(0, this, Show); }),
      PreviousSink(W.Sink) {
    setObjectName("Main");
    SetCaption(Msg::AppTitle);
    setWindowModified(W.App.Modified.IsSet());
    W.App.Modified.Listen([this](bool Modified) { setWindowModified(Modified); });
    setAccessibleName(Msg::AppTitle);
    setWindowIcon(QIcon(":/icons/fluvix.svg"));
    // PreviousSink took the old sink in the initialiser list, before it is replaced here, so the
    // destructor can put it back.
    W.Sink = &Warnings;
    // Leaves the event loop at once; quit() would close the windows first and
    // so ask the exit question again.
    EndProgram = [] { QCoreApplication::exit(0); };
    OpenAbout = [](QWidget* Owner) { ShowAboutBox(Owner); };

    auto* Centre = new QWidget(this);
    auto* Column = new QVBoxLayout(Centre);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Strip = new ToolbarStrip(Centre);
    Mdi = new QMdiArea(Centre);
    Mdi->setObjectName("MdiArea");
    // The area's viewport changes size with the window; the filter lets eventFilter lay out the
    // result windows again when it does.
    Mdi->viewport()->installEventFilter(this);
    // Copy and Print act on the result window in front, however it came
    // there: a view command, a click, Ctrl+Tab or the Window menu.
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Front) {
        for (const ResultWindow Window :
             {ResultWindow::RatingTable, ResultWindow::RatingPlot, ResultWindow::ProfileTable,
              ResultWindow::ProfilePlot, ResultWindow::Summary, ResultWindow::SurfaceProfile}) {
            // Front is null when no subwindow is active. Without the null test it would equal the
            // empty frame of a result window that is not open. The project form matches none of
            // the six, so CurrentView keeps the last result window while the form is in front.
            if (Front != nullptr && Front == FrameOf(Window)) {
                this->W.App.CurrentView = Window;
            }
        }
    });
    Column->addWidget(Strip);
    Column->addWidget(Mdi, 1);
    setCentralWidget(Centre);

    setAcceptDrops(true);
    // The menus come first: ConnectHistory and ConnectCommands connect to their actions.
    Menu = BuildShellMenus(*menuBar());
    ConnectHistory();
    KeepHelpPlace(
        [this] {
            // A place that was never stored is handed on as an empty text.
            return this->Ui.ReadSetting(SettingsApplication, "HelpWindow", "Geometry").value_or("");
        },
        [this](const std::string& Place) {
            this->Ui.WriteSetting(SettingsApplication, "HelpWindow", "Geometry", Place);
        });
    new DialogHelpKey(this);
    BuildStatusLine();
    ConnectCommands();
}

MainWindow::~MainWindow() {
    // The help functions and the workspace hold callbacks that capture this window. Empty ones
    // take their place so that none runs once the window is gone, and the sink goes back because
    // Warnings ends with the window.
    KeepHelpPlace({}, {});
    W.App.Modified.Listen({});
    W.Sink = PreviousSink;
}

void MainWindow::BuildStatusLine() {
    CapPanel = new QLabel(this);
    CapPanel->setObjectName("CapPanel");
    // No fixed accessible name: a screen reader then reads the line's text.
    CapPanel->setAccessibleDescription("Status line");
    CapPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(CapPanel, 1);
    // The line's text is set from two sides: by the strip through this callback and by the
    // pictures through the StatusReadoutEvent that event() handles.
    Strip->OnStatus = [this](const QString& Text) { CapPanel->setText(Text); };
}

void MainWindow::ConnectCommands() {
    auto Bind = [this](QAction* Item, auto Handler) {
        connect(Item, &QAction::triggered, this, Handler);
    };
    Bind(Menu.New, [this] { ReplacingProject([this] { Command::New(W, Ui, *this); }); });
    Bind(Menu.Open, [this] { ReplacingProject([this] { Command::Open(W, Ui, *this); }); });
    // The result of Save is not needed here, because SavingProject reads the modified flag
    // instead.
    Bind(Menu.Save, [this] { SavingProject([this] { Command::Save(W, Ui); }); });
    Bind(Menu.SaveAs, [this] { SavingProject([this] { Command::SaveAs(W, Ui, *this); }); });
    for (int I = 0; I < 4; ++I) {
        Bind(Menu.SavedFiles[I], [this, I] { OnRecentFile(I); });
    }
    Bind(Menu.Exit, [this] { OnExit(); });
    Bind(Menu.CalcRes, [this] {
        History->Record("Calculate Results");
        History->Untracked([this] { Command::CalculateResults(W, Ui, *this); });
    });
    Bind(Menu.BackInpt, [this] { Command::BackToInput(W, *this); });
    Bind(Menu.SolveFor, [this] { OpenSolveFor(); });
    Bind(Menu.RatTab, [this] { Command::ViewRatingTable(W, *this); });
    Bind(Menu.RatPlot, [this] { Command::ViewRatingPlot(W, *this); });
    Bind(Menu.ProfTab, [this] { Command::ViewProfileTable(W, Ui, *this); });
    Bind(Menu.ProfPlot, [this] { Command::ViewProfilePlot(W, Ui, *this); });
    Bind(Menu.Summary, [this] { Command::ViewSummary(W, Ui, *this); });
    Bind(Menu.SurfaceProfile, [this] { Command::ViewWaterSurfaceProfile(W, Ui, *this); });
    Bind(Menu.Tile, [this] { Mdi->tileSubWindows(); });
    Bind(Menu.Cascade, [this] { CascadeWindows(); });
    // The list is made when the menu is about to open, so nothing has to maintain it as windows
    // come and go.
    connect(Menu.Window, &QMenu::aboutToShow, this,
            [this] { ListOpenWindows(*Menu.Window, *Mdi); });
    Bind(Menu.HelpCon, [this] { ShowHelpContents(this); });
    Bind(Menu.HelpSer, [this] { ShowHelpSearch(this); });
    Bind(Menu.SelfTest, [this] { Command::SelfTest(Ui); });
    Bind(Menu.About, [this] { OpenAbout(this); });

    // Copy and Print have no menu item; their shortcuts work in results mode.
    CopyAction = new QAction("Copy", this);
    CopyAction->setObjectName("Copy");
    CopyAction->setShortcut(QKeySequence::Copy);
    PrintAction = new QAction("Print", this);
    PrintAction->setObjectName("Print");
    PrintAction->setShortcut(QKeySequence::Print);
    // An action that sits in no menu must belong to a widget, or its shortcut would not fire.
    addAction(CopyAction);
    addAction(PrintAction);
    Bind(CopyAction, [this] { Command::Copy(W, Ui, *this); });
    Bind(PrintAction, [this] { Command::Print(W, Ui); });
    Bind(Menu.PrintPreview, [this] { Command::PrintPreview(W, Ui); });
    Bind(Menu.Export, [this] { Command::Export(W, Ui, *this); });
    // The print button's context menu offers the preview too.
    Strip->Button(PrintButton)->setContextMenuPolicy(Qt::ActionsContextMenu);
    Strip->Button(PrintButton)->addAction(Menu.PrintPreview);

    auto Click = [this](int Index, auto Handler) {
        connect(Strip->Button(Index), &QAbstractButton::clicked, this, Handler);
    };
    // The buttons trigger the actions instead of calling the commands, so a click takes the same
    // path as the menu item, with the history handling around it.
    Click(NewButton, [this] { Menu.New->trigger(); });
    Click(OpenButton, [this] { Menu.Open->trigger(); });
    Click(SaveButton, [this] { Menu.Save->trigger(); });
    Click(RunButton, [this] { OnRun(); });
    Click(RatingTableButton, [this] { Menu.RatTab->trigger(); });
    Click(RatingPlotButton, [this] { Menu.RatPlot->trigger(); });
    Click(ProfileTableButton, [this] { Menu.ProfTab->trigger(); });
    Click(ProfilePlotButton, [this] { Menu.ProfPlot->trigger(); });
    Click(SummaryButton, [this] { Menu.Summary->trigger(); });
    Click(CopyButton, [this] { CopyAction->trigger(); });
    Click(PrintButton, [this] { PrintAction->trigger(); });
}

void MainWindow::Start(QWidget* Splash) {
    PlaceOnScreen();
    // Runs after PlaceOnScreen, whose default place stays when no earlier place was stored.
    RestorePlace();
    show();
    SetViewMode(W, *this, 0);
    // The splash stays up until the main window is on the screen.
    if (Splash != nullptr) {
        Splash->close();
    }
    // The project is emptied before the form is made, because the form takes its texts from the
    // project.
    ResetProject(W.Project, W.App);
    RefreshRecentMenu(Ui, *this);
    ShowProjectForm();
}

void MainWindow::PlaceOnScreen() {
    const QSize Pixels = Screen.isEmpty() ? PrimaryScreenSize() : Screen;
    // MainWindowRect works in twips, 1440 to the inch, so the screen's size is converted on the
    // way in and the rectangle on the way out. At 96 dots per inch a pixel is 15 twips, and a
    // width of 1920 pixels goes in as 28800.
    const TwipsRect R =
        MainWindowRect(PixelsToTwipsX(this, Pixels.width()), PixelsToTwipsY(this, Pixels.height()));
    move(TwipsToPixelsX(this, R.Left), TwipsToPixelsY(this, R.Top));
    resize(TwipsToPixelsX(this, R.Width), TwipsToPixelsY(this, R.Height));
}

void MainWindow::RestorePlace() {
    const std::optional<WindowPlace> Place = ReadWindowPlace(Ui);
    if (!Place) {
        return;
    }
    QList<QRect> Screens;
    // A size given to the constructor stands for one screen at 0, 0. Otherwise the stored place is
    // checked against the usable area of each screen attached now, as one may have been unplugged
    // since.
    if (!Screen.isEmpty()) {
        Screens.push_back(QRect(QPoint(0, 0), Screen));
    } else {
        for (const QScreen* Each : QGuiApplication::screens()) {
            Screens.push_back(Each->availableGeometry());
        }
    }
    // The geometry is set before the maximised state, so that it is the size the window returns to
    // when the user restores it.
    setGeometry(ClampToScreens(Place->Geometry, Screens));
    if (Place->Maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void MainWindow::Quit() {
    // normalGeometry() is the place the window has when it is not maximised. Storing it beside the
    // flag lets RestorePlace bring back both; geometry() would give the maximised size.
    WriteWindowPlace(Ui, {normalGeometry(), isMaximized()});
    CloseHelp();
    EndProgram();
}

// One button serves both directions: with results on show it goes back to the inputs, otherwise it
// calculates.
void MainWindow::OnRun() {
    if (W.App.ResultsMode == 1) {
        Menu.BackInpt->trigger();
    } else {
        Menu.CalcRes->trigger();
    }
}

void MainWindow::OnRecentFile(int Item) {
    // The path comes from the item's data and not from its text, where MenuCaption has doubled the
    // ampersands. It is copied out first, because opening the file can make ShowRecentFiles change
    // the items.
    const std::string Path = Menu.SavedFiles[Item]->data().toString().toStdString();
    ReplacingProject([this, &Path] { Command::OpenRecentFile(W, Ui, *this, Path); });
}

void MainWindow::OnExit() {
    if (Command::Exit(W, Ui)) {
        Quit();
    }
}

// The close box and the system's close request arrive here, while the Exit item goes through
// OnExit. Both ask first and end in Quit.
void MainWindow::closeEvent(QCloseEvent* Event) {
    if (Command::CloseMainWindow(W, Ui, *this)) {
        Event->accept();
        Quit();
    } else {
        Event->ignore();
    }
}

namespace {

// The one local file a drag carries, or nothing.
std::optional<std::string> DroppedFile(const QMimeData& Data) {
    // Several files at once give nothing, rather than the first of them, and so does a web link.
    const QList<QUrl> Urls = Data.urls();
    if (Urls.size() != 1 || !Urls.front().isLocalFile()) {
        return std::nullopt;
    }
    return Urls.front().toLocalFile().toStdString();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* Event) {
    // Only where Open is offered: in input mode.
    if (Menu.Open->isEnabled() && DroppedFile(*Event->mimeData())) {
        // A drag that is not accepted here is shown as refused and gets no dropEvent.
        Event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* Event) {
    const std::optional<std::string> Path = DroppedFile(*Event->mimeData());
    // Tested again at the drop, since accepting the drag earlier settles neither the mode nor the
    // file at this moment.
    if (!Menu.Open->isEnabled() || !Path) {
        return;
    }
    Event->acceptProposedAction();
    // As a recent file's item: the unsaved changes are settled first.
    ReplacingProject([this, &Path] { Command::OpenRecentFile(W, Ui, *this, *Path); });
}

void MainWindow::changeEvent(QEvent* Event) {
    // The area's windows set the caption's mark from their own as they come
    // and go; the mark is the project's.
    if (Event->type() == QEvent::ModifiedChange && isWindowModified() != W.App.Modified.IsSet()) {
        // This sends another ModifiedChange, but by then the mark and the flag agree, so the
        // nested call does not set it again.
        setWindowModified(W.App.Modified.IsSet());
    }
    QMainWindow::changeEvent(Event);
}

bool MainWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Mdi->viewport() && Event->type() == QEvent::Resize) {
        // The viewport already has its new size when the event arrives, so ClientSize() gives the
        // layouts the new measure. The event is then passed on, as the area needs it too.
        Command::ArrangeResultWindows(W, *this);
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool MainWindow::event(QEvent* Event) {
    // The type is tested before the static_cast, which is valid only for an event of this kind.
    if (Event->type() == StatusReadoutEvent::Kind()) {
        CapPanel->setText(static_cast<StatusReadoutEvent*>(Event)->Text);
        return true;
    }
    return QMainWindow::event(Event);
}

QString MainWindow::StatusText() const {
    return CapPanel->text();
}

ProjectForm* MainWindow::Form() const {
    return WindowIn<ProjectForm>(ProjectFrame);
}

// Null before the window's first showing and again after CloseResult.
QWidget* MainWindow::Result(ResultWindow Window) const {
    switch (Window) {
    case ResultWindow::RatingTable:
        return WindowIn<QWidget>(RatTabFrame);
    case ResultWindow::RatingPlot:
        return WindowIn<QWidget>(RatPlotFrame);
    case ResultWindow::ProfileTable:
        return WindowIn<QWidget>(GVFTabFrame);
    case ResultWindow::ProfilePlot:
        return WindowIn<QWidget>(GVFPlotFrame);
    case ResultWindow::Summary:
        return WindowIn<QWidget>(SummaryFrame);
    case ResultWindow::SurfaceProfile:
        return WindowIn<QWidget>(SurfaceFrame);
    }
    return nullptr;
}

QSize MainWindow::ClientSize() const {
    return Mdi->viewport()->size();
}

void MainWindow::CascadeWindows() {
    Mdi->cascadeSubWindows();
    // The cascade gives each window its size hint, which for a result window
    // is hardly more than its title bar: all take the size that keeps the
    // last one inside the area instead.
    QPoint Last;
    const QList<QMdiSubWindow*> Frames = Mdi->subWindowList();
    for (const QMdiSubWindow* Frame : Frames) {
        if (Frame->isVisible()) {
            Last = QPoint(std::max(Last.x(), Frame->x()), std::max(Last.y(), Frame->y()));
        }
    }
    // Every window gets the size that still fits at the lowest, rightmost position. In an area of
    // 1000 by 700 with the last window at 90, 90, each becomes 910 by 610; those further up and
    // left end short of the edge.
    const QSize Size = ClientSize() - QSize(Last.x(), Last.y());
    for (QMdiSubWindow* Frame : Frames) {
        if (Frame->isVisible()) {
            Frame->resize(Size);
        }
    }
}

// CustomizeWindowHint with the title hint alone leaves out the system menu and the close box. The
// frame owns Window and the area owns the frame, so deleting the frame deletes both.
QMdiSubWindow* MainWindow::AddPinned(QWidget* Window) {
    auto* Frame = new PinnedSubWindow;
    Frame->setWidget(Window);
    Mdi->addSubWindow(Frame, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    return Frame;
}

void MainWindow::ClosePinned(QPointer<QMdiSubWindow>& Frame) {
    if (!Frame) {
        return;
    }
    // Out of the area at once, so that nothing finds it; deleted once the
    // command that closed it has returned.
    Frame->hide();
    // Removing the frame also takes away its parent, so the area would no longer delete it;
    // deleteLater has to.
    Mdi->removeSubWindow(Frame);
    Frame->deleteLater();
    // Frame is the member itself, not a copy. Clearing it at once lets a showing that follows in
    // the same command build a new window before the old one is deleted.
    Frame = nullptr;
}

// Returns the member by reference, so that ShowResult can store a new frame in it and ClosePinned
// can clear it. ProfilePlot leaves the switch for the last return, which gives every path a value.
QPointer<QMdiSubWindow>& MainWindow::FrameOf(ResultWindow Window) {
    switch (Window) {
    case ResultWindow::RatingTable:
        return RatTabFrame;
    case ResultWindow::RatingPlot:
        return RatPlotFrame;
    case ResultWindow::ProfileTable:
        return GVFTabFrame;
    case ResultWindow::Summary:
        return SummaryFrame;
    case ResultWindow::SurfaceProfile:
        return SurfaceFrame;
    case ResultWindow::ProfilePlot:
        break;
    }
    return GVFPlotFrame;
}

void MainWindow::CloseProjectForm() {
    ClosePinned(ProjectFrame);
}

void MainWindow::ShowProjectForm() {
    // A form that is already open is kept with whatever has been typed in it; it is only brought
    // to the front.
    if (!ProjectFrame) {
        auto* Form = new ProjectForm(W, Ui);
        connect(Form, &ProjectForm::InputsStored, History, &ProjectHistory::Record);
        // The new form wrote its own texts of the project.
        History->Resync();
        ProjectFrame = AddPinned(Form);
        ProjectFrame->adjustSize();
        // Half of the free space on each side centres the form: 1000 pixels of area and a form 400
        // wide give a left edge of 300. The frame must have its final size by now, hence
        // adjustSize first. A form larger than the area starts at 0, so its title bar is not
        // pushed out of view.
        const QSize Free = ClientSize() - ProjectFrame->size();
        ProjectFrame->move(std::max(0, Free.width() / 2), std::max(0, Free.height() / 2));
    }
    ProjectFrame->show();
    Mdi->setActiveSubWindow(ProjectFrame);
}

void MainWindow::ShowResult(ResultWindow Window) {
    QPointer<QMdiSubWindow>& Frame = FrameOf(Window);
    // An open window only comes to the front and is not filled again. This class fills a table
    // when it creates it, so new results need CloseResult before the next showing.
    if (Frame) {
        Frame->raise();
        Mdi->setActiveSubWindow(Frame);
        return;
    }
    // Created on the first showing: laid out over the client area, then
    // filled (the profile plot's load presses its first flow button).
    switch (Window) {
    case ResultWindow::RatingTable: {
        auto* Table = new RatTabWindow(W);
        Frame = AddPinned(Table);
        Table->LayoutIn(ClientSize());
        Table->Fill();
        break;
    }
    // The rating plot and the water surface profile are only laid out here. Their Draw and Fill
    // are called from DrawResult, which finds the window through the frame stored in this switch.
    case ResultWindow::RatingPlot: {
        auto* Plot = new RatPlotWindow(W, Ui);
        Frame = AddPinned(Plot);
        Plot->LayoutIn(ClientSize());
        break;
    }
    case ResultWindow::ProfileTable: {
        auto* Table = new GVFTabWindow(W);
        Frame = AddPinned(Table);
        Table->LayoutIn(ClientSize());
        Table->Fill();
        break;
    }
    case ResultWindow::ProfilePlot: {
        auto* Plot = new GVFPlotWindow(W, Ui);
        Frame = AddPinned(Plot);
        Plot->LayoutIn(ClientSize());
        Plot->Load();
        break;
    }
    case ResultWindow::Summary: {
        auto* Summary = new SummaryWindow(W);
        Frame = AddPinned(Summary);
        Summary->LayoutIn(ClientSize());
        Summary->Fill();
        break;
    }
    case ResultWindow::SurfaceProfile: {
        auto* Surface = new WaterSurfaceWindow(W);
        Frame = AddPinned(Surface);
        Surface->LayoutIn(ClientSize());
        break;
    }
    }
    Frame->show();
    Mdi->setActiveSubWindow(Frame);
}

// The tables and the summary have no drawing step, so a call for them does nothing, as does one
// for a plot that is not open.
void MainWindow::DrawResult(ResultWindow Window) {
    if (Window == ResultWindow::RatingPlot) {
        if (auto* Plot = WindowIn<RatPlotWindow>(RatPlotFrame)) {
            Plot->Draw();
        }
    } else if (Window == ResultWindow::ProfilePlot) {
        if (auto* Plot = WindowIn<GVFPlotWindow>(GVFPlotFrame)) {
            // The flow to draw is read from the workspace, so PlotFlow must be set before the
            // call.
            Plot->DrawFlow(W.App.PlotFlow);
        }
    } else if (Window == ResultWindow::SurfaceProfile) {
        if (auto* Surface = WindowIn<WaterSurfaceWindow>(SurfaceFrame)) {
            Surface->Fill();
        }
    }
}

void MainWindow::CloseResult(ResultWindow Window) {
    ClosePinned(FrameOf(Window));
}

void MainWindow::LayOutResult(ResultWindow Window) {
    // A window that is not open is passed over; ShowResult lays it out when it creates it.
    const QSize Client = ClientSize();
    switch (Window) {
    case ResultWindow::RatingTable:
        if (auto* Table = WindowIn<RatTabWindow>(RatTabFrame)) {
            Table->LayoutIn(Client);
        }
        break;
    case ResultWindow::RatingPlot:
        if (auto* Plot = WindowIn<RatPlotWindow>(RatPlotFrame)) {
            Plot->LayoutIn(Client);
        }
        break;
    case ResultWindow::ProfileTable:
        if (auto* Table = WindowIn<GVFTabWindow>(GVFTabFrame)) {
            Table->LayoutIn(Client);
        }
        break;
    case ResultWindow::ProfilePlot:
        if (auto* Plot = WindowIn<GVFPlotWindow>(GVFPlotFrame)) {
            Plot->LayoutIn(Client);
        }
        break;
    case ResultWindow::Summary:
        if (auto* Summary = WindowIn<SummaryWindow>(SummaryFrame)) {
            Summary->LayoutIn(Client);
        }
        break;
    case ResultWindow::SurfaceProfile:
        if (auto* Surface = WindowIn<WaterSurfaceWindow>(SurfaceFrame)) {
            Surface->LayoutIn(Client);
        }
        break;
    }
}

PictureSize MainWindow::ResultPictureSize(ResultWindow Window) {
    const PictureBox* Picture = nullptr;
    // The conditional gives null for any other window, which sends the chain on to the next type.
    // A plot that is not open gives null as well and ends with Picture unset.
    if (auto* Plot =
            Window == ResultWindow::RatingPlot ? WindowIn<RatPlotWindow>(RatPlotFrame) : nullptr) {
        Picture = &Plot->Picture();
    } else if (auto* Profile = Window == ResultWindow::ProfilePlot
                                   ? WindowIn<GVFPlotWindow>(GVFPlotFrame)
                                   : nullptr) {
        Picture = &Profile->Picture();
    } else if (auto* Surface = Window == ResultWindow::SurfaceProfile
                                   ? WindowIn<WaterSurfaceWindow>(SurfaceFrame)
                                   : nullptr) {
        Picture = &Surface->Picture();
    }
    // The tables, the summary and a plot that is not open have no picture to measure, so the whole
    // client area stands in.
    if (Picture == nullptr) {
        return {ClientSize().width(), ClientSize().height()};
    }
    return {Picture->width(), Picture->height()};
}

void MainWindow::ApplyViewMode(const ViewModeLayout& Layout) {
    Strip->ApplyViewMode(Layout);
    auto EnableMenu = [](QMenu* Menu, bool Enabled) {
        // A disabled menu's items would still answer their shortcuts.
        Menu->menuAction()->setEnabled(Enabled);
        for (QAction* Item : Menu->actions()) {
            Item->setEnabled(Enabled);
        }
    };
    EnableMenu(Menu.File, Layout.FileMenu);
    EnableMenu(Menu.View, Layout.ViewMenu);
    // The result windows are the ones to arrange and pick.
    EnableMenu(Menu.Window, Layout.ViewMenu);
    Menu.CalcRes->setEnabled(Layout.CalcRes);
    Menu.BackInpt->setEnabled(Layout.BackInpt);
    // Solving changes the inputs, which only input mode edits.
    Menu.SolveFor->setEnabled(Layout.FileMenu);
    CopyAction->setEnabled(Layout.CopyAndPrint);
    PrintAction->setEnabled(Layout.CopyAndPrint);
    // Undo never reaches back across a calculation.
    InputMode = Layout.FileMenu;
    Menu.Edit->menuAction()->setEnabled(InputMode);
    // InputMode has to be set by now. EnableEditItems reads it here and again later, when a signal
    // of the undo stack calls it.
    EnableEditItems();
}

void MainWindow::ConnectHistory() {
    History = new ProjectHistory(W, this);
    History->OnRestored = [this] {
        // Undo and redo change the stored project, so an open form has to write its entries afresh
        // from it. No form may be open, hence the test.
        if (ProjectForm* Shown = Form()) {
            Shown->ShowStored();
        }
    };
    QUndoStack& Stack = History->Stack();
    connect(&Stack, &QUndoStack::canUndoChanged, this, &MainWindow::EnableEditItems);
    connect(&Stack, &QUndoStack::canRedoChanged, this, &MainWindow::EnableEditItems);
    // What was typed but not yet left is the latest change.
    connect(Menu.Undo, &QAction::triggered, this, [this] {
        // With 5 stored and 7 typed in a field not yet left, this makes the 7 a step of its own.
        // The undo then returns to 5 instead of taking back the change before it.
        History->Record("Typing");
        History->Stack().undo();
    });
    connect(Menu.Redo, &QAction::triggered, this, [this] { History->Stack().redo(); });
    EnableEditItems();
}

void MainWindow::OpenSolveFor() {
    SolveForDialog Dialog(W, this);
    Dialog.OnApply = [this](const SolveAnswer& Answer) {
        // What was typed is a step of its own; the solved value is one more.
        History->Record("Typing");
        ApplySolved(W, Answer);
        // Recorded after ApplySolved, so that the step holds the solved value.
        History->Record("Solve For");
        if (ProjectForm* Shown = Form()) {
            Shown->ShowStored();
        }
    };
    Dialog.exec();
}

// The mode is tested beside the stack, because the stack may still hold steps while results are
// shown.
void MainWindow::EnableEditItems() {
    Menu.Undo->setEnabled(InputMode && History->Stack().canUndo());
    Menu.Redo->setEnabled(InputMode && History->Stack().canRedo());
}

void MainWindow::ReplacingProject(const std::function<void()>& Command) {
    // Name and inputs are copied, since the command changes the workspace in place and the
    // comparison needs them as they were.
    const std::string File = W.App.FileName;
    const StoredInputs Inputs = InputsOf(W);
    Command();
    // A cancelled command changes neither, and the undo steps stay. Either difference is enough:
    // two files with equal inputs differ by name, and New on an untitled project with entries
    // differs only in the inputs.
    if (W.App.FileName != File || !(InputsOf(W) == Inputs)) {
        History->Restart();
    }
}

void MainWindow::SavingProject(const std::function<void()>& Command) {
    Command();
    // A command that writes the file clears Modified, and a failed write leaves it as it was. The
    // flag is read because SaveAs returns nothing.
    if (!W.App.Modified.IsSet()) {
        History->MarkSaved();
    }
}

void MainWindow::SetCaption(const std::string& Caption) {
    // Qt shows the placeholder as "*" while the project is modified, and a
    // doubled one in a file name as it is.
    setWindowTitle(QString::fromStdString(Caption).replace("[*]", "[*][*]") + "[*]");
}

void MainWindow::ShowRecentFiles(const RecentFileList& Files) {
    Menu.Sep6->setVisible(true);
    for (std::size_t I = 0; I < Files.size(); ++I) {
        if (Files[I].empty()) {
            continue;
        }
        QAction* Item = Menu.SavedFiles[I];
        Item->setText(MenuCaption(Files[I]));
        Item->setData(QString::fromStdString(Files[I]));
        Item->setVisible(true);
    }
}

} // namespace fluvix
