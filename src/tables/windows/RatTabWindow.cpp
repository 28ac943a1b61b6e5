/*
 * Shows the rating table in a single grid under a title. The constructor creates both as children
 * of the window, LayoutControls places them by shares of its size, and Fill sets the title and the
 * rows from the workspace. Resizing does not refill the grid, so changed data needs a new call to
 * Fill. The workspace is held by reference and must outlive the window.
 */
#include "tables/windows/RatTabWindow.h"

#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/Twips.h"
#include "tables/RatingTableGrid.h"

#include <QLabel>

#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "Rating CurveTable";

int Round(double Value) {
    return static_cast<int>(std::lround(Value));
}

} // namespace

RatTabWindow::RatTabWindow(Workspace& W, QWidget* Parent) : QWidget(Parent), W(W) {
    setObjectName("RatTab");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    Title = new QLabel(this);
    Title->setObjectName("RatLabel");
    Table = new QtGrid(this);
    Table->setObjectName("RatGrid");
    Table->SetAccessibleName(Caption);
}

GridControl& RatTabWindow::Grid() {
    return *Table;
}

void RatTabWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    LayoutControls();
}

void RatTabWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

void RatTabWindow::LayoutControls() {
    const double Wt = PixelsToTwipsX(this, width());
    const double Ht = PixelsToTwipsY(this, height());
    // The grid runs from 8 % to 95 % of the height, with a margin of 2.5 % on either side.
    Table->SetGeometry(Round(0.025 * Wt), Round(0.08 * Ht), Round(0.95 * Wt), Round(0.87 * Ht));
    // The label takes pixels, not twips, and its height comes from its size hint instead of a
    // share, so it follows the font.
    Title->setGeometry(TwipsToPixelsX(this, 0.1 * Wt), TwipsToPixelsY(this, 0.02 * Ht),
                       TwipsToPixelsX(this, 0.8 * Wt), Title->sizeHint().height());
}

void RatTabWindow::Fill() {
    const QString Text = QString::fromStdString(RatingTableTitle(W.Project.Shape));
    Title->setText(Text);
    // Replaces the general caption given in the constructor; trimming keeps blanks around the
    // title out of the accessible name.
    Table->SetAccessibleName(Text.trimmed());
    FillRatingGrid(W, *Table);
}

} // namespace fluvix
