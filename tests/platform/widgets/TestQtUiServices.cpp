/*
 * Checks the Qt services for settings, clipboard, busy pointer, messages, file names and printing.
 * Most tests keep the settings in a temporary folder that goes away with the test. Printer and
 * preview dialogs are replaced by overriding the hooks that show them, while file dialogs really
 * open. Those block inside the call under test, so the test first queues a zero timer, which fires
 * in the dialog's own event loop, acts as the user and closes it. Printed files are judged by
 * their bytes or by what external PDF tools report.
 */
#include "platform/widgets/QtUiServices.h"

#include "model/Messages.h"
#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"
#include "platform/widgets/FileFilters.h"
#include "platform/widgets/PictureSizeDialog.h"
#include "support/FileSizeLimit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace fluvix {
namespace {

// The services on a settings file in a fresh temporary folder.
class QtUiServicesTest : public ::testing::Test {
  protected:
    // Every call names the same file, so two service objects made in one test share their
    // settings.
    SettingsLocation TemporaryStore() const {
        SettingsLocation Location;
        Location.IniFile = Folder.filePath("settings.ini");
        return Location;
    }
    QTemporaryDir Folder;
};

TEST_F(QtUiServicesTest, SettingsAreKeptByApplicationSectionAndKey) {
    ASSERT_TRUE(Folder.isValid());
    {
        // Lives only to the end of this block, so the next object cannot answer from anything this
        // one remembers.
        QtUiServices Ui(nullptr, TemporaryStore());
        EXPECT_EQ(Ui.ReadSetting("Fluvix", "Files", "File1"), std::nullopt);
        // The comma and the blanks must come back as part of one text, not split the value.
        Ui.WriteSetting("Fluvix", "Files", "File1", "/home/eng/canal, reach 2.prj");
        // An empty value is still a value: it reads back as \"\", while the key File3, which is
        // never written, reads as nullopt.
        Ui.WriteSetting("Fluvix", "Files", "File2", "");
        Ui.WriteSetting("Fluvix", "Other", "File1", "elsewhere");
        EXPECT_EQ(Ui.ReadSetting("Fluvix", "Files", "File1"), "/home/eng/canal, reach 2.prj");
    }
    // A new session on the same store reads what the last one wrote.
    QtUiServices Ui(nullptr, TemporaryStore());
    EXPECT_EQ(Ui.ReadSetting("Fluvix", "Files", "File1"), "/home/eng/canal, reach 2.prj");
    EXPECT_EQ(Ui.ReadSetting("Fluvix", "Files", "File2"), "");
    EXPECT_EQ(Ui.ReadSetting("Fluvix", "Other", "File1"), "elsewhere");
    EXPECT_EQ(Ui.ReadSetting("Fluvix", "Files", "File3"), std::nullopt);
    EXPECT_TRUE(QFile::exists(Folder.filePath("settings.ini")));
}

TEST_F(QtUiServicesTest, ClipboardTextKeepsItsBytes) {
    QtUiServices Ui(nullptr, TemporaryStore());
    // Holds tabs and bare carriage returns, one of them at the very end. None may be trimmed or
    // turned into a line feed, as spreadsheet-like text depends on them.
    const std::string Text = "\t\tLeft\r1.000\t0.000\r";
    Ui.SetClipboardText(Text);
    EXPECT_EQ(Ui.ClipboardText(), Text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Text);
}

TEST_F(QtUiServicesTest, ClipboardPictureIsDrawnAtTheSizeAsked) {
    QtUiServices Ui(nullptr, TemporaryStore());
    Ui.SetClipboardPicture(300, 200, [](DrawSurface& S) {
        S.SetUserScale(1000, 1000);
        S.Clear();
        S.Line(0, 500, 1000, 500);
    });
    const QImage Picture = QGuiApplication::clipboard()->image();
    ASSERT_EQ(Picture.size(), QSize(300, 200));
    // User y 500 of 1000 falls on row 100 of 200. Row 90 is clear of the line and shows the
    // cleared background.
    EXPECT_EQ(qGray(Picture.pixel(150, 100)), 0);
    EXPECT_EQ(qGray(Picture.pixel(150, 90)), 255);
}

TEST_F(QtUiServicesTest, BusyPointerShowsOnceAndGoes) {
    QtUiServices Ui(nullptr, TemporaryStore());
    Ui.SetBusy(true);
    // Qt keeps override cursors on a stack. If the second call pushed another one, the single
    // SetBusy(false) below would leave the wait cursor showing.
    Ui.SetBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Ui.SetBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(MessageBoxSetup, TitleIconButtonsAndLineBreaks) {
    // The first four values after the name go in, and the Shown ones are what the message box must
    // then hold.
    struct Row {
        const char* Name;
        std::string Text, Title;
        MessageIcon Icon;
        MessageButtons Buttons;
        QString ShownText, ShownTitle;
        QMessageBox::Icon ShownIcon;
        QMessageBox::StandardButtons ShownButtons;
    };
    // Bare CR and CR LF each become one line feed, so \"a\\r\\nb\" shows as two lines with no
    // blank line between them. An empty title is replaced by the program's name.
    const std::vector<Row> Rows = {
        {"input error", "Entry for Maximum Depth is not a number", "Input Error", MessageIcon::Stop,
         MessageButtons::Ok, "Entry for Maximum Depth is not a number", "Input Error",
         QMessageBox::Critical, QMessageBox::Ok},
        {"empty title is the program's",
         "This will replace the current data with data from the clipboard.\rDo you wish to "
         "continue?",
         "", MessageIcon::None, MessageButtons::OkCancel,
         "This will replace the current data with data from the clipboard.\nDo you wish to "
         "continue?",
         "Fluvix", QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel},
        {"question", "Do You Want to Quit Fluvix ?", "", MessageIcon::Question,
         MessageButtons::YesNo, "Do You Want to Quit Fluvix ?", "Fluvix", QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No},
        {"warning with CR LF", "a\r\nb", "Fluvix - Warning", MessageIcon::Exclamation,
         MessageButtons::Ok, "a\nb", "Fluvix - Warning", QMessageBox::Warning, QMessageBox::Ok},
        {"information", "i", "T", MessageIcon::Information, MessageButtons::Ok, "i", "T",
         QMessageBox::Information, QMessageBox::Ok},
        {"save changes", "Save changes to the current project?", "Fluvix", MessageIcon::Exclamation,
         MessageButtons::SaveDiscardCancel, "Save changes to the current project?", "Fluvix",
         QMessageBox::Warning, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel},
    };
    for (const Row& Case : Rows) {
        // The box is built but never run, so no answer is needed and its properties can be read
        // directly.
        const auto Box = MakeMessageBox(Case.Text, Case.Title, Case.Icon, Case.Buttons, nullptr);
        EXPECT_EQ(Box->text(), Case.ShownText) << Case.Name;
        EXPECT_EQ(Box->windowTitle(), Case.ShownTitle) << Case.Name;
        EXPECT_EQ(Box->icon(), Case.ShownIcon) << Case.Name;
        EXPECT_EQ(Box->standardButtons(), Case.ShownButtons) << Case.Name;
    }
    EXPECT_EQ(AnswerOf(QMessageBox::Ok), MessageAnswer::Ok);
    EXPECT_EQ(AnswerOf(QMessageBox::Cancel), MessageAnswer::Cancel);
    EXPECT_EQ(AnswerOf(QMessageBox::Yes), MessageAnswer::Yes);
    EXPECT_EQ(AnswerOf(QMessageBox::No), MessageAnswer::No);
    EXPECT_EQ(AnswerOf(QMessageBox::Save), MessageAnswer::Save);
    EXPECT_EQ(AnswerOf(QMessageBox::Discard), MessageAnswer::Discard);
    // No button at all counts as Cancel, so a caller gets the answer that changes nothing.
    EXPECT_EQ(AnswerOf(QMessageBox::NoButton), MessageAnswer::Cancel);
}

// The printer dialog answered by the test: it chooses a PDF file, or
// cancels.
class ChosenPrinterUi : public QtUiServices {
  public:
    // An empty path stands for a user who cancels the dialog.
    ChosenPrinterUi(SettingsLocation Store, QString PdfPath)
        : QtUiServices(nullptr, std::move(Store)), Pdf(std::move(PdfPath)) {}
    // Counts the calls, to show that a job of two documents asks for its printer only once.
    int DialogsShown = 0;

  protected:
    // Sets up the printer as the dialog would have. Returning false makes Print give Cancelled
    // without running the drawing.
    bool ChoosePrinter(QPrinter& Printer) override {
        ++DialogsShown;
        if (Pdf.isEmpty()) {
            return false;
        }
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Pdf);
        return true;
    }

  private:
    QString Pdf;
};

// Two documents, the second one landscape.
void TwoDocuments(DrawSurface& S) {
    // The user scale is set for each document, but the font only for the first. The second text
    // therefore also depends on what the surface does with the font between documents.
    S.SetUserScale(1000, 1000);
    S.SetFont("Arial", 10, false);
    S.PrintText("First");
    S.EndDocument();
    S.SetOrientation(PageOrientation::Landscape);
    S.SetUserScale(1000, 1000);
    S.PrintText("Second");
    S.EndDocument();
}

int PdfPageCount(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        // Keeps a file that cannot be opened apart from one with no pages, which gives 0.
        return -1;
    }
    const QByteArray Bytes = File.readAll();
    // Each pattern asks for a line end or a blank after Page, which keeps the page tree's \"/Type
    // /Pages\" out of the count. It searches the raw bytes, so it sees only page objects that are
    // not inside a compressed stream.
    return static_cast<int>(Bytes.count("/Type /Page\n") + Bytes.count("/Type /Page\r") +
                            Bytes.count("/Type /Page "));
}

