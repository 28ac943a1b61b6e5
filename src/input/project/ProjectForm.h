#pragma once

#include "input/project/ProjectFormWindows.h"
#include "model/ProjectFormFields.h"
#include "model/Units.h"

#include <QWidget>

#include <string>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fluvix {

struct Workspace;
class UiServices;

// The project form "Fluvix Project": description, channel shape, slope and
// rating-curve options, with the buttons that open the geometry, roughness
// and boundary dialogs and the two previews. On creation it runs
// FillProjectForm into W.Form and shows those texts; what the user types
// goes straight back into W.Form, which ReadProjectForm and BuildDepthTable
// read. A click on a shape option stores Shape at once. A box edited to
// differ from the stored value, another shape, a dialog's OK and another
// Units choice (which converts every stored value after asking) mark the
// project modified, and each announces itself in InputsStored.
//
// It can stand on its own or be hosted as a subwindow of the main window.
class ProjectForm : public QWidget {
    Q_OBJECT

  public:
    ProjectForm(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr,
                ProjectFormWindows Windows = ModalProjectWindows());

    // The buttons' handlers.
    void EditGeometry();
    void EditRoughness();
    void EditBoundaries();
    void ShowPropertiesTable();
    void ShowSectionPlot();

    // Shows the texts and the shape W holds now (after an undo or a redo),
    // storing nothing and announcing nothing.
    void ShowStored();

  protected:
    // Undo and Redo keys pressed in a box reach the project's history, not the
    // box's own.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  signals:
    // The user stored a change: a box left edited, a shape clicked or a
    // dialog's OK. What names it ("Channel Slope").
    void InputsStored(const QString& What);

  private:
    void BuildControls();
    void ShowFormFields();
    void BindBox(QLineEdit& Box, std::string ProjectFormFields::*Field);
    void StoreShapeOption(int Option);
    // The Units choice and the unit labels as the project holds them.
    void ShowUnits();
    // A new choice of units: asks first, then converts every stored value
    // (one undo step); a No or a box that is not a number keeps the project.
    void ChooseUnits(UnitSystem To);
    // After a geometry dialog's OK the section plot button is shown exactly
    // when the geometry of the current shape is ready.
    void FollowGeometry();

    Workspace& W;
    UiServices& Ui;
    ProjectFormWindows Windows;

    QLineEdit* Description = nullptr;
    QLineEdit* Slope = nullptr;
    QLineEdit* MaxDepth = nullptr;
    QLineEdit* DepthInc = nullptr;
    QLabel* MaxDepthLabel = nullptr;
    QLabel* DepthIncLabel = nullptr;
    QComboBox* UnitsChoice = nullptr;
    QButtonGroup* Shapes = nullptr;
    QPushButton* SectionPlotButton = nullptr;
    bool Restoring = false;
};

} // namespace fluvix
