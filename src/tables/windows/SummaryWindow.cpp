/*
 * Lays a warnings label and three grids out in one window and fills them from the hydraulic
 * summary of the workspace. Fill builds the summary document, sets the warnings, lays the window
 * out again and then fills the grids. That order matters because the height of the warnings text
 * decides where the grids begin. LayoutControls reads the current window size, so both LayoutIn
 * and each resize end in it.
 */
#include "tables/windows/SummaryWindow.h"

#include "insight/HydraulicSummary.h"
#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/Twips.h"
#include "tables/SummaryDocument.h"
#include "tables/SummaryGrid.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "Hydraulic Summary";
constexpr int NameWidth = 3000;
constexpr int CapacityValueWidth = 1500;

int Round(double Value) {
    return static_cast<int>(std::lround(Value));
}

} // namespace

SummaryWindow::SummaryWindow(Workspace& W, QWidget* Parent) : QWidget(Parent), W(W) {
    setObjectName("Summary");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    Warnings = new QLabel(this);
    Warnings->setObjectName("SummaryWarnings");
    Warnings->setWordWrap(true);
    // Plain text keeps Qt from reading a warning that contains markup characters as rich text.
    Warnings->setTextFormat(Qt::PlainText);
    Warnings->setStyleSheet("color: #a00000;");
    Flows = new QtGrid(this);
    Flows->setObjectName("FlowGrid");
    Flows->SetAccessibleName("Hydraulic summary of the flows");
    Rows = new QtGrid(this);
    Rows->setObjectName("RowGrid");
    Rows->SetAccessibleName("Hydraulic summary of the rating rows");
    Capacity = new QtGrid(this);
    Capacity->setObjectName("CapacityGrid");
    Capacity->SetAccessibleName("Capacity of the section");
}

GridControl& SummaryWindow::FlowGrid() {
    return *Flows;
}

GridControl& SummaryWindow::RowGrid() {
    return *Rows;
}

void SummaryWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    LayoutControls();
}

void SummaryWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

// Positions are worked out in twips as shares of the inner size; the label takes pixels and the
// grids twips, so the label's height is converted back before the grids are placed.
void SummaryWindow::LayoutControls() {
    const double Wt = PixelsToTwipsX(this, width());
    const double Ht = PixelsToTwipsY(this, height());
    const int Left = TwipsToPixelsX(this, 0.025 * Wt);
    const int Inner = TwipsToPixelsX(this, 0.95 * Wt);
    // The warnings take the height they need, up to a fifth of the window.
    const int Shown = Warnings->text().isEmpty() ? 0
                                                 : std::min(Warnings->heightForWidth(Inner),
                                                            TwipsToPixelsY(this, 0.2 * Ht));
    Warnings->setGeometry(Left, TwipsToPixelsY(this, 0.02 * Ht), Inner, Shown);
    const double Top = 0.03 * Ht + PixelsToTwipsY(this, Shown);
    // The grids share what lies between the warnings and a bottom margin of 3 %. With a height of
    // 10000 twips, no warnings and a capacity grid of 1500, Top is 300 and Free 9400: the flows
    // get 5170, the rating rows start at 5658 and get 2354, and the capacity grid runs from 8200
    // to 9700.
    const double Free = 0.97 * Ht - Top;
    Flows->SetGeometry(Round(0.025 * Wt), Round(Top), Round(0.95 * Wt), Round(0.55 * Free));
    // The capacity grid shows its five rows whole; the rating rows scroll.
    const int CapacityHeight = 5 * Capacity->RowHeight(0) + 60;
    const double RowsTop = Top + 0.57 * Free;
    const double RowsHeight = std::max(0.0, 0.43 * Free - 0.02 * Free - CapacityHeight);
    Rows->SetGeometry(Round(0.025 * Wt), Round(RowsTop), Round(0.95 * Wt), Round(RowsHeight));
    Capacity->SetGeometry(Round(0.025 * Wt), Round(RowsTop + RowsHeight + 0.02 * Free),
                          NameWidth + CapacityValueWidth + 300, CapacityHeight);
}

void SummaryWindow::Fill() {
    const SummaryDocument Doc = BuildSummaryDocument(SummarizeHydraulics(W));
    QStringList Lines;
    for (const std::string& Warning : Doc.Warnings) {
        Lines << QString::fromStdString(Warning);
    }
    // The text must be set before LayoutControls, which measures its wrapped height and gives an
    // empty text no height.
    Warnings->setText(Lines.join('\n'));
    Warnings->setVisible(!Lines.isEmpty());
    LayoutControls();
    FillSummaryGrid(Doc.Flows, true, NameWidth, *Flows);
    FillSummaryGrid(Doc.Rating, false, NameWidth, *Rows);
    FillSummaryGrid(Doc.Capacity, true, NameWidth, *Capacity);
}

} // namespace fluvix
