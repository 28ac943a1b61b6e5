/*
 * Draws a picture or a run of pages into a file through Qt, replacing the file at the path only
 * when the whole drawing has succeeded. Both entry points open a QSaveFile, aim a paint device at
 * it, let the caller's Draw paint on a QtSurface and call Finish before judging the result. The
 * outcome then goes to Commit, which renames the new file into place or discards it.
 */
#include "cli/DrawingFiles.h"

#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"

#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace fluvix {
namespace {

// The new file is written beside the old one and renamed over it by Commit.
bool Open(QSaveFile& File, const std::string& Path, std::string& Error) {
    File.setFileName(QString::fromStdString(Path));
    if (!File.open(QIODevice::WriteOnly)) {
        Error = "cannot write '" + Path + "': " + File.errorString().toStdString();
        return false;
    }
    return true;
}

// Drawn is tested first, so a failed drawing never reaches commit() and the old file stays as it
// was. The reason is appended only when the file has one to give.
bool Commit(QSaveFile& File, bool Drawn, const std::string& Path, std::string& Error) {
    if (!Drawn || !File.commit()) {
        File.cancelWriting();
        Error = "cannot write '" + Path + "'" +
                (File.errorString().isEmpty() ? "" : ": " + File.errorString().toStdString());
        return false;
    }
    return true;
}

void SetUpDocument(QPdfWriter& Pdf) {
    Pdf.setCreator("Fluvix");
    Pdf.setTitle("Fluvix");
}

} // namespace

bool WritePictureFile(const std::string& Path, PictureFormat Format, int Width, int Height,
                      const DrawOnSurface& Draw, std::string& Error) {
    QSaveFile File;
    if (!Open(File, Path, Error)) {
        return false;
    }
    const QSize Pixels(Width, Height);
    bool Drawn = false;
    switch (Format) {
    // The image is painted in memory, and the && means it is encoded into File only once Finish
    // has succeeded.
    case PictureFormat::Png: {
        QImage Image = NewPictureImage(Pixels);
        QtSurface Surface(Image);
        Draw(Surface);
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
        // A picture is exactly one page: a Draw that begins none, or a second, counts as failed
        // even when Finish succeeds.
        Drawn = Surface.Finish() && Surface.PagesBegun() == 1;
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter Pdf(&File);
        SetUpDocument(Pdf);
        SetUpPdfPicture(Pdf, Pixels);
        QtSurface Surface(Pdf);
        Draw(Surface);
        Drawn = Surface.Finish() && Surface.PagesBegun() == 1;
        break;
    }
    }
    return Commit(File, Drawn, Path, Error);
}

bool WritePagesFile(const std::string& Path, const DrawOnSurface& Draw, std::string& Error) {
    QSaveFile File;
    if (!Open(File, Path, Error)) {
        return false;
    }
    QPdfWriter Pdf(&File);
    SetUpDocument(Pdf);
    SetUpPdfPages(Pdf);
    QtSurface Surface(Pdf);
    Draw(Surface);
    const bool Drawn = Surface.Finish();
    // Only a drawing that finished without beginning a page gets this message; a failed Finish
    // falls through to Commit.
    if (Drawn && Surface.PagesBegun() == 0) {
        File.cancelWriting();
        Error = "nothing to print";
        return false;
    }
    return Commit(File, Drawn, Path, Error);
}

} // namespace fluvix
