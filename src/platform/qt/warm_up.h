// Start-up work that needs no window, done on a thread while the main thread builds it.
#pragma once

#include <future>
#include <thread>

namespace platform::qt {

// The first text measured reads and parses the font configuration, and the menu bar measures
// its titles before the window can open; the toolbar then decodes its pictures. Made before
// the application object, a WarmUp reads the font configuration on a thread while the
// application object connects to the display; told that the application object exists, it
// fills Qt's font database and reads the toolbar's pictures ahead. Destroying it waits for
// the thread.
class WarmUp {
  public:
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    void ApplicationReady();
    // Waits for the thread, while the application object still exists.
    void Finish();

  private:
    void Tell(bool applicationReady);

    std::promise<bool> ready_;
    bool told_ = false;
    std::thread thread_;
};

}  // namespace platform::qt
