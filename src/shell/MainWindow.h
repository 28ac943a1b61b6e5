#pragma once

#include "shell/ShellMenus.h"
#include "shell/ShellWindows.h"
#include "shell/WarningBoxes.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace fluvix {

struct Workspace;
class UiServices;
class ToolbarStrip;
class ProjectHistory;
class ProjectForm;

// The main window "Main": a multiple-document frame with the toolbar strip
// Picture1 along the top, the status line CapPanel along the bottom and the
// File, Go, View and Help menus. It hosts the project form and the five
// result windows as subwindows without a close box, and binds every menu
// item, button and shortcut to its command. While it exists, the warnings
// of every computation are shown as "Fluvix - Warning" boxes.
class MainWindow : public QMainWindow, public ShellWindows {
    Q_OBJECT

  public:
    // Screen is the screen's size in pixels; empty takes the primary screen's.
    MainWindow(Workspace& W, UiServices& Ui, QSize Screen = {}, QWidget* Parent = nullptr);
    ~MainWindow() override;

    // The main window's load: sized from the screen and shown, input mode,
    // Splash closed, an empty project, the recent files listed and the
    // project form shown.
    void Start(QWidget* Splash = nullptr);

    // Ends the program without asking: closes help, then runs EndProgram.
    void Quit();

    // The menu items' and buttons' handlers.
    void OnRun();
    void OnRecentFile(int Item);
    void OnExit();

    // Replaceable for tests: how the program ends, and how the modal about
    // box opens.
    std::function<void()> EndProgram;
    std::function<void(QWidget*)> OpenAbout;

    ToolbarStrip& Toolbar() { return *Strip; }
    const ShellMenus& Menus() const { return Menu; }
    QMdiArea& Area() { return *Mdi; }
    // The status line's text.
    QString StatusText() const;
    ProjectForm* Form() const;
    QWidget* Result(ResultWindow Window) const;
    // The main window's client area, which the result windows fill.
    QSize ClientSize() const;

    // ShellWindows.
    void CloseProjectForm() override;
    void ShowProjectForm() override;
    void ShowResult(ResultWindow Window) override;
    void DrawResult(ResultWindow Window) override;
    void CloseResult(ResultWindow Window) override;
    void LayOutResult(ResultWindow Window) override;
    PictureSize ResultPictureSize(ResultWindow Window) override;
    double ScreenPixelRatio() const override { return devicePixelRatioF(); }
    void ApplyViewMode(const ViewModeLayout& Layout) override;
    void SetCaption(const std::string& Caption) override;
    void ShowRecentFiles(const RecentFileList& Files) override;

  protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    // A project file dropped on the window opens as Open would open it.
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // A picture's read-out under the pointer goes to the status line.
    bool event(QEvent* Event) override;

  private:
    void BuildStatusLine();
    void ConnectCommands();
    void ConnectHistory();
    // Undo and Redo: in input mode, when the history has a step that way.
    void EnableEditItems();
    // Go > Solve For: the dialog, whose Apply is one step of the history.
    void OpenSolveFor();
    // Window > Cascade: the windows overlap, each as large as the area allows.
    void CascadeWindows();
    // Runs a command that may put another project in place; the history
    // starts again when it did.
    void ReplacingProject(const std::function<void()>& Command);
    // Runs a command that may write the project; the history is clean when
    // it did.
    void SavingProject(const std::function<void()>& Command);
    void PlaceOnScreen();
    // The place the window had when the program last ended, on the screens
    // there are now.
    void RestorePlace();
    QMdiSubWindow* AddPinned(QWidget* Window);
    void ClosePinned(QPointer<QMdiSubWindow>& Frame);
    QPointer<QMdiSubWindow>& FrameOf(ResultWindow Window);

    Workspace& W;
    UiServices& Ui;
    QSize Screen;
    WarningBoxes Warnings;
    WarningSink* PreviousSink;

    ToolbarStrip* Strip = nullptr;
    QLabel* CapPanel = nullptr;
    QMdiArea* Mdi = nullptr;
    ShellMenus Menu;
    QAction* CopyAction = nullptr;
    QAction* PrintAction = nullptr;
    ProjectHistory* History = nullptr;
    bool InputMode = true;

    QPointer<QMdiSubWindow> ProjectFrame;
    QPointer<QMdiSubWindow> RatTabFrame, RatPlotFrame, GVFTabFrame, GVFPlotFrame, SummaryFrame,
        SurfaceFrame;
};

} // namespace fluvix