TEST_F(QtUiServicesTest, PrintSendsEveryDocumentOfTheJobToTheOneFileChosen) {
    const QString Pdf = Folder.filePath("printed.pdf");
    ChosenPrinterUi Ui(TemporaryStore(), Pdf);
    EXPECT_EQ(Ui.Print(TwoDocuments), PrintOutcome::Printed);
    EXPECT_EQ(Ui.DialogsShown, 1);
    EXPECT_EQ(PdfPageCount(Pdf), 2);
}

// What a poppler tool prints about a PDF file.
QString PdfTool(const QString& Tool, const QStringList& Args) {
    QProcess Run;
    Run.start(Tool, Args);
    // An EXPECT, because an ASSERT can be used only in functions returning void. If the tool is
    // not installed the wait fails at once, the test is marked as failed and the text returned is
    // empty.
    EXPECT_TRUE(Run.waitForFinished(60000)) << Tool.toStdString();
    return QString::fromUtf8(Run.readAllStandardOutput());
}

// Page sizes and where every word lies on its page, in points.
QString PageSizesAndWordBoxes(const QString& Pdf) {
    QStringList Sizes;
    // Given a page range, pdfinfo prints a size line for each page instead of one for the file.
    // Asking for pages 1 to 9 covers the two that are printed here. The test for \"size:\" drops
    // the line with the page count, which also starts with Page.
    for (const QString& Line : PdfTool("pdfinfo", {"-f", "1", "-l", "9", Pdf}).split('\n')) {
        if (Line.startsWith("Page") && Line.contains("size:")) {
            Sizes << Line;
        }
    }
    const QString Boxes = PdfTool("pdftotext", {"-bbox", Pdf, "-"});
    // Starts at the first page element, leaving out the document header, whose title and other
    // details may differ between two files with the same pages.
    return Sizes.join('\n') + '\n' + Boxes.mid(Boxes.indexOf("<page"));
}

