#pragma once

#include "platform/DrawSurface.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QRectF>

class QPaintDevice;
class QPagedPaintDevice;

namespace fluvix {

// The drawing surface on a QPainter. A picture (a QImage or an SVG generator)
// is one drawing area, the whole device. A paged device (a PDF writer or a
// printer) is a run of pages, one per document: EndDocument makes the next
// drawing start a new page, SetOrientation sets that page's orientation, and
// the user scale covers the page's printable area.
//
// Coordinates are mapped here rather than by a painter transform, so that
// pens stay in device pixels and fonts in points on the target. One pen
// pixel is 1/96 inch of the target, so lines keep their weight on dense
// targets. Drawing starts at the first call that draws; Finish ends it.
class QtSurface : public DrawSurface {
  public:
    explicit QtSurface(QPaintDevice& Picture, QColor Foreground = Qt::black,
                       QColor Background = Qt::white);
    explicit QtSurface(QPagedPaintDevice& Pages);
    ~QtSurface() override;

    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void SetUserScale(double Width, double Height) override;
    void Clear() override;
    void Line(double X1, double Y1, double X2, double Y2) override;
    void Line(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override;
    void Box(double X1, double Y1, double X2, double Y2) override;
    void FillBox(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override;
    void SetLineWidth(int Pixels) override;
    void SetLineStyle(LineStyle Style) override;
    void SetForeColour(PaletteColour Colour) override;
    void SetPosition(double X, double Y) override;
    double PositionX() const override { return X; }
    double PositionY() const override { return Y; }
    void PrintText(const std::string& Text) override;
    void NewLine() override;
    double TextWidth(const std::string& Text) const override;
    double TextHeight(const std::string& Text) const override;
    void SetFont(const std::string& Name, double Points, bool Bold) override;
    void SetOrientation(PageOrientation Orientation) override;
    void EndDocument() override;

    // Ends the drawing; a PDF or SVG target writes its file now. False when
    // the device could not be drawn on (an unwritable file, say).
    bool Finish();
    // Pages begun on a paged device; 1 for a picture drawn on.
    int PagesBegun() const { return Pages; }

  private:
    // Opens the painter or the next page before anything is drawn.
    bool BeginDrawing();
    // The area that the user scale covers, in device pixels.
    QRectF Area() const;
    // Pixels per painter unit: a picture's device pixel ratio, 1 on pages.
    double PixelRatio() const;
    // Snapped to the pixels of a pen PenPixels wide.
    QPointF ToDevice(double UserX, double UserY, int PenPixels) const;
    // The current line width in pixels of the device.
    int PenPixels() const;
    QPen MakePen(const QColor& Colour, int PenPixels, Qt::PenCapStyle Cap,
                 Qt::PenJoinStyle Join) const;
    QColor PaletteToQColor(PaletteColour Colour) const;
    void StrokeLine(double X1, double Y1, double X2, double Y2, const QColor& Colour);
    void MoveToNextLine();

    QPaintDevice& Device;
    QPagedPaintDevice* Paged = nullptr;
    QPainter Painter;
    bool Failed = false;
    bool PageDone = false;
    int Pages = 0;
    // Paged devices: the layout of the page being drawn and of the next one.
    QPageLayout PageNow, PageNext;

    double ScaleWidth = 1, ScaleHeight = 1;
    double X = 0, Y = 0;
    int Width = 1;
    LineStyle Style = LineStyle::Solid;
    PaletteColour Colour = PaletteColour::Foreground;
    QColor ForegroundColour, BackgroundColour;
    QFont Font;
};

} // namespace fluvix
