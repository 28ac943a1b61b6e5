/*
 * Runs one layout several times: first without drawing, at falling font sizes, to find a height
 * that fits, then once more to draw at the size found. Body sends a PageFlow through the warnings
 * and the three tables, and each table function returns its bottom, which Body stores in Flow.Y as
 * the start of what follows. Text wraps by its measured width, so the font has to be set in the
 * measuring passes too. A step that moves down only when drawing would make the two kinds of pass
 * disagree.
 */
#include "printing/SummaryPrint.h"

#include "platform/DrawSurface.h"
#include "plots/PlotText.h"
#include "printing/PageHeader.h"
#include "printing/PageText.h"
#include "tables/SummaryDocument.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fluvix {
namespace {

constexpr double PageLeft = 60;
constexpr double PageRight = 940;
constexpr double BodyTop = 105;
constexpr double BodyBottom = 975;
constexpr double NameWidth = 220;
constexpr double BlockGap = 20;
// More rating rows than this print in two blocks side by side.
constexpr std::size_t OneBlockRows = 50;

// Text broken at blanks into lines no wider than Width; a word wider than
// Width keeps a line of its own.
std::vector<std::string> Wrapped(const DrawSurface& Page, const std::string& Text, double Width) {
    std::vector<std::string> Lines;
    std::string Line;
    std::size_t Start = 0;
    // The test lets Start equal the size, so an empty text still makes one pass and gives one
    // empty line. The find result is clamped to the size, which makes the last word end with the
    // text.
    while (Start <= Text.size()) {
        const std::size_t End = std::min(Text.find(' ', Start), Text.size());
        const std::string Word = Text.substr(Start, End - Start);
        const std::string Longer = Line.empty() ? Word : Line + " " + Word;
        // The first word of a line is taken without measuring; otherwise a word that is too wide
        // would push an empty line ahead of itself.
        if (!Line.empty() && Page.TextWidth(Longer) > Width) {
            Lines.push_back(Line);
            Line = Word;
        } else {
            Line = Longer;
        }
        Start = End + 1;
    }
    Lines.push_back(Line);
    return Lines;
}

// Lays out the page from Y down; draws only when Draw, so that the same
// steps measure the page and print it.
class PageFlow {
  public:
    PageFlow(DrawSurface& Page, bool Draw, double Points) : Page(Page), Draw(Draw), Points(Points) {
        Page.SetFont("Arial", Points, false);
        // The height is taken from the regular font just set, and bold headings use the same
        // pitch.
        Pitch = Page.TextHeight("");
    }

    // Top of the next item. Table leaves it alone, so that two blocks can start at the same
    // height; its callers store the returned bottom here.
    double Y = BodyTop;

    void Paragraph(const std::string& Text) {
        Page.SetFont("Arial", Points, false);
        for (const std::string& Line : Wrapped(Page, Text, PageRight - PageLeft)) {
            if (Draw) {
                PrintAt(Page, PageLeft, Y, Line);
            }
            Y += Pitch;
        }
    }

    void Gap() { Y += Pitch / 2; }

    // Rows First..Last of Table (its headings above them), in the columns
    // starting at Left with the given widths, the first column left-aligned
    // when it names the rows; returns the bottom.
    double Table(const SummaryTable& T, std::size_t First, std::size_t Last, double Left,
                 const std::vector<double>& Widths, double Top, bool NamesRows) {
        double RowTop = Top;
        // Prints one row and moves RowTop down by its tallest cell: if one cell wraps to three
        // lines, the whole row takes three pitches. Cells beyond the given widths are left out.
        auto Row = [&](const std::vector<std::string>& Cells, bool Heading) {
            // Set before wrapping, because bold text is wider and may break into more lines.
            Page.SetFont("Arial", Points, Heading);
            std::size_t Lines = 1;
            double X = Left;
            for (std::size_t C = 0; C < Cells.size() && C < Widths.size(); ++C) {
                const auto Parts = Wrapped(Page, Cells[C], Widths[C] - 4);
                Lines = std::max(Lines, Parts.size());
                // Only the output depends on Draw; the line count above is taken in both passes.
                for (std::size_t L = 0; Draw && L < Parts.size(); ++L) {
                    const double LineY = RowTop + Pitch * static_cast<double>(L);
                    if (C == 0 && NamesRows) {
                        PrintAt(Page, X + 2, LineY, Parts[L]);
                    } else {
                        PrintCentredIn(Page, X, Widths[C], LineY, Parts[L]);
                    }
                }
                X += Widths[C];
            }
            RowTop += Pitch * static_cast<double>(Lines);
        };
        // A negative heading count becomes 0 here, as the conversion to an unsigned type would
        // make it huge.
        const auto Headings = static_cast<std::size_t>(std::max(0, T.HeadingRows));
        for (std::size_t R = 0; R < Headings && R < T.Rows.size(); ++R) {
            Row(T.Rows[R], true);
        }
        if (Draw) {
            double Right = Left;
            for (const double W : Widths) {
                Right += W;
            }
            Page.SetLineWidth(1);
            Page.Line(Left, RowTop + 1, Right, RowTop + 1, PaletteColour::Black);
        }
        // Room for the rule, added in the measuring pass as well although no rule is drawn then.
        RowTop += 2;
        // Last may lie beyond the table, as it can for the second rating block, so the row count
        // also ends the loop.
        for (std::size_t R = First; R <= Last && R < T.Rows.size(); ++R) {
            Row(T.Rows[R], false);
        }
        return RowTop;
    }

