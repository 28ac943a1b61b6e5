/*
 * Exercises the help viewer as a user meets it: opened at the contents or the keyword search,
 * steered by keys, closed, and opened again in its old place. The viewer is reached only through
 * free functions such as ShowHelpContents and CloseHelp, so the tests look it up among the
 * application's top-level windows and find its parts by object name. Typing in the keyword box
 * fills the list of matches, and Return loads the chosen topic into the page. Ownership matters
 * throughout, because a viewer goes away with the window or dialog it was opened for.
 */
#include "shell/help/DialogHelpKey.h"
#include "shell/help/HelpViewer.h"
#include "shell/help/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

QWidget* OpenViewer() {
    for (QWidget* W : QApplication::topLevelWidgets()) {
        // Looks for existence, not visibility: a viewer that is merely hidden is found too, so
        // tests that care also check isVisible().
        if (W->objectName() == QLatin1String("HelpViewer")) {
            return W;
        }
    }
    return nullptr;
}

template <class T> T* Part(QWidget* Viewer, const char* Name) {
    // Type and name must both fit. Asking for a plain QWidget works for each part, which suits
    // tests that only need its focus.
    T* Found = Viewer->findChild<T*>(QLatin1String(Name));
    EXPECT_NE(Found, nullptr) << Name;
    return Found;
}

QStringList ListedKeywords(QListWidget* List) {
    QStringList Keywords;
    for (int I = 0; I < List->count(); ++I) {
        Keywords << List->item(I)->text();
    }
    return Keywords;
}

class HelpViewerTest : public ::testing::Test {
  protected:
    // The viewer outlives the call that opened it, so it is closed here to keep it out of the next
    // test. Owner is still alive at this point, as members are destroyed after TearDown.
    void TearDown() override { CloseHelp(); }
    std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
};

TEST_F(HelpViewerTest, ContentsShowsTheGuidesContentsPage) {
    ShowHelpContents(Owner.get());
    QWidget* Viewer = OpenViewer();
    ASSERT_NE(Viewer, nullptr);
    EXPECT_TRUE(Viewer->isVisible());
    auto* Page = Part<QTextBrowser>(Viewer, "HelpPage");
    EXPECT_EQ(Page->source(), QUrl(QStringLiteral("qrc:/guide/contents.html")));
    EXPECT_TRUE(Page->toPlainText().contains(QStringLiteral("Getting started")));

    // A topic, then Contents again from the menu: the contents page returns.
    Page->setSource(QUrl(QStringLiteral("qrc:/guide/profile-types.html")));
    ShowHelpContents(Owner.get());
    // The open viewer is used again rather than a second one being made, which also keeps the Page
    // pointer valid.
    EXPECT_EQ(OpenViewer(), Viewer);
    EXPECT_EQ(Page->source(), QUrl(QStringLiteral("qrc:/guide/contents.html")));
}

