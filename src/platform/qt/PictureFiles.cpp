/*
 * Turns a drawing callback into a finished PNG, SVG or PDF document. Each writer opens a QBuffer
 * over a byte array, sets up a device for it, runs the callback on a QtSurface, and calls Finish
 * so that the painter has ended before the result is judged. Save is reached only by a drawing
 * that succeeded; a failure comes back as false with a message in Error.
 */
#include "platform/qt/PictureFiles.h"

#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"
#include "projectfile/SafeFileWrite.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <string_view>

namespace fluvix {
namespace {

// The document is drawn into memory and only a complete one is written, so
// a failed drawing or a full disk never touches a file already at Path.
bool Save(const std::string& Path, const QByteArray& Bytes, std::string& Error) {
    std::string Why;
    if (WriteFileSafely(Path,
                        std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())),
                        Why)) {
        return true;
    }
    Error = "cannot write '" + Path + "': " + Why;
    return false;
}

void SetUpDocument(QPdfWriter& Pdf) {
    Pdf.setCreator("Fluvix");
    Pdf.setTitle("Fluvix");
}

} // namespace

bool WritePictureFile(const std::string& Path, PictureFormat Format, int Width, int Height,
                      const DrawOnSurface& Draw, std::string& Error) {
    QByteArray Bytes;
    QBuffer File(&Bytes);
    File.open(QIODevice::WriteOnly);
    const QSize Pixels(Width, Height);
    bool Drawn = false;
    switch (Format) {
    case PictureFormat::Png: {
        QImage Image = NewPictureImage(Pixels);
        QtSurface Surface(Image);
        Draw(Surface);
        // The image is encoded after Finish, once the painter has let go of it.
        Drawn = Surface.Finish() && Image.save(&File, "PNG");
        break;
    }
    case PictureFormat::Svg: {
        QSvgGenerator Svg;
        Svg.setOutputDevice(&File);
        SetUpSvgPicture(Svg, Pixels);
        Svg.setTitle("Fluvix");
        QtSurface Surface(Svg);
        Draw(Surface);
        // PagesBegun is still 0 when the callback never drew, and such an empty picture counts as
        // a failure.
        Drawn = Surface.Finish() && Surface.PagesBegun() == 1;
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter Pdf(&File);
        SetUpDocument(Pdf);
        SetUpPdfPicture(Pdf, Pixels);
        QtSurface Surface(Pdf);
        Draw(Surface);
        // Drawing again after EndDocument begins a second page, so a count of 0 and a count of 2
        // both fail here.
        Drawn = Surface.Finish() && Surface.PagesBegun() == 1;
        break;
    }
    }
    if (!Drawn) {
        Error = "cannot write '" + Path + "'";
        return false;
    }
    return Save(Path, Bytes, Error);
}

bool WritePagesFile(const std::string& Path, const DrawOnSurface& Draw, std::string& Error) {
    QByteArray Bytes;
    {
        // Surface, writer and buffer live in this inner scope, so they are gone, in reverse order,
        // before Bytes is saved.
        QBuffer File(&Bytes);
        File.open(QIODevice::WriteOnly);
        QPdfWriter Pdf(&File);
        SetUpDocument(Pdf);
        SetUpPdfPages(Pdf);
        QtSurface Surface(Pdf);
        Draw(Surface);
        if (!Surface.Finish()) {
            Error = "cannot write '" + Path + "'";
            return false;
        }
        if (Surface.PagesBegun() == 0) {
            Error = "nothing to print";
            return false;
        }
    }
    return Save(Path, Bytes, Error);
}

} // namespace fluvix