TEST_F(QtUiServicesTest, PrintToAFileHasThePageSetupOfTheBatchToolsPdfFiles) {
    const QString Printed = Folder.filePath("printed.pdf");
    ChosenPrinterUi Ui(TemporaryStore(), Printed);
    ASSERT_EQ(Ui.Print(TwoDocuments), PrintOutcome::Printed);

    const QString Written = Folder.filePath("written.pdf");
    {
        // The surface is made after the page setup and, being declared last, is destroyed before
        // the writer. Both are gone at the end of the block, before the tools read the file.
        QPdfWriter Pdf(Written);
        SetUpPdfPages(Pdf);
        QtSurface Surface(Pdf);
        TwoDocuments(Surface);
        ASSERT_TRUE(Surface.Finish());
    }
    const QString Pages = PageSizesAndWordBoxes(Written);
    // The written file is checked by itself first, so that the comparison below cannot pass on two
    // empty reports. A4 on its side is 297 x 210 mm, or 842 x 595 points, and a margin of 10 mm is
    // 28.35 points, hence a word starting at 28.
    EXPECT_TRUE(Pages.contains("size:  842 x 595 pts (A4)")) << Pages.toStdString();
    EXPECT_TRUE(Pages.contains("word xMin=\"28.")) << "10 mm margin: " << Pages.toStdString();
    EXPECT_EQ(PageSizesAndWordBoxes(Printed).toStdString(), Pages.toStdString());
}