TEST_F(HelpViewerTest, PartialKeywordListsItsIndexEntriesAndShowsTheTopic) {
    ShowHelpSearch(Owner.get());
    QWidget* Viewer = OpenViewer();
    ASSERT_NE(Viewer, nullptr);
    auto* Keyword = Part<QLineEdit>(Viewer, "HelpKeyword");
    auto* Matches = Part<QListWidget>(Viewer, "HelpMatches");
    auto* Page = Part<QTextBrowser>(Viewer, "HelpPage");
    // focusWidget() tells which child would get the keys even if the window is not active, so no
    // wait for activation is needed.
    EXPECT_EQ(Viewer->focusWidget(), Keyword);

    QTest::keyClicks(Keyword, QStringLiteral("HYDR"));
    const QStringList Found = ListedKeywords(Matches);
    EXPECT_TRUE(Found.contains(QStringLiteral("hydraulic jump"))) << Found.join(u',').toStdString();
    // The same rule as the index search, written as an expression: hydr must start the keyword or
    // follow something other than a letter or digit.
    const QRegularExpression WordStart(QStringLiteral("(^|[^A-Za-z0-9])hydr"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& K : Found) {
        EXPECT_TRUE(WordStart.match(K).hasMatch()) << K.toStdString();
    }

    // The box now reads "HYDRaulic j", so the search must cope with mixed case and a blank within
    // the text. The first match is already current, and Return opens it without a visit to the
    // list.
    QTest::keyClicks(Keyword, QStringLiteral("aulic j"));
    ASSERT_GE(Matches->count(), 1);
    EXPECT_EQ(Matches->currentItem()->text(), QStringLiteral("hydraulic jump"));
    QTest::keyClick(Keyword, Qt::Key_Return);
    // fileName() leaves out the folder and the anchor, so the check holds wherever on the page the
    // index entry points.
    EXPECT_EQ(Page->source().fileName(), QStringLiteral("hydraulic-jump.html"));
    EXPECT_TRUE(Page->toPlainText().contains(QStringLiteral("momentum function")));
}

TEST_F(HelpViewerTest, ArrowKeysInTheKeywordBoxPickAnotherEntry) {
    ShowHelpSearch(Owner.get());
    QWidget* Viewer = OpenViewer();
    ASSERT_NE(Viewer, nullptr);
    auto* Keyword = Part<QLineEdit>(Viewer, "HelpKeyword");
    auto* Matches = Part<QListWidget>(Viewer, "HelpMatches");
    auto* Page = Part<QTextBrowser>(Viewer, "HelpPage");

    QTest::keyClicks(Keyword, QStringLiteral("M"));
    ASSERT_GE(Matches->count(), 2);
    // The key is sent to the box, not the list, yet it moves the list's current row from 0 to 1;
    // the user can pick an entry without leaving the box.
    QTest::keyClick(Keyword, Qt::Key_Down);
    EXPECT_EQ(Matches->currentRow(), 1);
    const QString Second = Matches->currentItem()->text();
    QTest::keyClick(Keyword, Qt::Key_Return);
    EXPECT_NE(Page->source(), QUrl(QStringLiteral("qrc:/guide/contents.html")))
        << Second.toStdString();
    EXPECT_FALSE(Page->toPlainText().isEmpty());
}

TEST_F(HelpViewerTest, UnknownKeywordListsNothingAndKeepsThePage) {
    ShowHelpSearch(Owner.get());
    QWidget* Viewer = OpenViewer();
    ASSERT_NE(Viewer, nullptr);
    auto* Keyword = Part<QLineEdit>(Viewer, "HelpKeyword");
    QTest::keyClicks(Keyword, QStringLiteral("zzz"));
    EXPECT_EQ(Part<QListWidget>(Viewer, "HelpMatches")->count(), 0);
    // With no match there is no current entry, and Return must leave the contents page as it is.
    QTest::keyClick(Keyword, Qt::Key_Return);
    EXPECT_EQ(Part<QTextBrowser>(Viewer, "HelpPage")->source(),
              QUrl(QStringLiteral("qrc:/guide/contents.html")));
}

TEST_F(HelpViewerTest, CloseHelpClosesTheViewerAndANewOneOpensAfterwards) {
    CloseHelp(); // nothing open: nothing happens
    ShowHelpContents(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    CloseHelp();
    // No events are processed in between, so the viewer must already be gone when CloseHelp
    // returns.
    EXPECT_EQ(OpenViewer(), nullptr);

    ShowHelpSearch(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    EXPECT_TRUE(OpenViewer()->isVisible());
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseTheViewer) {
    struct Case {
        const char* Name;
        const char* Focus;
        QKeyCombination Keys;
    };
    // One key is tried from the keyword box and the other from the page, since a focused child
    // could otherwise take the key for itself.
    for (const Case& C :
         {Case{"EscapeInTheKeywordBox", "HelpKeyword", QKeyCombination(Qt::Key_Escape)},
          Case{"CtrlWOnThePage", "HelpPage", Qt::CTRL | Qt::Key_W}}) {
        SCOPED_TRACE(C.Name);
        ShowHelpSearch(Owner.get());
        QWidget* Viewer = OpenViewer();
        ASSERT_NE(Viewer, nullptr);
        // The close keys act as window shortcuts, which Qt delivers only to an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Viewer));
        auto* Focus = Part<QWidget>(Viewer, C.Focus);
        Focus->setFocus();
        QTest::keyClick(Focus, C.Keys.key(), C.Keys.keyboardModifiers());
        EXPECT_FALSE(Viewer->isVisible());
    }
}

// Where the platform's Close is Ctrl+W too, the key is bound once, or it
// would do nothing.
TEST(HelpViewerKeys, EveryCloseKeyIsBoundOnce) {
    const QKeySequence Escape(Qt::Key_Escape), CtrlW(Qt::CTRL | Qt::Key_W),
        CtrlF4(Qt::CTRL | Qt::Key_F4);
    // The viewer's own keys come first and the platform's follow, minus those already listed.
    // Given Ctrl+F4 and Ctrl+W, only Ctrl+F4 is added. Qt treats a sequence bound twice in one
    // window as ambiguous and triggers neither binding.
    EXPECT_EQ(fluvix::ViewerCloseKeys({CtrlF4, CtrlW}),
              QList<QKeySequence>({Escape, CtrlW, CtrlF4}));
    EXPECT_EQ(fluvix::ViewerCloseKeys({CtrlW}), QList<QKeySequence>({Escape, CtrlW}));
    EXPECT_EQ(fluvix::ViewerCloseKeys({}), QList<QKeySequence>({Escape, CtrlW}));
}

TEST_F(HelpViewerTest, CtrlFOnThePageFocusesTheKeywordBox) {
    ShowHelpContents(Owner.get());
    QWidget* Viewer = OpenViewer();
    ASSERT_NE(Viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Viewer));
    auto* Keyword = Part<QLineEdit>(Viewer, "HelpKeyword");
    Keyword->setText(QStringLiteral("manning"));
    auto* Page = Part<QWidget>(Viewer, "HelpPage");
    Page->setFocus();
    QTest::keyClick(Page, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Viewer->focusWidget(), Keyword);
    // The old text is selected as well as focused, so typing a new keyword replaces it.
    EXPECT_EQ(Keyword->selectedText(), QStringLiteral("manning"));
}

TEST_F(HelpViewerTest, F1InADialogShowsItsPageInAViewerTheDialogOwns) {
    // Has to stay in scope for the whole test, as F1 in a dialog is handled only while it exists.
    const fluvix::DialogHelpKey Keys(nullptr);
    struct Case {
        const char* Dialog;
        const char* Page;
    };
    // The dialog's object name decides the page. CircularChannel and ParabolicChannel share one,
    // and an unknown name such as SomethingNew falls back to the contents.
    for (const Case& C :
         {Case{"RectChannel", "rectangular-geometry.html"},
          Case{"TrapChannel", "trapezoidal-geometry.html"},
          Case{"UserChannel", "user-geometry.html"}, Case{"RoughData", "roughness-options.html"},
          Case{"GVFData", "boundary-conditions.html"}, Case{"XSPlot", "section-plot.html"},
          Case{"XSPropTb", "properties-table.html"},
          Case{"CircularChannel", "pipes-culverts-ditches.html"},
          Case{"ParabolicChannel", "pipes-culverts-ditches.html"},
          Case{"SomethingNew", "contents.html"}}) {
        SCOPED_TRACE(C.Dialog);
        // The viewer of the main window is open already; the dialog gets its own.
        ShowHelpContents(Owner.get());
        // Made afresh each round; its viewer is its child and is destroyed with it at the end of
        // the round.
        QDialog Dialog(Owner.get());
        Dialog.setObjectName(QLatin1String(C.Dialog));
        auto* Button = new QPushButton(QStringLiteral("OK"), &Dialog);
        Dialog.show();
        // The key goes to a button inside the dialog, so help has to work from a child widget and
        // not just from the dialog itself.
        QTest::keyClick(Button, Qt::Key_F1);
        QWidget* Viewer = OpenViewer();
        ASSERT_NE(Viewer, nullptr);
        EXPECT_EQ(Viewer->parentWidget(), &Dialog);
        EXPECT_EQ(Part<QTextBrowser>(Viewer, "HelpPage")->source(),
                  QUrl(QStringLiteral("qrc:/guide/") + QLatin1String(C.Page)));
        // The address alone would be right even for a page that was never bundled, so the file and
        // its text are checked too.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/guide/") + QLatin1String(C.Page)));
        EXPECT_FALSE(Part<QTextBrowser>(Viewer, "HelpPage")->toPlainText().isEmpty());
    }

    // A message box has no name set here and still gets its own page, so it is recognised by its
    // kind.
    QMessageBox Box(QMessageBox::Critical, QStringLiteral("Input Error"), QStringLiteral("x"),
                    QMessageBox::Ok, Owner.get());
    Box.show();
    QTest::keyClick(&Box, Qt::Key_F1);
    ASSERT_NE(OpenViewer(), nullptr);
    EXPECT_EQ(Part<QTextBrowser>(OpenViewer(), "HelpPage")->source().fileName(),
              QStringLiteral("messages.html"));

    // Outside a dialog F1 is the main window's own Help > Contents.
    CloseHelp();
    QTest::keyClick(Owner.get(), Qt::Key_F1);
    EXPECT_EQ(OpenViewer(), nullptr);
}

TEST_F(HelpViewerTest, TheViewerOpensWhereItWasClosedOnAScreenThereIs) {
    std::string Stored;
    // The two functions read and write the stored place. Both capture the local Stored by
    // reference, so they must be removed again before this test returns.
    KeepHelpPlace([&] { return Stored; }, [&](const std::string& Place) { Stored = Place; });
    ShowHelpContents(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    const QRect Screen = OpenViewer()->screen()->availableGeometry();
    const QRect Place(Screen.left() + 40, Screen.top() + 30, 500, 400);
    OpenViewer()->setGeometry(Place);
    OpenViewer()->close();
    // Closing the window is what saves its place; CloseHelp has not been called yet.
    EXPECT_FALSE(Stored.empty());
    CloseHelp();

    ShowHelpContents(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    EXPECT_EQ(OpenViewer()->geometry().size(), Place.size());

    // A place far off every screen comes back onto one.
    OpenViewer()->setGeometry(Screen.right() + 5000, Screen.bottom() + 5000, 500, 400);
    CloseHelp();
    ShowHelpContents(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    // The stored corner lies 5000 pixels beyond the screen, so this holds only if the place is
    // corrected on opening.
    EXPECT_TRUE(Screen.intersects(OpenViewer()->geometry()));
    // Empty functions replace the ones above, since CloseHelp in TearDown would otherwise store a
    // place through a reference to a variable that no longer exists.
    KeepHelpPlace({}, {});
}

TEST_F(HelpViewerTest, ViewerGoesWithItsOwner) {
    ShowHelpContents(Owner.get());
    ASSERT_NE(OpenViewer(), nullptr);
    // Deleting the owner deletes the viewer as its child, without CloseHelp being told.
    Owner.reset();
    EXPECT_EQ(OpenViewer(), nullptr);
    // Must cope with a viewer that is already gone, so the help code may not keep a stale pointer
    // to it.
    CloseHelp();
    // With no owner there is no parent to delete this viewer, which leaves it to CloseHelp in
    // TearDown.
    ShowHelpContents(nullptr);
    ASSERT_NE(OpenViewer(), nullptr);
}

} // namespace
