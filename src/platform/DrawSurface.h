#pragma once

#include <string>

namespace fluvix {

// Colours of the drawing palette. Foreground is the picture's own text colour
// (the window-text colour on screen, black on paper) and Background the
// colour Clear fills with; the others are the palette indices the plots name.
enum class PaletteColour {
    Background = -2,
    Foreground = -1,
    Black = 0,
    Green = 2,
    LightBlue = 9,
    LightGreen = 10,
    LightRed = 12
};

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2 };

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// What plots and printed pages draw on: a screen picture, an image file or a
// printed page. Coordinates are user units after SetUserScale, origin top
// left, y downwards; fonts are in points on the target and are not stretched
// by the user scale.
class DrawSurface {
  public:
    virtual ~DrawSurface() = default;

    virtual void SetUserScale(double Width, double Height) = 0;
    // Erases the surface and puts the drawing position at (0, 0).
    virtual void Clear() = 0;

    virtual void Line(double X1, double Y1, double X2, double Y2) = 0;
    virtual void Line(double X1, double Y1, double X2, double Y2, PaletteColour Colour) = 0;
    // An unfilled rectangle in the current pen.
    virtual void Box(double X1, double Y1, double X2, double Y2) = 0;
    // A rectangle filled with Colour and no outline; leaves the pen as it is.
    virtual void FillBox(double X1, double Y1, double X2, double Y2, PaletteColour Colour) = 0;
    // Pen width in device pixels (1, 2, 4 or 5).
    virtual void SetLineWidth(int Pixels) = 0;
    virtual void SetLineStyle(LineStyle Style) = 0;
    // Colour of lines and text from now on.
    virtual void SetForeColour(PaletteColour Colour) = 0;

    // The top-left corner of the next text.
    virtual void SetPosition(double X, double Y) = 0;
    virtual double PositionX() const = 0;
    virtual double PositionY() const = 0;
    // Draws Text with its top-left corner at the drawing position, then moves
    // the position to x = 0, one line of the current font lower.
    virtual void PrintText(const std::string& Text) = 0;
    // Only moves to the start of the next line.
    virtual void NewLine() = 0;
    virtual double TextWidth(const std::string& Text) const = 0;
    virtual double TextHeight(const std::string& Text) const = 0;
    virtual void SetFont(const std::string& Name, double Points, bool Bold) = 0;

    // Printer side: the orientation of the next page, and the end of one
    // document (what is drawn next starts a new page).
    virtual void SetOrientation(PageOrientation Orientation) = 0;
    virtual void EndDocument() = 0;
};

} // namespace fluvix
