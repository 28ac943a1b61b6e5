/*
 * Maps drawing calls in user units onto a QPainter, for a single picture or a run of pages. Calls
 * that draw go through BeginDrawing, which opens the painter or the next page when needed, and
 * then scale their coordinates from the user scale to Area. Colour, line style, font and position
 * are kept as plain state and applied when something is drawn, so they carry over from page to
 * page. Drawing calls report no errors; the first failure is remembered and Finish returns it.
 */
#include "platform/qt/QtSurface.h"

#include "platform/qt/SurfaceFont.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

// Pen pixels are those of a 96-dpi screen.
constexpr double ReferenceDpi = 96.0;

// Shapes with a NaN or infinite coordinate are dropped before BeginDrawing is called, so they do
// not start a page either.
bool Finite(double A, double B, double C, double D) {
    return std::isfinite(A) && std::isfinite(B) && std::isfinite(C) && std::isfinite(D);
}

Qt::PenStyle ToQtStyle(LineStyle Style) {
    switch (Style) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// A pen of an odd number of pixels is centred on a pixel, an even one on a
// pixel edge, so that straight lines cover whole pixels and stay crisp.
// Logical is in painter units, Ratio of them to a pixel.
double Snap(double Logical, int PenPixels, double Ratio) {
    // With a ratio of 1, 10.3 becomes 10.5 for a 1-pixel pen and 10 for a 2-pixel pen. With a
    // ratio of 2 and a 1-pixel pen, 10.3 is pixel 20.6, snapped to 20.5 and returned as 10.25.
    const double Pixel = Logical * Ratio;
    return (PenPixels % 2 == 1 ? std::floor(Pixel) + 0.5 : std::round(Pixel)) / Ratio;
}

} // namespace

QtSurface::QtSurface(QPaintDevice& Picture, QColor Foreground, QColor Background)
    : Device(Picture), ForegroundColour(Foreground), BackgroundColour(Background),
      Font(SurfaceFont("MS Sans Serif", 8.25, true)) {}

// The device's layout is read here, so it must be set up before the surface is made; BeginDrawing
// puts this copy back over a later change. PageNext can be copied from PageNow because PageNow is
// declared first.
QtSurface::QtSurface(QPagedPaintDevice& PagedDevice)
    : Device(PagedDevice), Paged(&PagedDevice), PageNow(PagedDevice.pageLayout()),
      PageNext(PageNow), ForegroundColour(Qt::black), BackgroundColour(Qt::white),
      Font(SurfaceFont("Arial", 10, false)) {}

// Covers a caller that leaves without Finish; the result of end() is then lost.
QtSurface::~QtSurface() {
    if (Painter.isActive()) {
        Painter.end();
    }
}

// Tells three states apart: painter not yet open, page ended by EndDocument, and page under way,
// which needs no work. Once Failed is set, later drawing calls do nothing.
bool QtSurface::BeginDrawing() {
    if (Failed) {
        return false;
    }
    if (!Painter.isActive()) {
        if (Paged != nullptr) {
            // The first page takes its layout when painting begins, so this has to come before
            // begin().
            Paged->setPageLayout(PageNext);
            PageNow = PageNext;
        }
        if (!Painter.begin(&Device)) {
            Failed = true;
            return false;
        }
        // begin() resets the painter's settings, so the hints can only be set after it.
        Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        Pages = 1;
    } else if (PageDone) {
        // A page layout applies to the page that newPage() starts.
        Paged->setPageLayout(PageNext);
        if (!Paged->newPage()) {
            Failed = true;
            return false;
        }
        PageNow = PageNext;
        ++Pages;
    } else {
        return true;
    }
    PageDone = false;
    // Set afresh for each page, because a change of orientation changes the printable area.
    if (Paged != nullptr) {
        Painter.setClipRect(Area());
    }
    return true;
}