TEST_F(QtUiServicesTest, PrintCancelledOrFailed) {
    bool Ran = false;
    ChosenPrinterUi Cancelling(TemporaryStore(), QString());
    // The drawing notes whether it ran, since a cancelled job must not draw anything.
    EXPECT_EQ(Cancelling.Print([&](DrawSurface&) { Ran = true; }), PrintOutcome::Cancelled);
    EXPECT_FALSE(Ran);

    // The folders in this path do not exist, so the output file cannot be created. That is a
    // failure and not a cancellation.
    ChosenPrinterUi Unwritable(TemporaryStore(), Folder.filePath("no/such/folder/out.pdf"));
    EXPECT_EQ(Unwritable.Print(TwoDocuments), PrintOutcome::Failed);
}

// The write fails part way, as on a disk that fills.
TEST_F(QtUiServicesTest, PrintToAFullDiskFailsAndKeepsTheOldFile) {
    const QString Pdf = Folder.filePath("printed.pdf");
    {
        QFile Old(Pdf);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("old");
    }
    ChosenPrinterUi Ui(TemporaryStore(), Pdf);
    // Starts as the wrong answer, so that the Failed expected below can come only from Print.
    PrintOutcome Outcome = PrintOutcome::Printed;
    {
        // The limit is held in a block of its own, so that it covers the printing and not the
        // reading and reporting afterwards.
        const test::FileSizeLimit Full(500);
        Outcome = Ui.Print(TwoDocuments);
    }

    EXPECT_EQ(Outcome, PrintOutcome::Failed);
    QFile Kept(Pdf);
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), "old");
    // The old file must be the only one in the folder, which shows that a failed print leaves no
    // partly written file beside it.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"printed.pdf"});
}

TEST_F(QtUiServicesTest, SaveDialogOffersProjectsFirstAndAddsTheirExtension) {
    struct Case {
        const char* Name;
        const char* Typed;
        int Filter; // 0 the project filter, 1 every file
        const char* Saved;
    };
    // Only a name without an extension gets one, and only under the project filter. \"flume\"
    // becomes flume.fvx there but stays as typed under All Files, and flume.txt is left alone.
    const std::vector<Case> Cases = {
        {"BareNameUnderProjects", "flume", 0, "flume.fvx"},
        {"OwnExtensionKept", "flume.txt", 0, "flume.txt"},
        {"BareNameUnderAllFiles", "flume", 1, "flume"},
    };
    QtUiServices Ui(nullptr, TemporaryStore());
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QStringList Offered;
        // Queued before the call that opens the dialog, because that call does not return until
        // the dialog is closed.
        QTimer::singleShot(0, [&] {
            // The cast finds only Qt's own file dialog, so the test relies on the services not
            // opening the platform's native one.
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            Offered = Dialog->nameFilters();
            // Chosen before accepting, since the filter in force decides which extension is added.
            Dialog->selectNameFilter(Offered.value(C.Filter));
            Dialog->selectFile(Folder.filePath(C.Typed));
            // QFileDialog declares accept as protected. It is a slot, though, so it can be called
            // by name through the meta-object.
            QMetaObject::invokeMethod(Dialog, "accept");
        });
        const auto Path = Ui.AskSaveFileName(Msg::SaveAsDialogTitle, Msg::ProjectFilesFilter, "");
        EXPECT_EQ(Offered, (QStringList{"Fluvix projects (*.fvx)", "All Files (*)"}));
        ASSERT_TRUE(Path.has_value());
        EXPECT_EQ(QString::fromStdString(*Path), Folder.filePath(C.Saved));
    }
}

