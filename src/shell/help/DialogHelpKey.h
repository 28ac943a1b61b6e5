#pragma once

#include <QObject>

namespace fluvix {

// F1 in a dialog opens the guide at that dialog's page (a message box's at
// the page of messages), owned by the dialog
// so that the viewer answers while the dialog is modal. Watches the whole
// application while it exists.
class DialogHelpKey : public QObject {
  public:
    explicit DialogHelpKey(QObject* Parent);
    ~DialogHelpKey() override;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace fluvix
