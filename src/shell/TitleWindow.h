#pragma once

#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;

namespace fluvix {

// The splash window "Title": white, without a caption bar, the product name
// in a filled rectangle over the subtitle, the makers and the version.
class TitleWindow : public QWidget {
    Q_OBJECT

  public:
    // Screen is the screen's size in pixels; empty takes the primary screen's.
    explicit TitleWindow(QSize Screen = {}, QWidget* Parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    // The rectangle and the labels in shares of the inner size.
    void LayoutTitle();

    QFrame* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
};

} // namespace fluvix
