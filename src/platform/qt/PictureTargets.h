#pragma once

#include <QImage>
#include <QPageLayout>
#include <QSize>

class QPdfWriter;
class QSvgGenerator;

namespace fluvix {

// A white picture of Pixels whose resolution is 96 dpi times its density.
QImage NewPictureImage(QSize Pixels);

// An SVG picture of Pixels, at the resolution of NewPictureImage.
void SetUpSvgPicture(QSvgGenerator& Svg, QSize Pixels);

// A one-page PDF picture: a page of the size Pixels have at the resolution
// of NewPictureImage, without margins, drawn in those pixels.
void SetUpPdfPicture(QPdfWriter& Pdf, QSize Pixels);

// The one page setup of printed pages, on a printer and in a PDF file alike:
// A4 portrait with 10 mm margins, at 1200 dots an inch.
inline constexpr int PrintedPageDpi = 1200;
QPageLayout PrintedPageLayout();

// A PDF file of printed pages, in the page setup above.
void SetUpPdfPages(QPdfWriter& Pdf);

} // namespace fluvix
