/*
 * Runs a modal dialog with a picture of a channel cross section and buttons to copy it or close.
 * ShowXSPlot builds the dialog and blocks in exec; the constructor already lays out and draws, so
 * the workspace must hold the outline and its source beforehand. One drawing job, SectionDrawing,
 * serves both the screen and the clipboard.
 */
#include "plots/windows/XSPlot.h"

#include "model/Workspace.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StatusReadout.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TwipsGeometry.h"
#include "plots/PlotPictures.h"
#include "plots/PointerReadout.h"

#include <QPushButton>

#include <algorithm>

namespace fluvix {
namespace {

constexpr double ButtonWidth = 1215;
constexpr double ButtonHeight = 405;

QPushButton* NewButton(QWidget* Parent, const char* Name, const char* Caption) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(Name);
    Button->setAccessibleName(Caption);
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // click one of them.
    Button->setAutoDefault(false);
    return Button;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons and just the title is asked back, so the
// dialog is left through its Close button or the keyboard.
XSPlot::XSPlot(Workspace& W, UiServices& Ui, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), W(W), Ui(Ui) {
    setObjectName("XSPlot");
    setWindowTitle("Cross Section Plot");
    setAccessibleName("Cross Section Plot");

    Picture = new PictureBox(this);
    Picture->setObjectName("Picture1");
    Picture->setAccessibleName("Cross Section Plot");
    // The outline is drawn raised only when it shows the water of a read-out.
    Picture->OnMouseMove = [this](double X, double) {
        const double Raise =
            this->W.App.XSPlotSource == SectionSource::Project ? 0 : this->W.Plot.SectionRaise;
        ShowStatusReadout(this, QString::fromStdString(SectionPointerText(this->W.Plot, Raise, X)));
    };
    Picture->OnLeave = [this] { ShowStatusReadout(this, {}); };
    QPushButton* CopyButton = NewButton(this, "BCopy", "Copy");
    QPushButton* CloseButton = NewButton(this, "BClose", "Close");
    Copy = CopyButton;
    Close = CloseButton;
    setTabOrder(CopyButton, CloseButton);
    connect(CopyButton, &QPushButton::clicked, this, &XSPlot::OnCopy);
    connect(CloseButton, &QPushButton::clicked, this, &XSPlot::OnClose);

    // Needs the picture and both buttons, so it comes after their creation.
    LayoutXSPlot();
}

void XSPlot::LayoutXSPlot() {
    SizeFromScreen(*this, 0.9, 0.8);
    const int InnerW = width();
    const int InnerH = height();
    const double InnerHTwips = PixelsToTwipsY(this, InnerH);
    const double InnerWTwips = PixelsToTwipsX(this, InnerW);
    // On a small screen the buttons shrink so that they stay apart and inside.
    const double Width = std::min(ButtonWidth, 0.13 * InnerWTwips);
    // The limits follow from the positions below: Copy ends at 0.4 + 0.13 = 0.53 of the width,
    // before Close at 0.55, and the buttons end at 0.92 + 0.07 = 0.99 of the height. They take
    // effect below about 9346 twips of width and 5786 of height.
    const double Height = std::min(ButtonHeight, 0.07 * InnerHTwips);
    SetTwipsGeometry(*Close, 0.55 * InnerWTwips, 0.92 * InnerHTwips, Width, Height);
    SetTwipsGeometry(*Copy, 0.4 * InnerWTwips, 0.92 * InnerHTwips, Width, Height);
    Picture->setGeometry(0, 0, InnerW, static_cast<int>(0.9 * InnerH));
    Picture->Redraw(SectionDrawing());
}

DrawJob XSPlot::SectionDrawing() {
    return [this](DrawSurface& S) { DrawSectionPicture(S, W); };
}

void XSPlot::OnCopy() {
    // The clipboard picture is drawn afresh by the job at the picture's present size, not grabbed
    // from the screen.
    Ui.SetClipboardPicture(Picture->width(), Picture->height(), SectionDrawing());
}

void XSPlot::OnClose() {
    accept();
}

void ShowXSPlot(Workspace& W, UiServices& Ui, QWidget* Parent) {
    XSPlot Window(W, Ui, Parent);
    Window.exec();
}

} // namespace fluvix
