#pragma once

#include <QDialog>

namespace fluvix {

// The about box "About Fluvix": the product name, the build's version, the
// date, a one-line description and the makers, closed by its "OK" button.
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* Parent = nullptr);
};

// Shows the about box modally over Parent.
void ShowAboutBox(QWidget* Parent);

} // namespace fluvix
