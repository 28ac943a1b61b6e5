/*
 * Shows the bundled guide in a text browser beside a keyword search over its index. The index is
 * loaded once at construction; each change in the keyword box refills the match list, and choosing
 * a match opens its target in the browser. Pages opened through buttons, search or callers all go
 * through the browser's setSource, so they share one history for Back and Forward. Keyboard focus
 * can stay in the keyword box throughout, because an event filter passes the list's movement keys
 * on.
 */
#include "shell/help/HelpWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

namespace fluvix {
namespace {

// The closing slash matters: without it, resolving a page name would replace "guide" instead of
// adding to it.
const QUrl GuideBase(QStringLiteral("qrc:/guide/"));
const QString ContentsPage = QStringLiteral("contents.html");
const QString IndexFile = QStringLiteral(":/guide/index.txt");

std::vector<HelpIndexEntry> LoadIndex() {
    QFile File(IndexFile);
    if (!File.open(QIODevice::ReadOnly)) {
        // Without an index the window still opens and shows pages; the search just lists nothing.
        return {};
    }
    const QByteArray Text = File.readAll();
    // The view borrows Text's bytes, which is enough because the parser copies what it keeps.
    return ParseHelpIndex(
        std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())));
}

QPushButton* AddButton(QBoxLayout* Row, const QString& Caption, const char* Name) {
    auto* Button = new QPushButton(Caption);
    Button->setObjectName(QLatin1String(Name));
    // The ampersand marks the shortcut letter on screen and has no place in the name a screen
    // reader speaks.
    Button->setAccessibleName(QString(Caption).remove(QLatin1Char('&')));
    Button->setAutoDefault(false);
    Row->addWidget(Button);
    return Button;
}

} // namespace

QList<QKeySequence> ViewerCloseKeys(const QList<QKeySequence>& PlatformClose) {
    QList<QKeySequence> Keys = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& Key : PlatformClose) {
        // If the platform's close keys include Ctrl+W or Escape, the key is still listed once.
        if (!Key.isEmpty() && !Keys.contains(Key)) {
            Keys.append(Key);
        }
    }
    return Keys;
}

// Qt::Window makes this a separate top-level window although it has a parent, which still destroys
// it along with itself. Index_ is filled before the body runs, as the first search below needs it.
HelpWindow::HelpWindow(QWidget* Owner) : QWidget(Owner, Qt::Window), Index_(LoadIndex()) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Fluvix Help"));
    setAccessibleName(windowTitle());

    auto* Buttons = new QHBoxLayout;
    QPushButton* Contents = AddButton(Buttons, QStringLiteral("&Contents"), "HelpContents");
    QPushButton* Back = AddButton(Buttons, QStringLiteral("&Back"), "HelpBack");
    QPushButton* Forward = AddButton(Buttons, QStringLiteral("&Forward"), "HelpForward");
    Buttons->addStretch();

    auto* Label = new QLabel(QStringLiteral("Type the start of a &keyword:"));
    Keyword_ = new QLineEdit;
    Keyword_->setObjectName(QStringLiteral("HelpKeyword"));
    Keyword_->setAccessibleName(QStringLiteral("Type the start of a keyword:"));
    Keyword_->setClearButtonEnabled(true);
    // Routes the box's key presses through eventFilter below.
    Keyword_->installEventFilter(this);
    Label->setBuddy(Keyword_);
    Matches_ = new QListWidget;
    Matches_->setObjectName(QStringLiteral("HelpMatches"));
    Matches_->setAccessibleName(QStringLiteral("Index entries"));

    auto* SearchPane = new QWidget;
    auto* SearchColumn = new QVBoxLayout(SearchPane);
    SearchColumn->setContentsMargins(0, 0, 0, 0);
    SearchColumn->addWidget(Label);
    SearchColumn->addWidget(Keyword_);
    SearchColumn->addWidget(Matches_);

    Page_ = new QTextBrowser;
    Page_->setObjectName(QStringLiteral("HelpPage"));
    Page_->setAccessibleName(QStringLiteral("Help topic"));
    Page_->setOpenExternalLinks(true);

    auto* Split = new QSplitter(Qt::Horizontal);
    Split->addWidget(SearchPane);
    Split->addWidget(Page_);
    // Gives the page, not the search pane, the extra width when the window grows.
    Split->setStretchFactor(1, 3);

    auto* Column = new QVBoxLayout(this);
    Column->addLayout(Buttons);
    Column->addWidget(Split);

    connect(Contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(Back, &QPushButton::clicked, Page_, &QTextBrowser::backward);
    connect(Forward, &QPushButton::clicked, Page_, &QTextBrowser::forward);
    connect(Page_, &QTextBrowser::backwardAvailable, Back, &QPushButton::setEnabled);
    connect(Page_, &QTextBrowser::forwardAvailable, Forward, &QPushButton::setEnabled);
    // The browser reports availability only when it changes, so both buttons must start out
    // disabled to match the empty history.
    Back->setEnabled(false);
    Forward->setEnabled(false);
    connect(Keyword_, &QLineEdit::textChanged, this, &HelpWindow::SearchFor);
    connect(Keyword_, &QLineEdit::returnPressed, this, &HelpWindow::ShowSelectedEntry);
    connect(Matches_, &QListWidget::itemActivated, this, &HelpWindow::ShowSelectedEntry);
    connect(Matches_, &QListWidget::itemClicked, this, &HelpWindow::ShowSelectedEntry);

    // Escape and Ctrl+W close a viewer window, as in other desktop programs.
    auto* Close = new QShortcut(this);
    Close->setKeys(ViewerCloseKeys(QKeySequence::keyBindings(QKeySequence::Close)));
    connect(Close, &QShortcut::activated, this, &QWidget::close);

    auto* Find = new QShortcut(QKeySequence::Find, this);
    connect(Find, &QShortcut::activated, this, &HelpWindow::FocusSearch);

    // The box starts empty and has sent no textChanged yet, so this call fills the list with the
    // whole index.
    SearchFor(QString());
    const QRect Screen =
        (Owner ? Owner->screen() : QApplication::primaryScreen())->availableGeometry();
    // Multiplying first keeps the integer division accurate: an available area of 1920 by 1040
    // gives 1152 by 728.
    resize(Screen.width() * 6 / 10, Screen.height() * 7 / 10);
}

