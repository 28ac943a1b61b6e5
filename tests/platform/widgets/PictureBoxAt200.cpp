/*
 * Draws a line and a text into a 200 x 100 picture box and checks the result in device pixels,
 * both in the stored image and in the grabbed widget. The expected sizes and rows hold only where
 * one widget pixel is two device pixels, so another ratio ends the test early.
 */
#include "platform/widgets/PictureBox.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

namespace fluvix {
namespace {

bool IsBlack(QRgb Pixel) {
    return qRed(Pixel) < 40 && qGreen(Pixel) < 40 && qBlue(Pixel) < 40;
}
bool IsWhite(QRgb Pixel) {
    return qRed(Pixel) > 215 && qGreen(Pixel) > 215 && qBlue(Pixel) > 215;
}

TEST(PictureBoxAt200, DrawsEveryDevicePixel) {
    PictureBox Box;
    Box.resize(200, 100);
    Box.show();
    ASSERT_EQ(Box.devicePixelRatioF(), 2.0);
    Box.Redraw([](DrawSurface& S) {
        S.SetUserScale(1000, 1000);
        S.Clear();
        S.SetLineWidth(1);
        S.Line(0, 500, 1000, 500);
        S.SetFont("Arial", 10, false);
        S.SetPosition(50, 100);
        S.PrintText("Discharge (cms)");
    });
    EXPECT_EQ(Box.Image().size(), QSize(400, 200));

    const QImage Shown = Box.grab().toImage();
    ASSERT_EQ(Shown.size(), QSize(400, 200));
    // User y 500 of 1000 is device row 100 of 200, and the pen is two rows thick.
    for (int Y : {99, 100}) {
        EXPECT_TRUE(IsBlack(Shown.pixel(200, Y))) << "y " << Y;
    }
    for (int Y : {98, 101}) {
        EXPECT_TRUE(IsWhite(Shown.pixel(200, Y))) << "y " << Y;
    }
    test::WritePicture(Box.grab(), "picture-box");
}

} // namespace
} // namespace fluvix
