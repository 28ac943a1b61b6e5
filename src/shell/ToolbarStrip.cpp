/*
 * Builds the toolbar's buttons once from a fixed table, and afterwards only shows, hides or
 * re-pictures them. The constructor leaves every button hidden, so none is seen until
 * ApplyViewMode hands over a layout. Hovering and mouse movement both end in ShowStatus, which
 * remembers the button being described and passes its text to OnStatus. ApplyViewMode relies on
 * that memory to clear the text of a button it has just hidden.
 */
#include "shell/ToolbarStrip.h"

#include "platform/widgets/Twips.h"
#include "platform/widgets/TwipsGeometry.h"
#include "shell/PictureButton.h"

#include <QIcon>

namespace fluvix {
namespace {

constexpr double ButtonSize = 375;
constexpr double ButtonTop = 45;
// Leaves the same margin below a button as above it: 45 + 375 + 45 = 465.
constexpr double StripHeight = 465;

struct ButtonPlace {
    int Index;
    double Left; // twips; the picture holders have no place
    const char* Status;
    const char* Icon;
};

constexpr ButtonPlace Places[] = {
    {NewButton, 120, "New - clear all existing variables", ":/icons/new.svg"},
    {OpenButton, 480, "Open - load variables from saved file", ":/icons/open.svg"},
    {SaveButton, 840, "Save - store variables in file", ":/icons/save.svg"},
    {RunButton, 2160, "Run - calculate and display output", ":/icons/run.svg"},
    {RatingTableButton, 3120, "View Rating Table", ":/icons/rating-table.svg"},
    {RatingPlotButton, 3480, "View Plot of Rating Curve", ":/icons/rating-plot.svg"},
    {ProfileTableButton, 4200, "View Profile Table", ":/icons/profile-table.svg"},
    {ProfilePlotButton, 4560, "View Profile Plot", ":/icons/profile-plot.svg"},
    {SummaryButton, 4920, "View Hydraulic Summary", ":/icons/summary.svg"},
    {CopyButton, 5280, "Copy screen to clipboard", ":/icons/copy.svg"},
    {PrintButton, 5640, "Print current output", ":/icons/print.svg"},
    {RunPictureButton, 0, "", ":/icons/run.svg"},
    {BackPictureButton, 0, "", ":/icons/back.svg"},
};

} // namespace

ToolbarStrip::ToolbarStrip(QWidget* Parent) : QWidget(Parent) {
    setObjectName("Picture1");
    setAccessibleName("Toolbar");
    // Without tracking, Qt sends move events only while a mouse button is held, and plain movement
    // over the strip would not clear the status.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette Grey = palette();
    Grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(Grey);
    setFixedHeight(TwipsToPixelsY(this, StripHeight));

    for (const ButtonPlace& Place : Places) {
        auto* Button = new PictureButton(this);
        Button->setObjectName(QString("Image1_%1").arg(Place.Index));
        Button->setIcon(QIcon(QString::fromUtf8(Place.Icon)));
        const QString Status = QString::fromUtf8(Place.Status);
        Button->setToolTip(Status);
        Button->setAccessibleName(Status);
        SetTwipsGeometry(*Button, Place.Left, ButtonTop, ButtonSize, ButtonSize);
        // Index and Status are captured by value because the callback outlives this pass of the
        // loop.
        Button->OnHover = [this, Index = Place.Index, Status] { ShowStatus(Index, Status); };
        Button->hide();
        Buttons[Place.Index] = Button;
    }
}

void ToolbarStrip::ApplyViewMode(const ViewModeLayout& Layout) {
    for (int Index = 0; Index < ToolbarButtonCount; ++Index) {
        if (Buttons[Index] != nullptr) {
            Buttons[Index]->setVisible(Layout.ButtonShown[Index]);
        }
    }
    // The sign is tested first because -1, meaning no button is described, must not index
    // ButtonShown.
    if (StatusButton >= 0 && !Layout.ButtonShown[StatusButton]) {
        ShowStatus(-1, QString());
    }
    // Both holders come from the table, so neither pointer is null; only their icon is read.
    const int Holder = Layout.RunShowsBack ? BackPictureButton : RunPictureButton;
    Buttons[RunButton]->setIcon(Buttons[Holder]->icon());
}

void ToolbarStrip::mouseMoveEvent(QMouseEvent* Event) {
    QWidget::mouseMoveEvent(Event);
    ShowStatus(-1, QString());
}

void ToolbarStrip::ShowStatus(int Index, const QString& Text) {
    StatusButton = Index;
    // Calling an empty std::function throws, so the strip stays usable before a listener is set.
    if (OnStatus) {
        OnStatus(Text);
    }
}

} // namespace fluvix