void HelpWindow::ShowContents() {
    ShowPage(ContentsPage);
}

void HelpWindow::ShowPage(const QString& Page) {
    Page_->setSource(GuideBase.resolved(QUrl(Page)));
}

void HelpWindow::FocusSearch() {
    Keyword_->setFocus(Qt::OtherFocusReason);
    // With the old keyword selected, typing replaces it at once.
    Keyword_->selectAll();
}

void HelpWindow::SearchFor(const QString& Typed) {
    const QByteArray Text = Typed.toUtf8();
    Matches_->clear();
    for (std::size_t I : MatchHelpIndex(
             Index_, std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))) {
        // Naming the list as parent both appends the item and gives the list ownership, so clear()
        // above deletes the earlier ones.
        auto* Item = new QListWidgetItem(QString::fromStdString(Index_[I].Keyword), Matches_);
        // A row number is not an index position: if entries 4 and 9 match, they sit in rows 0 and
        // 1. The item therefore carries its own position.
        Item->setData(Qt::UserRole, static_cast<qulonglong>(I));
    }
    if (Matches_->count() > 0) {
        // Selecting the first match lets Enter in the keyword box open it straight away.
        Matches_->setCurrentRow(0);
    }
}

void HelpWindow::ShowSelectedEntry() {
    const QListWidgetItem* Item = Matches_->currentItem();
    // No item is current when nothing matched, and Enter then leaves the page as it is.
    if (Item == nullptr) {
        return;
    }
    ShowTarget(Index_[Item->data(Qt::UserRole).toULongLong()].Target);
}

void HelpWindow::ShowTarget(const std::string& Target) {
    // The target is parsed as a URL, so an anchor such as the one in "profiles.html#m1" is kept
    // and the browser scrolls to it.
    Page_->setSource(GuideBase.resolved(QUrl(QString::fromStdString(Target))));
}

// Up and Down in the keyword box move through the entries it found, so the
// search works from the keyboard alone.
bool HelpWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Keyword_ && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // Left, Right, Home and End are not taken, so they still edit the text.
        if (Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_PageUp ||
            Key == Qt::Key_PageDown) {
            // The list moves its selection without taking the focus; returning true keeps the box
            // from handling the key as well.
            QApplication::sendEvent(Matches_, Event);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace fluvix
