#pragma once

#include "platform/DrawSurface.h"

#include <string>
#include <vector>

namespace fluvix::test {

// One call on the surface with the state in force when it was made.
struct DrawOp {
    enum class Kind { Scale, Clear, Line, Box, Fill, Text, NewLine, Orientation, EndDocument };
    Kind Type = Kind::Line;
    double X1 = 0, Y1 = 0, X2 = 0,
           Y2 = 0; // Line/Box corners; Text position in X1, Y1; Scale in X1, Y1
    std::string Text;
    int Width = 1;
    LineStyle Style = LineStyle::Solid;
    PaletteColour Colour = PaletteColour::Foreground;
    std::string FontName;
    double FontPoints = 0;
    bool Bold = false;
    PageOrientation Orientation = PageOrientation::Portrait;
};

// A surface that keeps every call. Text extents are deterministic: each
// character is FontPoints user units wide and a line is 2 x FontPoints high.
class RecordingSurface : public DrawSurface {
  public:
    void SetUserScale(double Width, double Height) override;
    void Clear() override;
    void Line(double X1, double Y1, double X2, double Y2) override;
    void Line(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override;
    void Box(double X1, double Y1, double X2, double Y2) override;
    // Recorded as a Fill op in Colour.
    void FillBox(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override;
    void SetLineWidth(int Pixels) override { Width = Pixels; }
    void SetLineStyle(LineStyle S) override { Style = S; }
    void SetForeColour(PaletteColour C) override { Colour = C; }
    void SetPosition(double X, double Y) override;
    double PositionX() const override { return X; }
    double PositionY() const override { return Y; }
    void PrintText(const std::string& Text) override;
    void NewLine() override;
    double TextWidth(const std::string& Text) const override;
    double TextHeight(const std::string& Text) const override;
    void SetFont(const std::string& Name, double Points, bool IsBold) override;
    void SetOrientation(PageOrientation O) override;
    void EndDocument() override;

    // The ops of one kind, in order.
    std::vector<DrawOp> OfKind(DrawOp::Kind Kind) const;
    // The text ops whose text equals Text.
    std::vector<DrawOp> TextsEqual(const std::string& Text) const;
    // The texts printed, in order.
    std::vector<std::string> Texts() const;

    std::vector<DrawOp> Ops;

  private:
    DrawOp Stamp(DrawOp::Kind Kind) const;

    double X = 0, Y = 0;
    int Width = 1;
    LineStyle Style = LineStyle::Solid;
    PaletteColour Colour = PaletteColour::Foreground;
    std::string FontName = "MS Sans Serif";
    double FontPoints = 8.25;
    bool Bold = true;
};

} // namespace fluvix::test
