/*
 * Prints a job into the PDF file a QPrinter names without painting on the printer itself. The
 * printer's page settings are copied to a QPdfWriter in memory, and the bytes are written only
 * after Finish succeeds.
 */
#include "platform/widgets/PdfFilePrint.h"

#include "platform/qt/QtSurface.h"
#include "projectfile/SafeFileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include <string>
#include <string_view>

namespace fluvix {

bool PrintsToPdfFile(const QPrinter& Printer) {
    return Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty();
}

PrintOutcome PrintToPdfFile(const QPrinter& Printer, const DrawJob& Job) {
    QByteArray Bytes;
    {
        QBuffer Memory(&Bytes);
        Memory.open(QIODevice::WriteOnly);
        QPdfWriter Pdf(&Memory);
        // The layout must be set before the surface is made, because QtSurface copies it in its
        // constructor.
        Pdf.setPageLayout(Printer.pageLayout());
        Pdf.setResolution(Printer.resolution());
        Pdf.setCreator(Printer.creator());
        Pdf.setTitle(Printer.docName());
        QtSurface Surface(Pdf);
        Job(Surface);
        if (!Surface.Finish()) {
            return PrintOutcome::Failed;
        }
    }
    std::string Error;
    // encodeName gives the path in the encoding the system uses for file names.
    const QByteArray Path = QFile::encodeName(Printer.outputFileName());
    return WriteFileSafely(
               Path.toStdString(),
               std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())), Error)
               ? PrintOutcome::Printed
               : PrintOutcome::Failed;
}

} // namespace fluvix
