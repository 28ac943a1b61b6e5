/*
 * Places or shortens text by its width as measured in the page's current font, so the font must be
 * set before either function is called.
 */
#include "printing/PageText.h"

#include "platform/DrawSurface.h"
#include "plots/PlotText.h"

namespace fluvix {

void PrintCentredIn(DrawSurface& Page, double Left, double Width, double Y,
                    const std::string& Text) {
    // Text 30 wide in a column 80 wide from 60 starts at 85; text wider than the column overhangs
    // equally on both sides.
    PrintAt(Page, Left + (Width - Page.TextWidth(Text)) / 2, Y, Text);
}

std::string FittedText(const DrawSurface& Page, const std::string& Text, double Width) {
    if (Page.TextWidth(Text) <= Width) {
        return Text;
    }
    static const std::string Ellipsis = "\u2026";
    std::string Start = Text;
    // Each pass removes at least one character, so the loop ends.
    while (!Start.empty()) {
        // Back over a whole UTF-8 character: its continuation bytes first.
        while (!Start.empty() && (static_cast<unsigned char>(Start.back()) & 0xC0) == 0x80) {
            Start.pop_back();
        }
        if (!Start.empty()) {
            Start.pop_back();
        }
        while (!Start.empty() && Start.back() == ' ') {
            Start.pop_back();
        }
        if (Page.TextWidth(Start + Ellipsis) <= Width) {
            return Start + Ellipsis;
        }
    }
    // Text that fits nowhere, not even as a bare ellipsis, comes back empty.
    return Page.TextWidth(Ellipsis) <= Width ? Ellipsis : std::string();
}

} // namespace fluvix
