#pragma once

#include <QDialog>

class QLabel;

namespace fluvix {

struct Workspace;
class UiServices;
class GridControl;
class QtGrid;

// The cross-section properties window "XS Properties Table": the depth table's
// area, wetted perimeter and top width of each subsection in the grid
// XSGrid under the title label XSLabel. On creation it sizes itself from the
// screen and fills the grid; a failure of either shows its "Prop Error" box
// and the window keeps what was filled.
class XSPropTb : public QDialog {
    Q_OBJECT

  public:
    XSPropTb(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);

    GridControl& Grid();
    // The "OK" button: closes the window.
    void OnOK();

  private:
    // 0.9 by 0.8 of the screen, centred; the grid, label and button in
    // shares of the inner size. False when the screen cannot be measured.
    bool SizeXSPropTable();
    void ShowPropError(const char* Message);

    Workspace& W;
    UiServices& Ui;
    QLabel* Title = nullptr;
    QtGrid* Table = nullptr;
    QWidget* OK = nullptr;
};

// Opens the properties window modally over Parent, filled from W.Rating.
void ShowXSPropTable(Workspace& W, UiServices& Ui, QWidget* Parent);

} // namespace fluvix
