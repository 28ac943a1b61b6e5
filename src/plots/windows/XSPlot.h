#pragma once

#include "platform/UiServices.h"

#include <QDialog>

namespace fluvix {

struct Workspace;
class PictureBox;

// The cross-section plot window "Cross Section Plot": the section outline
// chosen by its opener (W.Plot.Outline), drawn for W.App.XSPlotSource: alone
// for 0, with the read-out's water surface for 1 and 2. "Copy" puts the
// picture on the clipboard, "Close" closes the window.
class XSPlot : public QDialog {
    Q_OBJECT

  public:
    XSPlot(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);

    // What the picture shows: user scale 1000 by 1000, cleared, then the
    // section as DrawSectionWindow draws it for the current source.
    DrawJob SectionDrawing();

    // The "Copy" and "Close" buttons.
    void OnCopy();
    void OnClose();

  private:
    // 0.9 by 0.8 of the screen, centred; the picture over the top nine
    // tenths, the two buttons below it.
    void LayoutXSPlot();

    Workspace& W;
    UiServices& Ui;
    PictureBox* Picture = nullptr;
    QWidget* Copy = nullptr;
    QWidget* Close = nullptr;
};

// Opens the cross-section plot modally over Parent. The caller has set
// XSPlotSource and the outline (OpenSectionFromProject or a read-out).
void ShowXSPlot(Workspace& W, UiServices& Ui, QWidget* Parent);

} // namespace fluvix
