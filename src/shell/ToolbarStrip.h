#pragma once

#include "shell/ViewMode.h"

#include <QWidget>

#include <array>
#include <functional>

namespace fluvix {

class PictureButton;

// The toolbar strip "Picture1" along the top of the main window: the picture
// buttons Image1_0 .. Image1_14 (of the row's fifteen places, 3, 4 and 6 are
// gaps; 13 and 14 never show and hold the Run and Back pictures) and
// Image1_15, the summary's, between the profile plot and Copy; each 375 by
// 375 twips at its place, with its status text as tooltip and accessible
// name. Hovering a button puts its status text on the status line; moving
// over the strip outside the buttons, or hiding the button, clears it.
class ToolbarStrip : public QWidget {
    Q_OBJECT

  public:
    explicit ToolbarStrip(QWidget* Parent = nullptr);

    // The button at Index, or nullptr for a gap.
    PictureButton* Button(int Index) const { return Buttons[Index]; }

    // Shows the buttons of the mode and gives button 5 its picture; clears the
    // status line when it describes a button the mode hides.
    void ApplyViewMode(const ViewModeLayout& Layout);

    // The status line's text changes (empty clears it).
    std::function<void(const QString&)> OnStatus;

  protected:
    void mouseMoveEvent(QMouseEvent* Event) override;

  private:
    void ShowStatus(int Index, const QString& Text);

    std::array<PictureButton*, ToolbarButtonCount> Buttons{};
    int StatusButton = -1; // the button the status line describes, or -1
};

} // namespace fluvix
