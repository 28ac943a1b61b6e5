/*
 * Records drawing calls as a list of DrawOp for tests to inspect. Setters for pen and font add
 * nothing to the list; Stamp copies their values into each later op, so an op shows how it was
 * drawn without a look at the calls before it. Printing moves the text position down by a line
 * height that depends on the font size alone.
 */
#include "support/RecordingSurface.h"

namespace fluvix::test {

DrawOp RecordingSurface::Stamp(DrawOp::Kind Kind) const {
    DrawOp Op;
    Op.Type = Kind;
    Op.Width = Width;
    Op.Style = Style;
    Op.Colour = Colour;
    Op.FontName = FontName;
    Op.FontPoints = FontPoints;
    Op.Bold = Bold;
    return Op;
}

void RecordingSurface::SetUserScale(double W, double H) {
    // The scale is only noted; coordinates and text extents are not converted.
    DrawOp Op = Stamp(DrawOp::Kind::Scale);
    Op.X1 = W;
    Op.Y1 = H;
    Ops.push_back(Op);
}

void RecordingSurface::Clear() {
    // Only the position starts again; pen, font and the ops recorded so far stay.
    X = 0;
    Y = 0;
    Ops.push_back(Stamp(DrawOp::Kind::Clear));
}

void RecordingSurface::Line(double X1, double Y1, double X2, double Y2) {
    Line(X1, Y1, X2, Y2, Colour);
}

void RecordingSurface::Line(double X1, double Y1, double X2, double Y2, PaletteColour C) {
    DrawOp Op = Stamp(DrawOp::Kind::Line);
    Op.X1 = X1;
    Op.Y1 = Y1;
    Op.X2 = X2;
    Op.Y2 = Y2;
    // Replaces the stamped colour in this op alone; the current Colour stays.
    Op.Colour = C;
    Ops.push_back(Op);
}

void RecordingSurface::Box(double X1, double Y1, double X2, double Y2) {
    DrawOp Op = Stamp(DrawOp::Kind::Box);
    Op.X1 = X1;
    Op.Y1 = Y1;
    Op.X2 = X2;
    Op.Y2 = Y2;
    Ops.push_back(Op);
}

void RecordingSurface::FillBox(double X1, double Y1, double X2, double Y2, PaletteColour C) {
    DrawOp Op = Stamp(DrawOp::Kind::Fill);
    Op.X1 = X1;
    Op.Y1 = Y1;
    Op.X2 = X2;
    Op.Y2 = Y2;
    Op.Colour = C;
    Ops.push_back(Op);
}

void RecordingSurface::SetPosition(double NewX, double NewY) {
    X = NewX;
    Y = NewY;
}

void RecordingSurface::PrintText(const std::string& Text) {
    DrawOp Op = Stamp(DrawOp::Kind::Text);
    // The op keeps the position before the move. At 10 points, text printed at (30, 40) is
    // recorded there and the next starts at (0, 60).
    Op.X1 = X;
    Op.Y1 = Y;
    Op.Text = Text;
    Ops.push_back(Op);
    X = 0;
    Y += TextHeight(Text);
}

void RecordingSurface::NewLine() {
    Ops.push_back(Stamp(DrawOp::Kind::NewLine));
    X = 0;
    Y += TextHeight("");
}

double RecordingSurface::TextWidth(const std::string& Text) const {
    // size() counts bytes, so a character of two bytes in UTF-8 counts twice. At 8 points "12.5"
    // is 32 wide.
    return FontPoints * static_cast<double>(Text.size());
}

double RecordingSurface::TextHeight(const std::string&) const {
    return 2 * FontPoints;
}

void RecordingSurface::SetFont(const std::string& Name, double Points, bool IsBold) {
    FontName = Name;
    FontPoints = Points;
    Bold = IsBold;
}

void RecordingSurface::SetOrientation(PageOrientation O) {
    DrawOp Op = Stamp(DrawOp::Kind::Orientation);
    // Stamp leaves Orientation at its default, so only this op tells the page's orientation.
    Op.Orientation = O;
    Ops.push_back(Op);
}

void RecordingSurface::EndDocument() {
    Ops.push_back(Stamp(DrawOp::Kind::EndDocument));
}

std::vector<DrawOp> RecordingSurface::OfKind(DrawOp::Kind Kind) const {
    std::vector<DrawOp> Found;
    for (const auto& Op : Ops) {
        if (Op.Type == Kind) {
            Found.push_back(Op);
        }
    }
    return Found;
}

std::vector<DrawOp> RecordingSurface::TextsEqual(const std::string& Text) const {
    std::vector<DrawOp> Found;
    for (const auto& Op : Ops) {
        // The whole text must match; containing it is not enough.
        if (Op.Type == DrawOp::Kind::Text && Op.Text == Text) {
            Found.push_back(Op);
        }
    }
    return Found;
}

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> Found;
    for (const auto& Op : Ops) {
        if (Op.Type == DrawOp::Kind::Text) {
            Found.push_back(Op.Text);
        }
    }
    return Found;
}

} // namespace fluvix::test
