#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QUndoStack;

namespace fluvix {

class CellEditLine;
class QtGrid;
class UiServices;
class UserGridEditor;
class PointGridHistory;
struct UserChannelFields;
struct Workspace;

// "Edit User Defined Channel Geometry": the point grid UserGrid with its cell
// editor EditGrid, the three roughness boxes, the two bank stations and the
// buttons that insert, delete, clear, export and import points. Filled from
// the project when created; nothing reaches the project before OK.
class UserChannel : public QDialog {
    Q_OBJECT

  public:
    UserChannel(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);
    ~UserChannel() override;

    // OK: reads the grid and the boxes into a copy of the project; on a
    // failure shows the "Input Error" box (a bad right bank station first in
    // a plain box as well) and stays open with everything as typed,
    // otherwise stores the copy and closes. True when stored.
    bool PressOk();

    // The texts of the grid and the boxes as they stand.
    UserChannelFields Fields();

    // The grid's undo history (Ctrl+Z, Ctrl+Shift+Z): each cell edit, insert,
    // delete, clear and import is one step.
    QUndoStack& PointsHistory();

  protected:
    // Only Cancel and the close box close the dialog: Escape does nothing.
    void keyPressEvent(QKeyEvent* Event) override;

  private:
    void Show(const UserChannelFields& Form);
    // One step of the grid's history, unless a cell is still being edited.
    void RecordPoints(const char* What);

    Workspace& W;
    UiServices& Ui;
    QtGrid* UserGrid;
    CellEditLine* EditGrid;
    QLabel *LMainRough, *LLeftRough, *LRightRough;
    QLineEdit *TMainRough, *TLeftRough, *TRightRough, *TLeftBank, *TRightBank;
    std::unique_ptr<UserGridEditor> GridEditor;
    PointGridHistory* Points = nullptr;
};

// Opens the user-defined geometry editor, modal, filled from the project and
// centred on the screen. Returns true when OK read the grid and the boxes and
// stored them in the project (Shape becomes UserDefined); false on Cancel or
// the close box, which leave the project as it was.
bool OpenUserGeometryEditor(Workspace& W, UiServices& Ui, QWidget* Parent);

} // namespace fluvix
