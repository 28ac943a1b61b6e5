#pragma once

#include <memory>

class QGuiApplication;

namespace fluvix {

// The QGuiApplication that fonts and painters need, for programs without a
// window: on the offscreen platform unless QT_QPA_PLATFORM names another.
// One at a time, for the life of the object.
class OffscreenGui {
  public:
    OffscreenGui();
    ~OffscreenGui();

    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

  private:
    std::unique_ptr<QGuiApplication> App;
};

} // namespace fluvix
