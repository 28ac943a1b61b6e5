#pragma once

#include "shell/help/HelpIndex.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace fluvix {

// The help viewer: the user guide's pages (bundled under ":/guide") in a
// browser, with a keyword search over the guide's index beside it. Typing
// the start of a keyword lists the index entries it finds; Enter, a click or
// a double click on an entry shows its topic. Escape and Ctrl+W close it; Ctrl+F
// puts the keyboard in the keyword box.
// The keys that close a viewer: Escape, Ctrl+W and the platform's Close keys
// (PlatformClose), each once. A key bound twice would be ambiguous, and an
// ambiguous shortcut does nothing.
QList<QKeySequence> ViewerCloseKeys(const QList<QKeySequence>& PlatformClose);

class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(QWidget* Owner);

    // Shows the guide's contents page.
    void ShowContents();
    // Shows a page of the guide by its file name ("section-plot.html").
    void ShowPage(const QString& Page);
    // Puts the keyboard focus in the keyword box with its text selected.
    void FocusSearch();
    // Lists the index entries that Typed finds and selects the first.
    void SearchFor(const QString& Typed);
    // Shows the topic of the selected entry of the list, if any.
    void ShowSelectedEntry();

  private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void ShowTarget(const std::string& Target);

    std::vector<HelpIndexEntry> Index_;
    QLineEdit* Keyword_ = nullptr;
    QListWidget* Matches_ = nullptr;
    QTextBrowser* Page_ = nullptr;
};

} // namespace fluvix
