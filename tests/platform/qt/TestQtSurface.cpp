/*
 * Draws through QtSurface on images and PDF files and checks what arrives there. The image tests
 * set a user scale, draw, call Finish and then look at single pixels or at the extent of the dark
 * ones. The PDF tests write a file and read it back with the command line tools pdfinfo and
 * pdftotext, which must be installed. Pages begin with drawing and end with EndDocument, so the
 * orientation set before a page's first drawing decides its format.
 */
#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/SurfaceFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fluvix::LineStyle;
using fluvix::PageOrientation;
using fluvix::PaletteColour;
using fluvix::QtSurface;

// Splits the grey range of 0 to 255 in the middle, so a faintly tinted edge pixel counts as paper.
bool Dark(const QImage& Image, QPoint P) {
    return qGray(Image.pixel(P)) < 128;
}

// The smallest rectangle holding every dark pixel.
QRect Ink(const QImage& Image) {
    QRect Box;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (Dark(Image, {X, Y})) {
                // Uniting with the null rectangle gives the other one, so the first dark pixel
                // needs no special case. A picture without ink returns a null rectangle.
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

// Lengths of the runs of dark pixels along row Y.
std::vector<int> DarkRuns(const QImage& Image, int Y) {
    std::vector<int> Runs;
    int Run = 0;
    for (int X = 0; X < Image.width(); ++X) {
        if (Dark(Image, {X, Y})) {
            ++Run;
        } else if (Run > 0) {
            Runs.push_back(Run);
            Run = 0;
        }
    }
    // A run that touches the right edge has no light pixel after it to close it. A row of dark,
    // dark, light, dark gives 2 and 1, and the 1 is added here.
    if (Run > 0) {
        Runs.push_back(Run);
    }
    return Runs;
}

QString RunTool(const QString& Program, const QStringList& Args) {
    QProcess P;
    P.start(Program, Args);
    // Waits at most 30 seconds. A tool that does not start or finish is recorded as a failure, but
    // the test goes on with whatever output there is.
    EXPECT_TRUE(P.waitForFinished(30000)) << Program.toStdString();
    return QString::fromUtf8(P.readAllStandardOutput());
}

// One line and the pixels it must and must not darken. The end points are in user units, while On
// and Off are in real pixels of the image, whatever its pixel ratio.
struct LineCase {
    const char* Name;
    QSize Pixels;
    double ScaleWidth, ScaleHeight;
    int Width;
    double X1, Y1, X2, Y2;
    std::vector<QPoint> On, Off;
    double PixelRatio = 1;
};

TEST(QtSurface, LinesInUserUnitsLandOnTheirPixels) {
    // User units are stretched to the picture: with a scale of 500 x 250 on 1000 pixels, x = 50
    // lands on 50 * 1000 / 500 = 100 and y = 50 on 50 * 1000 / 250 = 200. Widths grow with the
    // picture, so width 1 covers two pixels on 2000. An even width lies around its coordinate:
    // width 4 at 300 covers columns 298 to 301, and width 2 at 400 covers rows 399 and 400.
    const std::vector<LineCase> Cases = {
        {"one pixel wide, 1000 units on 1000 pixels",
         {1000, 1000},
         1000,
         1000,
         1,
         100,
         200,
         900,
         200,
         {{100, 200}, {500, 200}, {900, 200}},
         {{500, 199}, {500, 201}, {98, 200}, {902, 200}}},
        {"a user scale of 500 x 250 stretches over the whole picture",
         {1000, 1000},
         500,
         250,
         1,
         50,
         50,
         450,
         50,
         {{100, 200}, {500, 200}, {900, 200}},
         {{500, 199}, {500, 201}}},
        {"width 4 covers four columns",
         {1000, 1000},
         1000,
         1000,
         4,
         300,
         100,
         300,
         900,
         {{298, 500}, {301, 500}},
         {{297, 500}, {302, 500}}},
        {"a 2000-pixel picture draws width 1 two pixels wide",
         {2000, 2000},
         1000,
         1000,
         1,
         100,
         200,
         900,
         200,
         {{1000, 399}, {1000, 400}},
         {{1000, 398}, {1000, 401}}},
        {"a picture of pixel ratio 2 is drawn in its logical pixels",
         {2000, 2000},
         1000,
         1000,
         1,
         100,
         200,
         900,
         200,
         {{1000, 399}, {1000, 400}},
         {{1000, 398}, {1000, 401}},
         2},
        {"a line running far outside is clipped by the picture",
         {1000, 1000},
         1000,
         1000,
         1,
         500,
         500,
         1e9,
         500,
         {{600, 500}, {999, 500}},
         {{600, 499}, {499, 500}}},
    };
    for (const LineCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        QImage Image = C.PixelRatio == 1 ? fluvix::NewPictureImage(C.Pixels)
                                         : QImage(C.Pixels, QImage::Format_RGB32);
        if (C.PixelRatio != 1) {
            // A QImage made from a size has undefined contents, so it needs a white ground before
            // dark pixels can mean anything.
            Image.fill(Qt::white);
            // At ratio 2 the 2000 pixels count as 1000 logical ones for the painter, so y = 200
            // still falls on pixel row 400.
            Image.setDevicePixelRatio(C.PixelRatio);
        }
        QtSurface S(Image);
        S.SetUserScale(C.ScaleWidth, C.ScaleHeight);
        S.SetLineWidth(C.Width);
        S.Line(C.X1, C.Y1, C.X2, C.Y2);
        // Painting has to be finished before the image is read below.
        ASSERT_TRUE(S.Finish());
        for (const QPoint& P : C.On) {
            EXPECT_TRUE(Dark(Image, P)) << P.x() << "," << P.y();
        }
        // These lie right beside the line or past its ends, so a line too thick or too long is
        // caught as well.
        for (const QPoint& P : C.Off) {
            EXPECT_FALSE(Dark(Image, P)) << P.x() << "," << P.y();
        }
    }
}

TEST(QtSurface, PaletteColoursAndForeground) {
    struct Case {
        PaletteColour Colour;
        QColor Expected;
    };
    // The text colour given to the surface is what Foreground stands for. It differs from the
    // fixed palette colours, so a mix-up would show.
    const QColor Text(10, 20, 30);
    for (const Case& C : std::vector<Case>{{PaletteColour::Black, {0, 0, 0}},
                                           {PaletteColour::Green, {0, 128, 0}},
                                           {PaletteColour::LightBlue, {0, 0, 255}},
                                           {PaletteColour::LightGreen, {0, 255, 0}},
                                           {PaletteColour::LightRed, {255, 0, 0}},
                                           {PaletteColour::Foreground, Text}}) {
        SCOPED_TRACE(static_cast<int>(C.Colour));
        QImage Image = fluvix::NewPictureImage({1000, 1000});
        QtSurface S(Image, Text);
        S.SetUserScale(1000, 1000);
        S.SetForeColour(C.Colour);
        S.Line(100, 100, 900, 100);
        // A colour given with the line is for that line only.
        S.Line(100, 300, 900, 300, PaletteColour::LightBlue);
        // Drawn without a colour of its own, to show that the light blue before it did not replace
        // the fore colour.
        S.Line(100, 500, 900, 500);
        ASSERT_TRUE(S.Finish());
        EXPECT_EQ(Image.pixelColor(500, 100), C.Expected);
        EXPECT_EQ(Image.pixelColor(500, 300), QColor(0, 0, 255));
        EXPECT_EQ(Image.pixelColor(500, 500), C.Expected);
    }
}

TEST(QtSurface, DashesAndDotsLeaveGaps) {
    QImage Image = fluvix::NewPictureImage({1000, 1000});
    QtSurface S(Image);
    S.SetUserScale(1000, 1000);
    const std::vector<LineStyle> Styles = {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot};
    for (std::size_t I = 0; I < Styles.size(); ++I) {
        S.SetLineStyle(Styles[I]);
        // The styles land on rows 100, 200 and 300, which are examined below.
        S.Line(100, 100 + 100 * I, 900, 100 + 100 * I);
    }
    ASSERT_TRUE(S.Finish());
    const std::vector<int> Solid = DarkRuns(Image, 100);
    const std::vector<int> Dash = DarkRuns(Image, 200);
    const std::vector<int> Dot = DarkRuns(Image, 300);
    ASSERT_EQ(Solid.size(), 1u);
    // Both end pixels belong to the line: 900 - 100 + 1 = 801.
    EXPECT_EQ(Solid[0], 801);
    // The exact pattern is left open. Dashes must make more than ten runs, and dots more runs than
    // dashes with a shorter longest run.
    ASSERT_GT(Dash.size(), 10u);
    ASSERT_GT(Dot.size(), Dash.size());
    EXPECT_LT(*std::max_element(Dot.begin(), Dot.end()),
              *std::max_element(Dash.begin(), Dash.end()));
}

TEST(QtSurface, BoxIsUnfilled) {
    QImage Image = fluvix::NewPictureImage({1000, 1000});
    QtSurface S(Image);
    S.SetUserScale(1000, 1000);
    // The corners are given from the lower right to the upper left, so the order of the two must
    // not matter. The sides lie at x = 200 and 700 and at y = 100 and 600.
    S.Box(700, 600, 200, 100);
    ASSERT_TRUE(S.Finish());
    EXPECT_TRUE(Dark(Image, {200, 300}));
    EXPECT_TRUE(Dark(Image, {700, 300}));
    EXPECT_TRUE(Dark(Image, {450, 100}));
    EXPECT_TRUE(Dark(Image, {450, 600}));
    EXPECT_FALSE(Dark(Image, {450, 300}));
}

TEST(QtSurface, TextStandsBelowAndRightOfThePositionThenMovesToTheNextLine) {
    QImage Image = fluvix::NewPictureImage({1000, 1000});
    QtSurface S(Image);
    S.SetUserScale(1000, 1000);
    S.SetFont("Arial", 10, true);
    S.SetPosition(100, 100);
    // H reaches up and g hangs below the base line, so the ink tests both the top and the bottom
    // of the line.
    S.PrintText("Hg");
    const double Line = S.TextHeight("Hg");
    // Printing returns x to 0, not to the 100 where the text began, and moves y down by one text
    // height.
    EXPECT_EQ(S.PositionX(), 0);
    EXPECT_DOUBLE_EQ(S.PositionY(), 100 + Line);
    S.NewLine();
    EXPECT_DOUBLE_EQ(S.PositionY(), 100 + 2 * Line);
    ASSERT_TRUE(S.Finish());
    const QRect Box = Ink(Image);
    EXPECT_GE(Box.left(), 100);
    // The first letter may start a little right of the position, because a glyph has some space at
    // its side.
    EXPECT_LE(Box.left(), 103);
    EXPECT_GE(Box.top(), 100);
    EXPECT_LE(Box.bottom(), 100 + Line);
    EXPECT_NEAR(Box.width(), S.TextWidth("Hg"), 3);
}

TEST(QtSurface, TextKeepsItsPointSizeWhateverTheUserScale) {
    QSize Drawn[2];
    double Height[2];
    const double Scales[2] = {1000, 250};
    for (int I = 0; I < 2; ++I) {
        QImage Image = fluvix::NewPictureImage({1000, 1000});
        QtSurface S(Image);
        S.SetUserScale(Scales[I], Scales[I]);
        S.SetFont("Arial", 10, false);
        // A tenth of the scale is pixel 100 in both pictures, whether it is written as 100 or as
        // 25 units.
        S.SetPosition(Scales[I] / 10, Scales[I] / 10);
        S.PrintText("Elevation (m)");
        // TextHeight answers in user units, so it is turned into pixels to compare the two scales.
        // A height of 4 units at scale 250 is 4 * 1000 / 250 = 16 pixels.
        Height[I] = S.TextHeight("Elevation (m)") * 1000 / Scales[I];
        ASSERT_TRUE(S.Finish());
        Drawn[I] = Ink(Image).size();
    }
    EXPECT_EQ(Drawn[0], Drawn[1]);
    EXPECT_DOUBLE_EQ(Height[0], Height[1]);
}

TEST(QtSurface, PointsAreResolvedOnTheTarget) {
    // Twice the resolution, twice the pixels; the user units stay the same.
    QImage Normal = fluvix::NewPictureImage({1000, 1000});
    QImage Dense = fluvix::NewPictureImage({2000, 2000});
    QtSurface OnNormal(Normal);
    QtSurface OnDense(Dense);
    for (QtSurface* S : {&OnNormal, &OnDense}) {
        S->SetUserScale(1000, 1000);
        S->SetFont("Arial", 8, true);
    }
    // Within the rounding of the font to whole pixels, a pixel in 11.
    EXPECT_NEAR(OnDense.TextHeight("0.000"), OnNormal.TextHeight("0.000"), 1.5);
    // The tolerance is in user units and allows half a unit for each of the seven characters,
    // since rounded character widths add up along a text.
    EXPECT_NEAR(OnDense.TextWidth("123.456"), OnNormal.TextWidth("123.456"), 3.5);
}

TEST(QtSurface, ArialIsServedByAMetricCompatibleFont) {
    struct Case {
        const char* Asked;
        const char* Served;
    };
    // QFontInfo names the font really found on the system, not the one asked for, so Liberation
    // Sans and DejaVu Sans must be installed.
    for (const Case& C : std::vector<Case>{{"Arial", "Liberation Sans"},
                                           {"MS Sans Serif", "Liberation Sans"},
                                           {"DejaVu Sans", "DejaVu Sans"}}) {
        EXPECT_EQ(QFontInfo(fluvix::SurfaceFont(C.Asked, 10, true)).family().toStdString(),
                  C.Served);
    }
    // Arial's digits are 0.556 em wide: ten of them at 100 pt on a 72-dpi
    // picture, where a point is a pixel and a user unit.
    QImage Image(1000, 200, QImage::Format_RGB32);
    // Qt takes the resolution in dots per metre: 72 / 0.0254 is about 2835.
    Image.setDotsPerMeterX(2835);
    Image.setDotsPerMeterY(2835);
    QtSurface S(Image);
    S.SetUserScale(1000, 200);
    S.SetFont("Arial", 100, false);
    EXPECT_NEAR(S.TextWidth("0123456789"), 556, 6);
}

// Gives each test a temporary directory of its own for one PDF file, with helpers that read back
// page sizes and page texts. The directory is removed along with the fixture.
class PdfPages : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    QString Path() const { return Dir.filePath("pages.pdf"); }

    std::vector<QSizeF> PageSizes() const {
        std::vector<QSizeF> Sizes;
        // Given a page range, pdfinfo prints a size line for each page in it. The upper end of 99
        // just has to lie beyond the pages a test makes.
        const QStringList Lines =
            RunTool("pdfinfo", {"-f", "1", "-l", "99", Path()}).split('\n', Qt::SkipEmptyParts);
        for (const QString& L : Lines) {
            // "Page    2 size: 841.89 x 595.276 pts (A4)"
            if (L.startsWith("Page ") && L.contains(" size:")) {
                // After the colon the words are width, x, height, so the numbers are words 0 and
                // 2.
                const QStringList Words = L.section(':', 1).simplified().split(' ');
                Sizes.emplace_back(Words[0].toDouble(), Words[2].toDouble());
            }
        }
        return Sizes;
    }

    QString PageText(int Page) const {
        const QString N = QString::number(Page);
        // First and last page are the same, which limits the output to that page; the final dash
        // sends the text to standard output.
        return RunTool("pdftotext", {"-f", N, "-l", N, Path(), "-"});
    }

    QTemporaryDir Dir;
};

TEST_F(PdfPages, EachDocumentIsAPageInTheOrientationSetBeforeIt) {
    {
        // The block matters: the surface and then the writer are destroyed at its end, so the file
        // is complete before the tools open it.
        QPdfWriter Pdf(Path());
        fluvix::SetUpPdfPages(Pdf);
        QtSurface S(Pdf);
        S.SetOrientation(PageOrientation::Portrait);
        S.SetUserScale(1000, 1000);
        S.NewLine();
        S.SetPosition(50, 50);
        S.PrintText("first");
        S.EndDocument();
        S.SetOrientation(PageOrientation::Landscape);
        S.SetPosition(50, 50);
        S.PrintText("second");
        // Set while a page is drawn: for the page after it.
        S.SetOrientation(PageOrientation::Portrait);
        S.Line(0, 500, 1000, 500);
        S.EndDocument();
        // Nothing was drawn since the last EndDocument, so this one must not add an empty page;
        // the count below stays at 3.
        S.EndDocument();
        S.SetPosition(50, 50);
        S.PrintText("third");
        S.EndDocument();
        ASSERT_TRUE(S.Finish());
        EXPECT_EQ(S.PagesBegun(), 3);
    }
    const std::vector<QSizeF> Sizes = PageSizes();
    ASSERT_EQ(Sizes.size(), 3u);
    EXPECT_LT(Sizes[0].width(), Sizes[0].height());
    EXPECT_GT(Sizes[1].width(), Sizes[1].height());
    // Portrait again, from the setting made while the landscape page was still being drawn.
    EXPECT_LT(Sizes[2].width(), Sizes[2].height());
    EXPECT_EQ(PageText(1).simplified(), "first");
    EXPECT_EQ(PageText(2).simplified(), "second");
    EXPECT_EQ(PageText(3).simplified(), "third");
}

TEST_F(PdfPages, TheUserScaleCoversThePrintableArea) {
    {
        QPdfWriter Pdf(Path());
        fluvix::SetUpPdfPages(Pdf);
        QtSurface S(Pdf);
        // With this scale the position 500, 500 is half way across but a quarter of the way down.
        S.SetUserScale(1000, 2000);
        S.SetFont("Arial", 10, false);
        S.SetPosition(500, 500);
        S.PrintText("Mark");
        ASSERT_TRUE(S.Finish());
    }
    // A4 is 595.276 x 841.89 pt; 10 mm margins are 28.346 pt.
    const QString Box = RunTool("pdftotext", {"-bbox", Path(), "-"});
    const int Word = Box.indexOf(">Mark<");
    ASSERT_GE(Word, 0) << Box.toStdString();
    // The bbox output gives each word as an element with its corners as attributes. Cutting at the
    // last word element before the text Mark leaves the attributes of that word.
    const QString Tag = Box.left(Word).section("<word", -1);
    const auto Attribute = [&](const char* Name) {
        // Takes what stands between the quotes after the attribute's name.
        return Tag.section(QString(Name) + "=\"", 1).section('"', 0, 0).toDouble();
    };
    // The margins are outside the user scale, so they are added first: x is expected near 297.6 pt
    // and y near 224.6 pt.
    EXPECT_NEAR(Attribute("xMin"), 28.346 + 0.5 * (595.276 - 2 * 28.346), 1.0);
    EXPECT_NEAR(Attribute("yMin"), 28.346 + 0.25 * (841.89 - 2 * 28.346), 2.5);
}

// Setting a scale or an orientation and ending a document draw nothing, so none of them may begin
// a page, and Finish still succeeds.
TEST_F(PdfPages, NothingDrawnBeginsNoPage) {
    QPdfWriter Pdf(Path());
    QtSurface S(Pdf);
    S.SetUserScale(1000, 2000);
    S.SetOrientation(PageOrientation::Landscape);
    S.EndDocument();
    EXPECT_TRUE(S.Finish());
    EXPECT_EQ(S.PagesBegun(), 0);
}

} // namespace
