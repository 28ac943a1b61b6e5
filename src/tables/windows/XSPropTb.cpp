/*
 * Shows the cross-section properties in a modal dialog whose constructor does all the work. It
 * creates the title, grid and button, sizes them from the screen and then fills the grid, with an
 * error box at the step that fails. ShowXSPropTable builds the dialog on the stack and runs it
 * until it is closed.
 */
#include "tables/windows/XSPropTb.h"

#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TwipsGeometry.h"
#include "tables/XSPropTable.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

// In twips: 81 by 27 pixels at 96 dpi. SizeXSPropTable uses these as upper limits, so at an inner
// width of 10000 twips the button is 1000 wide, and it reaches 1215 from 12150 on.
constexpr double ButtonWidth = 1215;
constexpr double ButtonHeight = 405;

} // namespace

XSPropTb::XSPropTb(Workspace& W, UiServices& Ui, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), W(W), Ui(Ui) {
    setObjectName("XSPropTb");
    setWindowTitle("XS Properties Table");
    setAccessibleName("XS Properties Table");

    Title = new QLabel(this);
    Title->setObjectName("XSLabel");
    Title->setAlignment(Qt::AlignCenter);
    QFont Font = Title->font();
    Font.setBold(true);
    Font.setPointSizeF(Font.pointSizeF() * 1.25);
    Title->setFont(Font);

    Table = new QtGrid(this);
    Table->setObjectName("XSGrid");

    auto* Button = new QPushButton("OK", this);
    Button->setObjectName("OK");
    Button->setAccessibleName("OK");
    Button->setDefault(true);
    OK = Button;
    connect(Button, &QPushButton::clicked, this, &XSPropTb::OnOK);

    // Without a size the title and grid stay empty, but the constructor still returns normally, so
    // ShowXSPropTable opens the dialog after the error box.
    if (!SizeXSPropTable()) {
        ShowPropError(Msg::PropSizingError);
        return;
    }
    Title->setText(QString::fromStdString(XSPropTitle(W.Project.Shape)));
    Title->setAccessibleName(Title->text().trimmed());
    Table->SetAccessibleName(Title->text().trimmed());
    if (!FillXSPropTable(W, *Table)) {
        ShowPropError(Msg::PropFillingError);
    }
}

GridControl& XSPropTb::Grid() {
    return *Table;
}

void XSPropTb::OnOK() {
    accept();
}

bool XSPropTb::SizeXSPropTable() {
    if (!SizeFromScreen(*this, 0.9, 0.8)) {
        return false;
    }
    const double InnerW = PixelsToTwipsX(this, width());
    const double InnerH = PixelsToTwipsY(this, height());
    Table->SetGeometry(
        static_cast<int>(std::lround(0.025 * InnerW)), static_cast<int>(std::lround(0.08 * InnerH)),
        static_cast<int>(std::lround(0.95 * InnerW)), static_cast<int>(std::lround(0.82 * InnerH)));
    SetTwipsGeometry(*Title, 0.1 * InnerW, 0.02 * InnerH, 0.8 * InnerW, 0.05 * InnerH);
    // On a small screen the button shrinks so that it stays inside.
    SetTwipsGeometry(*OK, 0.45 * InnerW, 0.92 * InnerH, std::min(ButtonWidth, 0.1 * InnerW),
                     std::min(ButtonHeight, 0.07 * InnerH));
    return true;
}

// The text is stored in the workspace first and shown from there, so W.App.ErrorMessage still
// holds it after the box is closed.
void XSPropTb::ShowPropError(const char* Message) {
    W.App.ErrorMessage = Message;
    Ui.ShowMessage(W.App.ErrorMessage, Msg::PropErrorTitle, MessageIcon::Stop, MessageButtons::Ok);
}

void ShowXSPropTable(Workspace& W, UiServices& Ui, QWidget* Parent) {
    XSPropTb Window(W, Ui, Parent);
    // Blocks until the dialog is closed; error boxes from the constructor have appeared before
    // this point.
    Window.exec();
}

} // namespace fluvix