QRectF QtSurface::Area() const {
    if (Paged == nullptr) {
        // A picture with a device pixel ratio is painted in logical pixels.
        return {0, 0, Device.width() / PixelRatio(), Device.height() / PixelRatio()};
    }
    // Before the first page and between documents the answer is for the page to come, so text
    // measured right after SetOrientation already fits the new shape.
    const bool OnPage = Painter.isActive() && !PageDone;
    const QPageLayout& Layout = OnPage ? PageNow : PageNext;
    // The painter's origin is the top-left corner of the printable area.
    return {QPointF(0, 0), QSizeF(Layout.paintRectPixels(Device.logicalDpiX()).size())};
}

double QtSurface::PixelRatio() const {
    return Paged == nullptr ? Device.devicePixelRatioF() : 1.0;
}

QPointF QtSurface::ToDevice(double UserX, double UserY, int Pen) const {
    // With a user scale 100 wide on an area of 500 pixels, X = 25 lands on 125, which a 1-pixel
    // pen moves to 125.5.
    const QRectF A = Area();
    const double Ratio = PixelRatio();
    return {Snap(A.left() + UserX * A.width() / ScaleWidth, Pen, Ratio),
            Snap(A.top() + UserY * A.height() / ScaleHeight, Pen, Ratio)};
}

int QtSurface::PenPixels() const {
    // A width of 1 gives 1 pixel at 96 dpi and 13 at 1200 dpi (12.5 rounded). The lower limit of 1
    // keeps a width of 0 visible.
    const double Density = Device.logicalDpiY() / ReferenceDpi * PixelRatio();
    return std::max(1, static_cast<int>(std::lround(Width * Density)));
}

QPen QtSurface::MakePen(const QColor& C, int Pen, Qt::PenCapStyle Cap,
                        Qt::PenJoinStyle Join) const {
    // Pen counts device pixels while QPen takes painter units, hence the division: 3 pixels at a
    // ratio of 2 make a width of 1.5.
    return QPen(C, Pen / PixelRatio(), ToQtStyle(Style), Cap, Join);
}

QColor QtSurface::PaletteToQColor(PaletteColour C) const {
    switch (C) {
    case PaletteColour::Foreground:
        return ForegroundColour;
    case PaletteColour::Background:
        return BackgroundColour;
    case PaletteColour::Black:
        return {0, 0, 0};
    case PaletteColour::Green:
        return {0, 128, 0};
    case PaletteColour::LightBlue:
        return {0, 0, 255};
    case PaletteColour::LightGreen:
        return {0, 255, 0};
    case PaletteColour::LightRed:
        return {255, 0, 0};
    }
    return ForegroundColour;
}

void QtSurface::SetUserScale(double W, double H) {
    // A scale without an area would map everything to infinity; keep the last.
    if (W > 0 && H > 0) {
        // Both sides are taken or neither. A NaN fails the comparison too.
        ScaleWidth = W;
        ScaleHeight = H;
    }
}

void QtSurface::Clear() {
    // On a paged device this starts a page if none is under way. The position goes back to the
    // origin even when drawing has failed.
    if (BeginDrawing()) {
        Painter.fillRect(Area(), BackgroundColour);
    }
    X = 0;
    Y = 0;
}

void QtSurface::StrokeLine(double X1, double Y1, double X2, double Y2, const QColor& C) {
    if (!Finite(X1, Y1, X2, Y2) || !BeginDrawing()) {
        return;
    }
    const int Pen = PenPixels();
    // Round caps join the segments of a curve; dashes and dots keep flat
    // ends so that their gaps stay open.
    const Qt::PenCapStyle Cap = Style == LineStyle::Solid ? Qt::RoundCap : Qt::FlatCap;
    Painter.setPen(MakePen(C, Pen, Cap, Qt::RoundJoin));
    Painter.drawLine(ToDevice(X1, Y1, Pen), ToDevice(X2, Y2, Pen));
}

void QtSurface::Line(double X1, double Y1, double X2, double Y2) {
    StrokeLine(X1, Y1, X2, Y2, PaletteToQColor(Colour));
}

void QtSurface::Line(double X1, double Y1, double X2, double Y2, PaletteColour C) {
    StrokeLine(X1, Y1, X2, Y2, PaletteToQColor(C));
}

