#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace fluvix {

// The main window's menus "&File", "&Go", "&View" and "&Help" and their
// items, each QAction named as the program names it (New, Open, Save,
// SaveAs, sep6, SavedFiles_0 .. SavedFiles_3, Exit, CalcRes, BackInpt,
// SolveFor, RatTab, RatPlot, ProfTab, ProfPlot, Summary, HelpCon, HelpSer, SelfTest, About). The
// separator sep6 and the recent-file items start hidden. Below the views,
// the View menu offers what acts on the current view beyond Copy and Print
// (PrintPreview, Export), since the File menu is closed in results mode. The
// "&Window" menu (WindowMenu) before Help holds Tile and Cascade and a
// separator, below which the main window lists its open windows. The
// "&Edit" menu (EditMenu) after File holds Undo and Redo of the inputs.
struct ShellMenus {
    QMenu* File = nullptr;
    QMenu* Edit = nullptr;
    QMenu* Go = nullptr;
    QMenu* View = nullptr;
    QMenu* Window = nullptr;
    QMenu* Help = nullptr;
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* Sep6 = nullptr;
    std::array<QAction*, 4> SavedFiles{};
    QAction* Exit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* CalcRes = nullptr;
    QAction* BackInpt = nullptr;
    QAction* SolveFor = nullptr;
    QAction* RatTab = nullptr;
    QAction* RatPlot = nullptr;
    QAction* ProfTab = nullptr;
    QAction* ProfPlot = nullptr;
    QAction* Summary = nullptr;
    QAction* SurfaceProfile = nullptr;
    QAction* PrintPreview = nullptr;
    QAction* Export = nullptr;
    QAction* Tile = nullptr;
    QAction* Cascade = nullptr;
    QAction* HelpCon = nullptr;
    QAction* HelpSer = nullptr;
    QAction* SelfTest = nullptr;
    QAction* About = nullptr;
};

// Builds the menus into Bar, with the standard shortcuts where nothing
// conflicts: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Z, Ctrl+Shift+Z, F5,
// Ctrl+E and F1.
ShellMenus BuildShellMenus(QMenuBar& Bar);

} // namespace fluvix
