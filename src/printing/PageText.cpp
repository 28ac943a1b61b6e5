#include "printing/PageText.h"

#include "platform/DrawSurface.h"
#include "plots/PlotText.h"

namespace fluvix {

void PrintCentredIn(DrawSurface& Page, double Left, double Width, double Y,
                    const std::string& Text) {
    PrintAt(Page, Left + (Width - Page.TextWidth(Text)) / 2, Y, Text);
}

} // namespace fluvix
