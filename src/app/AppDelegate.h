#pragma once

#include <memory>

#include "platform/View.h"

// The application object: answers the platform's lifecycle calls (launch, going to the background,
// coming back, destruction).
class AppDelegate {
  public:
    // Set when the app goes to the background; never cleared.
    static bool isPaused;
    // Class-wide values back to their start values.
    static void resetState();

    // Takes the view the renderer-ready entry made; launch attaches it to the director.
    explicit AppDelegate(std::unique_ptr<platform::View> view);
    // Shuts the audio engine down.
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Runs the application: calls the launch handler.
    int run();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

  private:
    std::unique_ptr<platform::View> view_;
};
