/*
 * Answers the program's requests for messages, file names, printing, clipboard and stored settings
 * with Qt dialogs and services. A request that opens a dialog waits until it closes and returns a
 * plain value, with an empty optional or a cancelled outcome when the user backs out. Drawing
 * arrives as a job that is run on a surface over an image or a printer and then finished. The
 * calls share the parent window, one settings store, which also remembers the last project folder,
 * and a flag for the wait cursor.
 */
#include "platform/widgets/QtUiServices.h"

#include "model/Messages.h"
#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"
#include "platform/widgets/FileFilters.h"
#include "platform/widgets/PdfFilePrint.h"
#include "platform/widgets/PictureSizeDialog.h"
#include "platform/widgets/WaterSurfaceDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace fluvix {
namespace {

QString ToQt(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Message texts end their lines with a carriage return alone, which a
// message box would not break at.
QString WithLineBreaks(const std::string& Text) {
    QString Result = ToQt(Text);
    // The pair has to go first: replacing single carriage returns first would turn "\r\n" into two
    // line breaks.
    Result.replace("\r\n", "\n");
    Result.replace('\r', '\n');
    return Result;
}

QMessageBox::Icon ToQtIcon(MessageIcon Icon) {
    switch (Icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // Reached for None, and for any value without a case of its own.
    return QMessageBox::NoIcon;
}

// A file dialog reports cancelling as an empty path, which becomes an empty optional here.
std::optional<std::string> Chosen(const QString& Path) {
    if (Path.isEmpty()) {
        return std::nullopt;
    }
    return Path.toStdString();
}

// A save dialog that gives a bare name the chosen filter's extension before
// it asks whether to replace an existing file, so that it asks about the
// file that will be written.
class SaveDialog : public QFileDialog {
  public:
    SaveDialog(QWidget* Parent, const QString& Title, const QString& Suggested,
               const QString& Filters)
        : QFileDialog(Parent, Title, Suggested, Filters) {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(FilterExtension(selectedNameFilter()));
    }

    void accept() override {
        // The user may have changed the filter since the dialog opened, so the suffix is taken
        // again. It must be set before the base class completes the name and looks for an existing
        // file.
        setDefaultSuffix(FilterExtension(selectedNameFilter()));
        QFileDialog::accept();
    }
};

// A named INI file takes precedence; otherwise the settings go to the platform's usual place for
// the organisation and application.
std::unique_ptr<QSettings> OpenStore(const SettingsLocation& Location) {
    if (!Location.IniFile.isEmpty()) {
        return std::make_unique<QSettings>(Location.IniFile, QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(Location.Organisation, Location.Application);
}

// QSettings reads the slashes as nested groups, so "App", "Window" and "Left" name the key Left in
// group Window of group App.
QString SettingKey(const std::string& Application, const std::string& Section,
                   const std::string& Key) {
    return ToQt(Application) + '/' + ToQt(Section) + '/' + ToQt(Key);
}

// The printer dialog starts from the page setup of the batch tool's PDF
// files, so a page printed to a file comes out as fluvix-cli print writes it.
void UsePrintedPageSetUp(QPrinter& Printer) {
    Printer.setResolution(PrintedPageDpi);
    Printer.setPageLayout(PrintedPageLayout());
}

} // namespace

// Only builds the box; the caller owns it and runs it. An empty title is replaced by the
// application's. Where there is a choice, Enter takes the confirming button: OK, Yes or Save.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& Text, const std::string& Title,
                                            MessageIcon Icon, MessageButtons Buttons,
                                            QWidget* Parent) {
    auto Box = std::make_unique<QMessageBox>(Parent);
    Box->setWindowTitle(ToQt(Title.empty() ? Msg::AppTitle : Title));
    Box->setText(WithLineBreaks(Text));
    // Plain text keeps Qt from taking a message with angle brackets for markup.
    Box->setTextFormat(Qt::PlainText);
    Box->setIcon(ToQtIcon(Icon));
    switch (Buttons) {
    case MessageButtons::OkCancel:
        Box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        Box->setDefaultButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        Box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        Box->setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::SaveDiscardCancel:
        Box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        Box->setDefaultButton(QMessageBox::Save);
        break;
    case MessageButtons::Ok:
        Box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    return Box;
}

MessageAnswer AnswerOf(int StandardButton) {
    switch (StandardButton) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Save:
        return MessageAnswer::Save;
    case QMessageBox::Discard:
        return MessageAnswer::Discard;
    default:
        // Escape or the close box.
        return MessageAnswer::Cancel;
    }
}

QtUiServices::QtUiServices(QWidget* Parent, SettingsLocation Settings)
    : Window(Parent), Store(OpenStore(Settings)) {}

QtUiServices::~QtUiServices() {
    // The override cursor belongs to the whole application and would outlast this object if it
    // were still set.
    SetBusy(false);
}

MessageAnswer QtUiServices::ShowMessage(const std::string& Text, const std::string& Title,
                                        MessageIcon Icon, MessageButtons Buttons) {
    const std::unique_ptr<QMessageBox> Box = MakeMessageBox(Text, Title, Icon, Buttons, Window);
    const int Button = Box->exec();
    // A box with only OK answers OK however it is closed.
    return Buttons == MessageButtons::Ok ? MessageAnswer::Ok : AnswerOf(Button);
}

// Project dialogs start in the folder of the last project opened or saved.
QString QtUiServices::StartIn(const std::string& Suggested) const {
    const QString Folder = Store->value(ProjectFolderKey).toString();
    const QString Name = ToQt(Suggested);
    // An absolute suggestion wins over the remembered folder. With "/work" remembered, "a.txt"
    // gives "/work/a.txt", an empty name gives "/work", and "/tmp/a.txt" stays as it is.
    if (Folder.isEmpty() || QFileInfo(Name).isAbsolute()) {
        return Name;
    }
    return Name.isEmpty() ? Folder : QDir(Folder).filePath(Name);
}

// A cancelled dialog leaves the remembered folder alone. The sync writes the new one out at once
// instead of at some later time.
std::optional<std::string> QtUiServices::Remembered(const QString& Path) {
    if (!Path.isEmpty()) {
        Store->setValue(ProjectFolderKey, QFileInfo(Path).absolutePath());
        Store->sync();
    }
    return Chosen(Path);
}

std::optional<std::string> QtUiServices::AskOpenFileName(const std::string& Title,
                                                         const std::string& Filter) {
    return Remembered(
        QFileDialog::getOpenFileName(Window, ToQt(Title), StartIn(""), QtFilter(Filter)));
}

std::optional<std::string> QtUiServices::AskSaveFileName(const std::string& Title,
                                                         const std::string& Filter,
                                                         const std::string& Suggested) {
    SaveDialog Dialog(Window, ToQt(Title), StartIn(Suggested), QtFilter(Filter));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return Remembered(Dialog.selectedFiles().front());
}

std::optional<ExportTarget> QtUiServices::AskExportFileName(const std::string& Title,
                                                            const std::string& Filter, int Selected,
                                                            const std::string& Suggested) {
    // Unlike the project dialogs, an export neither starts in the remembered folder nor changes
    // it.
    SaveDialog Dialog(Window, ToQt(Title), ToQt(Suggested), QtFilter(Filter));
    const QStringList Filters = Dialog.nameFilters();
    // value gives an empty string for an index outside the list, where the index operator would
    // not be allowed.
    Dialog.selectNameFilter(Filters.value(Selected));
    // The constructor took the suffix from the filter selected at first, so it has to be set again
    // for this one.
    Dialog.setDefaultSuffix(FilterExtension(Filters.value(Selected)));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // indexOf gives -1 for a filter that is not in the list, and the max below turns that into the
    // first filter.
    const int Chosen = static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter()));
    return ResolveExportTarget(Dialog.selectedFiles().front(), Filters, std::max(0, Chosen));
}

std::optional<PixelSize> QtUiServices::AskPictureSize(PixelSize Default) {
    PictureSizeDialog Dialog(Default, Window);
    if (Dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Dialog.Size();
}

std::optional<ProfileRequest>
QtUiServices::AskWaterSurfaceRequest(const WaterSurfaceChoices& Choices) {
    WaterSurfaceDialog Dialog(Choices, *this, Window);
    if (Dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Dialog.Request();
}

void QtUiServices::SetClipboardText(const std::string& Text) {
    QGuiApplication::clipboard()->setText(ToQt(Text));
}

std::string QtUiServices::ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtUiServices::SetClipboardPicture(int WidthPx, int HeightPx, const DrawJob& Draw) {
    // An image without pixels cannot be painted on, so each side is at least 1: a request for 0 x
    // 300 makes a picture of 1 x 300.
    QImage Picture = NewPictureImage(QSize(std::max(1, WidthPx), std::max(1, HeightPx)));
    {
        // The surface draws into Picture, so the block ends its life before the clipboard gets the
        // image.
        QtSurface Surface(Picture);
        Draw(Surface);
        Surface.Finish();
    }
    QGuiApplication::clipboard()->setImage(Picture);
}

PrintOutcome QtUiServices::Print(const DrawJob& Job) {
    QPrinter Printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from these values and the user's changes are
    // the ones that count. The resolution set here replaces the one from HighResolution.
    UsePrintedPageSetUp(Printer);
    // The job runs only after the user has agreed, so cancelling draws nothing.
    if (!ChoosePrinter(Printer)) {
        return PrintOutcome::Cancelled;
    }
    return PrintOn(Printer, Job);
}

bool QtUiServices::ChoosePrinter(QPrinter& Printer) {
    QPrintDialog Dialog(&Printer, Window);
    return Dialog.exec() == QDialog::Accepted;
}

PrintOutcome QtUiServices::PrintPreview(const DrawJob& Job) {
    QPrinter Printer(QPrinter::HighResolution);
    UsePrintedPageSetUp(Printer);
    QPrintPreviewDialog Preview(&Printer, Window);
    // The dialog paints the pages each time its zoom or page setup changes,
    // and once more on the printer when the user prints from it.
    bool Failed = false;
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview,
                     [&Job, &Failed](QPrinter* Target) {
                         // Each painting overwrites the result, so the last one counts. When the
                         // user prints, that is the painting on the printer, and a failed screen
                         // preview before it does not matter.
                         Failed = PrintOn(*Target, Job) == PrintOutcome::Failed;
                     });
    // The preview is accepted when the user prints from it, so closing it after only looking
    // counts as cancelled.
    if (!RunPreview(Preview)) {
        return PrintOutcome::Cancelled;
    }
    return Failed ? PrintOutcome::Failed : PrintOutcome::Printed;
}

bool QtUiServices::RunPreview(QPrintPreviewDialog& Preview) {
    return Preview.exec() == QDialog::Accepted;
}

PrintOutcome QtUiServices::PrintOn(QPrinter& Printer, const DrawJob& Job) {
    // PDF output takes its own path; other printers are drawn on through the surface, whose Finish
    // tells whether the printing succeeded.
    if (PrintsToPdfFile(Printer)) {
        return PrintToPdfFile(Printer, Job);
    }
    QtSurface Surface(Printer);
    Job(Surface);
    return Surface.Finish() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

std::optional<std::string> QtUiServices::ReadSetting(const std::string& Application,
                                                     const std::string& Section,
                                                     const std::string& Key) {
    const QString Name = SettingKey(Application, Section, Key);
    // Keeps a setting never written apart from one stored as empty text: the first gives no value,
    // the second an empty string.
    if (!Store->contains(Name)) {
        return std::nullopt;
    }
    return Store->value(Name).toString().toStdString();
}

void QtUiServices::WriteSetting(const std::string& Application, const std::string& Section,
                                const std::string& Key, const std::string& Value) {
    Store->setValue(SettingKey(Application, Section, Key), ToQt(Value));
    // Written out at once, so the value is not lost if the program ends abruptly.
    Store->sync();
}

// Qt stacks override cursors, so each one set needs one restore. Busy lets only real changes
// through: calls with true, true and false set the cursor once and restore it once. Without the
// flag the second true would leave the wait cursor behind.
void QtUiServices::SetBusy(bool Now) {
    if (Now && !Busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!Now && Busy) {
        QApplication::restoreOverrideCursor();
    }
    Busy = Now;
}

PrintDate QtUiServices::Today() {
    // The date is taken from the system clock in local time.
    const QDate Date = QDate::currentDate();
    return {Date.year(), Date.month(), Date.day()};
}

} // namespace fluvix
