#pragma once

#include "model/GeometryDialogForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace fluvix {

struct Workspace;
class UiServices;

// The rectangular and trapezoidal geometry dialogs: three columns of
// roughness, width and elevation boxes under the section drawing, and for a
// trapezoid the two side slopes. Filled from the project when created.
class GeometryDialog : public QDialog {
    Q_OBJECT

  public:
    // OK: reads the boxes into a copy of the project; on a failure shows the
    // "Input Error" box and stays open with the texts as typed, otherwise
    // stores the copy, marks the geometry entered and closes. True when stored.
    bool PressOk();

    // The texts of the boxes as they stand.
    GeometryDialogFields Fields() const;

  protected:
    GeometryDialog(ChannelShape Shape, Workspace& W, UiServices& Ui, QWidget* Parent);

  private:
    ChannelShape Shape;
    Workspace& W;
    UiServices& Ui;
    QLabel *LLeftRough, *LMainRough, *LRightRough;
    QLineEdit *TLeftRough, *TMainRough, *TRightRough;
    QLineEdit *TLeftWidth, *TMainWidth, *TRightWidth;
    QLineEdit *TLeftElev, *TMainElev, *TRightElev;
    QLineEdit *TLeftSideSlope = nullptr, *TRightSideSlope = nullptr;

    void Show(const GeometryDialogFields& Form);
};

// "Edit Rectangular Channel Geometry".
class RectChannel final : public GeometryDialog {
    Q_OBJECT

  public:
    RectChannel(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);
};

// "Edit Trapezoidal Channel Geometry".
class TrapChannel final : public GeometryDialog {
    Q_OBJECT

  public:
    TrapChannel(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);
};

} // namespace fluvix
