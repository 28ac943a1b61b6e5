/*
 * Builds the profile table window, with a results grid above a profile grid and a label over each.
 * The constructor creates the four children with the window as their Qt parent, which deletes them
 * with it. Layout and contents are separate: LayoutControls runs on each resize and from LayoutIn,
 * while Fill alone writes data. The workspace is held by reference, so it must outlive the window.
 */
#include "tables/windows/GVFTabWindow.h"

#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/Twips.h"
#include "tables/ProfileTableGrid.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "GVF Profile Table";

int Round(double Value) {
    return static_cast<int>(std::lround(Value));
}

QLabel* NewLabel(QWidget* Parent, const char* Name, const char* Text) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(Name);
    return Label;
}

QtGrid* NewGrid(QWidget* Parent, const char* Name, const char* Label) {
    auto* Grid = new QtGrid(Parent);
    Grid->setObjectName(Name);
    Grid->SetAccessibleName(Label);
    return Grid;
}

} // namespace

GVFTabWindow::GVFTabWindow(Workspace& W, QWidget* Parent) : QWidget(Parent), W(W) {
    setObjectName("GVFTab");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    ResLabel = NewLabel(this, "ResLabel", "Results");
    ResGrid = NewGrid(this, "ResGrid", "Results");
    ProfLabel = NewLabel(this, "ProfLabel", "Profile");
    ProfGrid = NewGrid(this, "ProfGrid", "Profile");
}

GridControl& GVFTabWindow::ResultsGrid() {
    return *ResGrid;
}

GridControl& GVFTabWindow::ProfileGrid() {
    return *ProfGrid;
}

void GVFTabWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    // Called directly as well, because Qt sends no resize event when the size stays the same.
    LayoutControls();
}

void GVFTabWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

// At a height of 10000 twips the results grid spans 800 to 2800 and the profile grid 3600 to 9600,
// which leaves room for the labels at 200 and 3000.
void GVFTabWindow::LayoutControls() {
    const double Wt = PixelsToTwipsX(this, width());
    const double Ht = PixelsToTwipsY(this, height());
    ResGrid->SetGeometry(Round(0.05 * Wt), Round(0.08 * Ht), Round(0.9 * Wt), Round(0.2 * Ht));
    ProfGrid->SetGeometry(Round(0.05 * Wt), Round(0.36 * Ht), Round(0.9 * Wt), Round(0.6 * Ht));
    ProfLabel->adjustSize();
    // Labels are plain Qt widgets placed in pixels, so their shares are converted back from twips,
    // which the grids take directly.
    ProfLabel->move(TwipsToPixelsX(this, 0.45 * Wt), TwipsToPixelsY(this, 0.3 * Ht));
    ResLabel->adjustSize();
    ResLabel->move(TwipsToPixelsX(this, 0.45 * Wt), TwipsToPixelsY(this, 0.02 * Ht));
}

void GVFTabWindow::Fill() {
    const QFontMetrics Metrics(font());
    // Measures a sample text in the window's font and widens it by Share, so the columns follow
    // the font: a sample 1000 twips wide with a share of 1.2 gives 1200.
    const auto TwipsOf = [&](const char* Sample, double Share) {
        return Round(Share * PixelsToTwipsX(this, Metrics.horizontalAdvance(Sample)));
    };
    FillResultsGrid(W.Project, W.Profiles, *ResGrid, TwipsOf(ResultsNameSample, 1.2),
                    TwipsOf(ResultsValueSample, 1.5));
    FillProfileGrid(W.Project, W.Profiles, *ProfGrid);
}

} // namespace fluvix
