/*
 * Checks where a drawing lands in pixels, through a shown PictureBox and through DrawPicture
 * without any widget. Most of the drawings set a user scale of 1000 x 1000 on a 200 x 100 picture,
 * so a line at user y 500 belongs on pixel row 50. The pixel helpers tell a sharp line from a
 * blurred one, and the box's mouse and resize handlers are checked by what they record in local
 * variables.
 */
#include "platform/widgets/PictureBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace fluvix {
namespace {

// A horizontal line across the middle of a 1000 x 1000 picture.
void MiddleLine(DrawSurface& S) {
    S.SetUserScale(1000, 1000);
    S.Clear();
    S.SetLineWidth(1);
    S.Line(0, 500, 1000, 500);
}

// Black and white leave a gap between 40 and 215, so a grey pixel from a blurred edge passes
// neither test.
bool IsBlack(QRgb Pixel) {
    return qRed(Pixel) < 40 && qGreen(Pixel) < 40 && qBlue(Pixel) < 40;
}
bool IsWhite(QRgb Pixel) {
    return qRed(Pixel) > 215 && qGreen(Pixel) > 215 && qBlue(Pixel) > 215;
}

// The rows of pixel column X that are not white, top to bottom.
std::vector<int> MarkedRows(const QImage& Image, int X) {
    // Collects grey rows as well as black ones, so a line smeared over two rows gives two entries
    // and fails a comparison with {50}.
    std::vector<int> Rows;
    for (int Y = 0; Y < Image.height(); ++Y) {
        if (!IsWhite(Image.pixel(X, Y))) {
            Rows.push_back(Y);
        }
    }
    return Rows;
}

class PictureBoxTest : public ::testing::Test {
  protected:
    PictureBoxTest() {
        Box.resize(200, 100);
        Box.show();
    }
    PictureBox Box;
};

TEST_F(PictureBoxTest, LineLandsOnItsPixels) {
    Box.Redraw(MiddleLine);
    const QImage& Image = Box.Image();
    ASSERT_EQ(Image.size(), QSize(200, 100));
    for (int X : {1, 100, 198}) {
        EXPECT_EQ(MarkedRows(Image, X), std::vector<int>({50})) << "x " << X;
        EXPECT_TRUE(IsBlack(Image.pixel(X, 50)));
    }
    // What is painted is the picture, pixel for pixel.
    const QImage Shown = Box.grab().toImage();
    EXPECT_TRUE(IsBlack(Shown.pixel(100, 50)));
    EXPECT_TRUE(IsWhite(Shown.pixel(100, 40)));
}

TEST_F(PictureBoxTest, MouseUpGivesUserUnits) {
    Box.Redraw([](DrawSurface& S) { S.SetUserScale(1000, 2000); });
    struct Up {
        Qt::MouseButton Button = Qt::NoButton;
        Qt::KeyboardModifiers Modifiers;
        double X = 0, Y = 0;
    } Got;
    Box.OnMouseUp = [&](Qt::MouseButton B, Qt::KeyboardModifiers M, double X, double Y) {
        Got = {B, M, X, Y};
    };
    // The point (50, 25) is a quarter of the way along each side of 200 x 100, which is 250 of
    // 1000 across and 500 of 2000 down.
    QTest::mouseClick(&Box, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 25));
    EXPECT_EQ(Got.Button, Qt::LeftButton);
    EXPECT_TRUE(Got.Modifiers & Qt::ShiftModifier);
    EXPECT_NEAR(Got.X, 250, 1e-9);
    EXPECT_NEAR(Got.Y, 500, 1e-9);
    EXPECT_EQ(Box.ScaleWidth(), 1000);
    EXPECT_EQ(Box.ScaleHeight(), 2000);
}

TEST_F(PictureBoxTest, ResizeAsksTheOwnerAndDoesNotStretch) {
    Box.Redraw(MiddleLine);
    int Resizes = 0;
    Box.OnResize = [&] { ++Resizes; };
    Box.resize(400, 300);
    EXPECT_EQ(Resizes, 1);
    EXPECT_EQ(Box.Image().size(), QSize(200, 100));
    // A stretched picture would have its line at row 150, half of the new height. The old one
    // keeps it at row 50 and ends at column 200, so (100, 150) and (300, 50) are both blank.
    const QImage Shown = Box.grab().toImage();
    EXPECT_TRUE(IsBlack(Shown.pixel(100, 50)));
    EXPECT_TRUE(IsWhite(Shown.pixel(100, 150)));
    EXPECT_TRUE(IsWhite(Shown.pixel(300, 50)));
}

TEST(DrawPicture, TwiceTheDevicePixelsStayCrisp) {
    double ScaleW = 0, ScaleH = 0;
    const QImage One = DrawPicture(QSize(200, 100), 1.0, 96, MiddleLine, ScaleW, ScaleH);
    const QImage Two = DrawPicture(QSize(200, 100), 2.0, 96, MiddleLine, ScaleW, ScaleH);
    EXPECT_EQ(ScaleW, 1000);
    EXPECT_EQ(ScaleH, 1000);
    ASSERT_EQ(Two.size(), QSize(400, 200));
    EXPECT_EQ(Two.devicePixelRatio(), 2.0);
    EXPECT_EQ(Two.deviceIndependentSize(), QSizeF(200, 100));
    // One widget pixel of pen is two device pixels, fully black: no blur.
    EXPECT_EQ(MarkedRows(Two, 200), std::vector<int>({99, 100}));
    EXPECT_TRUE(IsBlack(Two.pixel(200, 99)));
    EXPECT_TRUE(IsBlack(Two.pixel(200, 100)));
    EXPECT_EQ(MarkedRows(One, 100), std::vector<int>({50}));
}

TEST(DrawPicture, TextKeepsItsSizeInUserUnits) {
    double ScaleW = 0, ScaleH = 0, WidthOne = 0, WidthTwo = 0;
    // The returned drawing writes through a reference, so the variable given to Measure must
    // outlive the DrawPicture call that runs it.
    auto Measure = [](double& Width) {
        return [&Width](DrawSurface& S) {
            S.SetUserScale(1000, 1000);
            S.SetFont("Arial", 10, false);
            Width = S.TextWidth("Discharge (cms)");
        };
    };
    DrawPicture(QSize(400, 300), 1.0, 96, Measure(WidthOne), ScaleW, ScaleH);
    DrawPicture(QSize(400, 300), 2.0, 96, Measure(WidthTwo), ScaleW, ScaleH);
    EXPECT_GT(WidthOne, 0);
    // Glyph widths can round differently at the two resolutions, hence the margin of 5 percent.
    EXPECT_NEAR(WidthTwo, WidthOne, 0.05 * WidthOne);
}

} // namespace
} // namespace fluvix
