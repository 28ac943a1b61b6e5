/*
 * Fills a menu bar from top to bottom, so the order of the calls is the order on screen. The
 * returned struct only points at the menus and items: the bar owns the menus and each menu its
 * items, so the pointers last no longer than Bar. Nothing is connected here; the items do nothing
 * until their signals are.
 */
#include "shell/ShellMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace fluvix {
namespace {

QMenu* NewMenu(QMenuBar& Bar, const char* Caption, const char* Name) {
    QMenu* Menu = Bar.addMenu(QString::fromUtf8(Caption));
    Menu->setObjectName(QString::fromUtf8(Name));
    return Menu;
}

// Captions are read as UTF-8 because some end in an ellipsis character. Without a Shortcut the
// empty sequence leaves the item with no key.
QAction* NewItem(QMenu* Menu, const char* Caption, const QString& Name,
                 const QKeySequence& Shortcut = {}) {
    QAction* Item = Menu->addAction(QString::fromUtf8(Caption));
    Item->setObjectName(Name);
    Item->setShortcut(Shortcut);
    return Item;
}

} // namespace

ShellMenus BuildShellMenus(QMenuBar& Bar) {
    ShellMenus M;
    M.File = NewMenu(Bar, "&File", "FileMenu");
    M.New = NewItem(M.File, "&New", "New", QKeySequence::New);
    M.Open = NewItem(M.File, "&Open", "Open", QKeySequence::Open);
    M.File->addSeparator();
    M.Save = NewItem(M.File, "&Save", "Save", QKeySequence::Save);
    // New, Open and Save take the platform's standard keys, while this one is spelled out.
    M.SaveAs = NewItem(M.File, "Save&As", "SaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    M.Sep6 = M.File->addSeparator();
    M.Sep6->setObjectName("sep6");
    M.Sep6->setVisible(false);
    // The count must match the SavedFiles array. Names start at 0, so SavedFiles_0 is the first
    // entry. The captions are empty, and hiding the items avoids blank rows until there are paths
    // to show.
    for (int I = 0; I < 4; ++I) {
        M.SavedFiles[I] = NewItem(M.File, "", QString("SavedFiles_%1").arg(I));
        M.SavedFiles[I]->setVisible(false);
    }
    M.File->addSeparator();
    M.Exit = NewItem(M.File, "E&xit", "Exit");

    M.Edit = NewMenu(Bar, "&Edit", "EditMenu");
    M.Undo = NewItem(M.Edit, "&Undo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Fixed rather than QKeySequence::Redo, whose main key on Windows is Ctrl+Y.
    M.Redo = NewItem(M.Edit, "&Redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    M.Go = NewMenu(Bar, "&Go", "GoMenu");
    M.CalcRes = NewItem(M.Go, "&Calculate Results", "CalcRes", QKeySequence(Qt::Key_F5));
    M.BackInpt = NewItem(M.Go, "&Back To Input", "BackInpt");
    M.Go->addSeparator();
    M.SolveFor = NewItem(M.Go, "Solve &For…", "SolveFor");

    M.View = NewMenu(Bar, "&View", "ViewMenu");
    M.RatTab = NewItem(M.View, "&Rating Curve Table", "RatTab");
    M.RatPlot = NewItem(M.View, "Rating &Curve Plot", "RatPlot");
    M.ProfTab = NewItem(M.View, "Profile &Table", "ProfTab");
    M.ProfPlot = NewItem(M.View, "&Profile Plot", "ProfPlot");
    M.Summary = NewItem(M.View, "Hydraulic &Summary", "Summary");
    M.SurfaceProfile = NewItem(M.View, "Water Surface &Profile…", "SurfaceProfile");
    M.View->addSeparator();
    M.PrintPreview = NewItem(M.View, "Print Pre&view…", "PrintPreview");
    M.Export = NewItem(M.View, "&Export…", "Export", QKeySequence(Qt::CTRL | Qt::Key_E));

    M.Window = NewMenu(Bar, "&Window", "WindowMenu");
    M.Tile = NewItem(M.Window, "&Tile", "Tile");
    M.Cascade = NewItem(M.Window, "&Cascade", "Cascade");
    M.Window->addSeparator();

    M.Help = NewMenu(Bar, "&Help", "HelpMenu");
    M.HelpCon = NewItem(M.Help, "&Contents", "HelpCon", QKeySequence(Qt::Key_F1));
    M.HelpSer = NewItem(M.Help, "&Search", "HelpSer");
    M.SelfTest = NewItem(M.Help, "Self-&Test", "SelfTest");
    M.Help->addSeparator();
    M.About = NewItem(M.Help, "&About", "About");
    return M;
}

} // namespace fluvix
