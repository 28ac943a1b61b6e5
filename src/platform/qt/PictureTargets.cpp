#include "platform/qt/PictureTargets.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

constexpr double ScreenDpi = 96.0;
constexpr double MetresPerInch = 0.0254;

// How many of a picture's pixels stand for one pixel of a 96-dpi screen: 1
// up to 1000 pixels on the shorter side, then in proportion, so that a
// 2000 x 2000 picture is the 1000 x 1000 one at twice the density, its text
// and lines twice as many pixels thick.
double PictureDensity(QSize Pixels) {
    return std::max(1.0, std::min(Pixels.width(), Pixels.height()) / 1000.0);
}

int PictureDpi(QSize Pixels) {
    return static_cast<int>(std::lround(ScreenDpi * PictureDensity(Pixels)));
}

} // namespace

QImage NewPictureImage(QSize Pixels) {
    QImage Image(Pixels, QImage::Format_RGB32);
    Image.fill(Qt::white);
    const int DotsPerMetre = static_cast<int>(std::lround(PictureDpi(Pixels) / MetresPerInch));
    Image.setDotsPerMeterX(DotsPerMetre);
    Image.setDotsPerMeterY(DotsPerMetre);
    return Image;
}

void SetUpSvgPicture(QSvgGenerator& Svg, QSize Pixels) {
    Svg.setSize(Pixels);
    Svg.setViewBox(QRect(QPoint(0, 0), Pixels));
    Svg.setResolution(PictureDpi(Pixels));
}

void SetUpPdfPicture(QPdfWriter& Pdf, QSize Pixels) {
    const int Dpi = PictureDpi(Pixels);
    const QSizeF Inches(static_cast<double>(Pixels.width()) / Dpi,
                        static_cast<double>(Pixels.height()) / Dpi);
    Pdf.setResolution(Dpi);
    Pdf.setPageLayout(
        QPageLayout(QPageSize(Inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

QPageLayout PrintedPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void SetUpPdfPages(QPdfWriter& Pdf) {
    Pdf.setResolution(PrintedPageDpi);
    Pdf.setPageLayout(PrintedPageLayout());
}

} // namespace fluvix