  private:
    DrawSurface& Page;
    bool Draw;
    double Points;
    double Pitch = 0;
};

double FlowTable(PageFlow& Flow, const SummaryTable& T) {
    const int Cols = T.Cols();
    if (Cols == 0) {
        return Flow.Y;
    }
    std::vector<double> Widths = {NameWidth};
    for (int C = 1; C < Cols; ++C) {
        // The columns after the first share what the name column leaves: 880 - 220 = 660, or 220
        // each with four columns. With a single column the loop does not run, so there is no
        // division by zero.
        Widths.push_back((PageRight - PageLeft - NameWidth) / (Cols - 1));
    }
    return Flow.Table(T, static_cast<std::size_t>(T.HeadingRows), T.Rows.size() - 1, PageLeft,
                      Widths, Flow.Y, true);
}

double RatingTable(PageFlow& Flow, const SummaryTable& T) {
    const int Cols = T.Cols();
    if (Cols == 0) {
        return Flow.Y;
    }
    const std::size_t First = static_cast<std::size_t>(T.HeadingRows);
    // Compared first because an unsigned subtraction would wrap when there are no rows below the
    // headings.
    const std::size_t Count = T.Rows.size() > First ? T.Rows.size() - First : 0;
    const std::size_t Blocks = Count > OneBlockRows ? 2 : 1;
    // Rounded up, so that an odd row goes to the first block: 51 rows give 26 on the left and 25
    // on the right.
    const std::size_t PerBlock = (Count + Blocks - 1) / std::max<std::size_t>(Blocks, 1);
    const double BlockWidth =
        (PageRight - PageLeft - BlockGap * static_cast<double>(Blocks - 1)) / Blocks;
    // With two blocks each is (880 - 20) / 2 = 430 wide, and the second starts at 60 + 450 = 510.
    const std::vector<double> Widths(static_cast<std::size_t>(Cols), BlockWidth / Cols);
    double Bottom = Flow.Y;
    for (std::size_t B = 0; B < Blocks; ++B) {
        const std::size_t From = First + B * PerBlock;
        const double Left = PageLeft + static_cast<double>(B) * (BlockWidth + BlockGap);
        // Both blocks start at Flow.Y and wrapped cells can make either one taller, so the lower
        // bottom counts.
        Bottom =
            std::max(Bottom, Flow.Table(T, From, From + PerBlock - 1, Left, Widths, Flow.Y, false));
    }
    return Bottom;
}

// A narrow table of a name and a value, under the rating rows.
double CapacityTable(PageFlow& Flow, const SummaryTable& T) {
    if (T.Cols() == 0) {
        return Flow.Y;
    }
    return Flow.Table(T, static_cast<std::size_t>(T.HeadingRows), T.Rows.size() - 1, PageLeft,
                      {NameWidth, 100}, Flow.Y, true);
}

// The bottom of the page's body at the given font size.
double Body(DrawSurface& Page, const SummaryDocument& Doc, bool Draw, double Points) {
    // A new flow for each pass starts again at BodyTop with its own pitch.
    PageFlow Flow(Page, Draw, Points);
    for (const std::string& Warning : Doc.Warnings) {
        Flow.Paragraph(Warning);
    }
    if (!Doc.Warnings.empty()) {
        Flow.Gap();
    }
    Flow.Y = FlowTable(Flow, Doc.Flows);
    Flow.Gap();
    Flow.Y = RatingTable(Flow, Doc.Rating);
    Flow.Gap();
    Flow.Y = CapacityTable(Flow, Doc.Capacity);
    return Flow.Y;
}

} // namespace

void PrintSummary(DrawSurface& Page, const SummaryDocument& Doc, const std::string& Description,
                  const PrintDate& Today) {
    PrintPlotHeader(Page, Description, Today, 50);
    const std::string Title = "Hydraulic Summary";
    PrintAt(Page, 500 - Page.TextWidth(Title) / 2, 80, Title);

    double Points = 8;
    // Sizes 8 down to 4.5 are measured in steps of 0.5. At 4 the loop ends without measuring, and
    // the page is drawn at that size.
    while (Points > 4 && Body(Page, Doc, false, Points) > BodyBottom) {
        Points -= 0.5;
    }
    Body(Page, Doc, true, Points);
}

} // namespace fluvix