TEST_F(QtUiServicesTest, ProjectDialogsStartInTheFolderOfTheLastProject) {
    const QString Projects = Folder.filePath("projects");
    ASSERT_TRUE(QDir().mkpath(Projects));
    // An open dialog accepts only a file that exists, so an empty one is made for it to pick.
    QFile(Projects + "/flume.fvx").open(QIODevice::WriteOnly);
    QtUiServices Ui(nullptr, TemporaryStore());
    QStringList Started;
    // Each dialog notes where it starts and picks flume.fvx in the projects folder.
    auto Answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            Started << Dialog->directory().absolutePath();
            Dialog->selectFile(Projects + "/flume.fvx");
            QMetaObject::invokeMethod(Dialog, "accept");
            // If accept refused the file, the dialog would stay open and the call under test would
            // never return. Rejecting it lets the test go on and fail at its assertion.
            if (Dialog->isVisible()) {
                Dialog->reject();
            }
        });
    };
    Answer();
    ASSERT_TRUE(Ui.AskOpenFileName(Msg::OpenDialogTitle, Msg::ProjectFilesFilter).has_value());
    // Choosing a file to open stores its folder, and the save dialog below must start from that.
    EXPECT_EQ(Ui.ReadSetting("Fluvix", "Folders", "Projects"), Projects.toStdString());
    // The save dialog is only looked at, then closed.
    QTimer::singleShot(0, [&] {
        Started << qobject_cast<QFileDialog*>(QApplication::activeModalWidget())
                       ->directory()
                       .absolutePath();
        QApplication::activeModalWidget()->close();
    });
    Ui.AskSaveFileName(Msg::SaveDialogTitle, Msg::ProjectFilesFilter, "");
    ASSERT_EQ(Started.size(), 2);
    // Only the second start is checked. With nothing stored yet, where the first dialog starts is
    // not this test's concern.
    EXPECT_EQ(Started[1], Projects);
    // The recent files' group is no place for it.
    EXPECT_FALSE(Ui.ReadSetting("Fluvix", "Files", "Projects").has_value());
}

TEST_F(QtUiServicesTest, ExportDialogOffersTheFormatAskedAndSavesUnderTheExtensionTyped) {
    // Descriptions and patterns alternate between bars, so each pair makes one filter, counted
    // from 0.
    const std::string Pictures = "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg";
    struct Case {
        const char* Typed;
        int Selected;
        const char* Saved;
        int Filter;
    };
    // An extension that belongs to one of the filters wins over the selected filter, whatever its
    // case: plot.SVG with the PNG filter selected keeps its name and reports filter 1. Any other
    // ending is taken as part of the name, so plot.v2 becomes plot.v2.png.
    const std::vector<Case> Cases = {
        {"plot", 1, "plot.svg", 1},
        {"plot.png", 1, "plot.png", 0},
        {"plot.SVG", 0, "plot.SVG", 1},
        {"plot.v2", 0, "plot.v2.png", 0},
    };
    QtUiServices Ui(nullptr, TemporaryStore());
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        QString Offered;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            // Read before the file name is set, so it is the filter the dialog opened with.
            Offered = Dialog->selectedNameFilter();
            Dialog->selectFile(Folder.filePath(C.Typed));
            QMetaObject::invokeMethod(Dialog, "accept");
        });
        const auto Target = Ui.AskExportFileName("Export", Pictures, C.Selected, "");
        EXPECT_EQ(Offered, C.Selected == 0 ? "PNG picture (*.png)" : "SVG picture (*.svg)");
        ASSERT_TRUE(Target.has_value());
        EXPECT_EQ(QString::fromStdString(Target->Path), Folder.filePath(C.Saved));
        EXPECT_EQ(Target->Filter, C.Filter);
    }
}

TEST(PictureSizeDialog, OffersTheSizeAndKeepsEachSideInRange) {
    // The height of 9000 is above the limit and comes back as 8000, while 1203 is in range and
    // kept. Setting a width of 0 below gives 1.
    PictureSizeDialog Dialog({1203, 9000});
    // The spin boxes are found by object name, so renaming them in the dialog breaks this test.
    auto* Width = Dialog.findChild<QSpinBox*>("Width");
    auto* Height = Dialog.findChild<QSpinBox*>("Height");
    ASSERT_NE(Width, nullptr);
    ASSERT_NE(Height, nullptr);
    EXPECT_EQ(Dialog.Size().Width, 1203);
    EXPECT_EQ(Dialog.Size().Height, 8000);
    Width->setValue(0);
    EXPECT_EQ(Dialog.Size().Width, 1);
}