void QtSurface::Box(double X1, double Y1, double X2, double Y2) {
    if (!Finite(X1, Y1, X2, Y2) || !BeginDrawing()) {
        return;
    }
    const int Pen = PenPixels();
    Painter.setPen(MakePen(PaletteToQColor(Colour), Pen, Qt::SquareCap, Qt::MiterJoin));
    Painter.setBrush(Qt::NoBrush);
    // The corners may come in any order; normalized() sorts them out after mapping.
    Painter.drawRect(QRectF(ToDevice(X1, Y1, Pen), ToDevice(X2, Y2, Pen)).normalized());
}

void QtSurface::FillBox(double X1, double Y1, double X2, double Y2, PaletteColour C) {
    if (!Finite(X1, Y1, X2, Y2) || !BeginDrawing()) {
        return;
    }
    // The corners are mapped without Snap, since there is no pen to align with the pixels.
    const QRectF A = Area();
    const QPointF First(A.left() + X1 * A.width() / ScaleWidth,
                        A.top() + Y1 * A.height() / ScaleHeight);
    const QPointF Second(A.left() + X2 * A.width() / ScaleWidth,
                         A.top() + Y2 * A.height() / ScaleHeight);
    Painter.fillRect(QRectF(First, Second).normalized(), PaletteToQColor(C));
}

void QtSurface::SetLineWidth(int Pixels) {
    Width = Pixels;
}

void QtSurface::SetLineStyle(LineStyle S) {
    Style = S;
}

void QtSurface::SetForeColour(PaletteColour C) {
    Colour = C;
}

void QtSurface::SetPosition(double NewX, double NewY) {
    X = NewX;
    Y = NewY;
}

void QtSurface::PrintText(const std::string& Text) {
    // BeginDrawing is tested first, so even an empty text starts a page. The position moves to the
    // next line whether or not anything was drawn.
    if (BeginDrawing() && !Text.empty() && std::isfinite(X) && std::isfinite(Y)) {
        const QRectF A = Area();
        const QFontMetricsF Metrics(Font, &Device);
        const QPointF TopLeft(A.left() + X * A.width() / ScaleWidth,
                              A.top() + Y * A.height() / ScaleHeight);
        Painter.setFont(Font);
        Painter.setPen(PaletteToQColor(Colour));
        // drawText takes the baseline, while the position is the top of the line, so the ascent is
        // added.
        Painter.drawText(TopLeft + QPointF(0, Metrics.ascent()), QString::fromStdString(Text));
    }
    MoveToNextLine();
}

void QtSurface::NewLine() {
    // An empty line starts the page on a paged device.
    BeginDrawing();
    MoveToNextLine();
}

void QtSurface::MoveToNextLine() {
    X = 0;
    Y += TextHeight("");
}

double QtSurface::TextWidth(const std::string& Text) const {
    const QFontMetricsF Metrics(Font, &Device);
    return Metrics.horizontalAdvance(QString::fromStdString(Text)) * ScaleWidth / Area().width();
}

// The result is the font's line spacing in user units and does not depend on the text, so
// MoveToNextLine can pass an empty one. A spacing of 15 pixels on an area 300 pixels high with a
// user height of 100 gives 5.
double QtSurface::TextHeight(const std::string&) const {
    const QFontMetricsF Metrics(Font, &Device);
    return Metrics.lineSpacing() * ScaleHeight / Area().height();
}

void QtSurface::SetFont(const std::string& Name, double Points, bool Bold) {
    Font = SurfaceFont(Name, Points, Bold);
}

void QtSurface::SetOrientation(PageOrientation O) {
    // Only the next page's layout changes; a page under way keeps its shape.
    PageNext.setOrientation(O == PageOrientation::Landscape ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
}

void QtSurface::EndDocument() {
    if (Paged != nullptr && Painter.isActive()) {
        // Only a mark is set, and the page is started by the next drawing call. A last EndDocument
        // therefore leaves no blank page behind, and two in a row act as one.
        PageDone = true;
    }
}

// Also true when nothing was ever drawn, so a caller that needs content has to check PagesBegun as
// well. A repeated call finds the painter closed and returns the same answer.
bool QtSurface::Finish() {
    if (Painter.isActive() && !Painter.end()) {
        Failed = true;
    }
    return !Failed;
}

} // namespace fluvix
