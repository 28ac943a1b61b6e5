/*
 * Prints the title, the project description and the date as a page's header. The title goes to the
 * current drawing position, which the caller must set first, as PrintPlotHeader does.
 */
#include "printing/PageHeader.h"

#include "platform/DrawSurface.h"
#include "printing/PageText.h"

namespace fluvix {

void PrintHeaderAtPosition(DrawSurface& Page, const std::string& Description,
                           const PrintDate& Today, double Y) {
    // Set before the widths below are measured, since they depend on the font.
    Page.SetFont("Arial", 10, true);
    const std::string Title = "Fluvix v1.0 Output for Project :";
    const double TitleWidth = Page.TextWidth(Title);
    Page.PrintText(Title);

    const std::string Date = "Date : " + FormatPrintDate(Today);
    const double DescriptionX = TitleWidth + 60;
    const double DateX = 1000 - Page.TextWidth(Date) - 10;
    // A blank's width keeps a long description off the date.
    Page.SetPosition(DescriptionX, Y);
    // With a title 300 wide, a date 150 wide and a blank of 5, the description starts at 360, the
    // date at 840, and 840 - 5 - 360 = 475 units remain.
    Page.PrintText(FittedText(Page, Description, DateX - Page.TextWidth(" ") - DescriptionX));

    Page.SetPosition(DateX, Y);
    Page.PrintText(Date);
}

void PrintPlotHeader(DrawSurface& Page, const std::string& Description, const PrintDate& Today,
                     double Y) {
    Page.SetPosition(50, 50);
    PrintHeaderAtPosition(Page, Description, Today, Y);
}

} // namespace fluvix