// Saving over an existing file asks first, about the name with the
// extension the dialog adds; No leaves the dialog open on the name.
TEST_F(QtUiServicesTest, SaveDialogAsksBeforeReplacingAFile) {
    struct Case {
        const char* Name;
        const char* Typed;
        // Also tells whether a question is expected at all, which is compared with the text the
        // box showed.
        std::optional<QMessageBox::StandardButton> Answer; // none: nothing asked
        std::optional<const char*> Saved;
    };
    // Typing flume without an extension must still ask about flume.fvx, as that is the file which
    // would be replaced. After No there is no path, and a name not yet in the folder is saved
    // without asking.
    const std::vector<Case> Cases = {
        {"ReplaceAnswered", "flume", QMessageBox::Yes, "flume.fvx"},
        {"KeepAnswered", "flume", QMessageBox::No, std::nullopt},
        {"ExistingNameTypedWhole", "flume.fvx", QMessageBox::No, std::nullopt},
        {"NewName", "weir", std::nullopt, "weir.fvx"},
    };
    {
        QFile Existing(Folder.filePath("flume.fvx"));
        ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    }
    QtUiServices Ui(nullptr, TemporaryStore());
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QString Asked;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            Dialog->selectFile(Folder.filePath(C.Typed));
            // The question is modal over the dialog while accept runs.
            QTimer::singleShot(0, [&] {
                auto* Question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (Question != nullptr) {
                    Asked = Question->text();
                    // A question that was not expected gets Yes, so that it does not hold up the
                    // test.
                    Question->button(C.Answer.value_or(QMessageBox::Yes))->click();
                }
            });
            QMetaObject::invokeMethod(Dialog, "accept");
            // After No the file dialog is still open, and only rejecting it lets AskSaveFileName
            // return, without a path.
            if (Dialog->isVisible()) {
                Dialog->reject();
            }
        });
        const auto Path = Ui.AskSaveFileName(Msg::SaveAsDialogTitle, Msg::ProjectFilesFilter, "");
        EXPECT_EQ(Asked.contains("flume.fvx"), C.Answer.has_value()) << Asked.toStdString();
        ASSERT_EQ(Path.has_value(), C.Saved.has_value());
        if (Path) {
            EXPECT_EQ(QString::fromStdString(*Path), Folder.filePath(*C.Saved));
        }
    }
}

TEST(FileFilters, ExtensionOfTheChosenFilter) {
    struct Case {
        const char* Filter;
        const char* Extension;
    };
    // An extension comes only from a single pattern of the form *.name. A filter for every file,
    // one with two patterns and one with a second dot all give an empty text, and blanks around
    // the filter do not matter.
    const std::vector<Case> Cases = {
        {"Fluvix projects (*.fvx)", "fvx"},
        {" Fluvix projects (*.fvx) ", "fvx"},
        {"All Files (*)", ""},
        {"Pictures (*.png *.svg)", ""},
        {"Backups (*.fvx.old)", ""},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(FilterExtension(C.Filter), C.Extension) << C.Filter;
    }
}

// The preview dialog left unshown: it paints its pages as it would on
// showing, and is closed without printing.
class PreviewingUi : public QtUiServices {
  public:
    explicit PreviewingUi(SettingsLocation Store) : QtUiServices(nullptr, std::move(Store)) {}
    // Stays at -1 if the dialog has no preview widget, which keeps that apart from a preview of
    // zero pages.
    int PagesShown = -1;
    bool HasPrintButton = false;

  protected:
    // Takes the place of showing the dialog. Returning false reports that nothing was printed,
    // which PrintPreview turns into Cancelled.
    bool RunPreview(QPrintPreviewDialog& Preview) override {
        auto* Pages = Preview.findChild<QPrintPreviewWidget*>();
        if (Pages != nullptr) {
            // Makes the widget ask for its pages to be painted, which runs the drawing. Before
            // this there are no pages to count.
            Pages->updatePreview();
            PagesShown = Pages->pageCount();
        }
        // The print button is an action of the dialog, recognised by its English text, so this
        // search depends on the dialog not being translated.
        for (const QAction* Item : Preview.findChildren<QAction*>()) {
            HasPrintButton = HasPrintButton || Item->text().contains("Print");
        }
        return false;
    }
};

TEST_F(QtUiServicesTest, PreviewShowsEveryDocumentOfTheJobAsAPage) {
    PreviewingUi Ui(TemporaryStore());
    EXPECT_EQ(Ui.PrintPreview(TwoDocuments), PrintOutcome::Cancelled);
    EXPECT_EQ(Ui.PagesShown, 2);
    EXPECT_TRUE(Ui.HasPrintButton);
}

} // namespace
} // namespace fluvix
