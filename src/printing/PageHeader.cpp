#include "printing/PageHeader.h"

#include "platform/DrawSurface.h"

namespace fluvix {

void PrintHeaderAtPosition(DrawSurface& Page, const std::string& Description,
                           const PrintDate& Today, double Y) {
    Page.SetFont("Arial", 10, true);
    const std::string Title = "Fluvix v1.0 Output for Project :";
    const double TitleWidth = Page.TextWidth(Title);
    Page.PrintText(Title);

    Page.SetPosition(TitleWidth + 60, Y);
    Page.PrintText(Description);

    const std::string Date = "Date : " + FormatPrintDate(Today);
    Page.SetPosition(1000 - Page.TextWidth(Date) - 10, Y);
    Page.PrintText(Date);
}

void PrintPlotHeader(DrawSurface& Page, const std::string& Description, const PrintDate& Today,
                     double Y) {
    Page.SetPosition(50, 50);
    PrintHeaderAtPosition(Page, Description, Today, Y);
}

} // namespace fluvix
