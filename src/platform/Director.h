#pragma once

#include <memory>

#include "platform/AudioEngine.h"
#include "platform/Backend.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/TextureCache.h"
#include "platform/TouchDispatcher.h"
#include "platform/View.h"

namespace platform {

// The one director: owns the backend, the view, the running scene, the frame clock, the scheduler,
// the texture cache, the touch dispatcher and the audio engine. Single-threaded.
class Director {
  public:
    static Director* getInstance();
    // The director if one exists, without creating it (for destructors during teardown).
    static Director* existing();
    // Tears everything down (scene, caches, scheduler, backend) and starts afresh: for tests and for
    // a process that starts the game more than once.
    static void reset();

    // Installs the backend. Without one, nothing is drawn or heard and every picture is missing.
    void setBackend(Backend backend);
    ImageSource* imageSource() const { return backend_.images.get(); }
    Renderer* renderer() const { return backend_.renderer.get(); }
    AudioDevice* audioDevice() const { return backend_.audio.get(); }

    View* getOpenGLView() { return view_.get(); }
    // Attaches a view; until then getOpenGLView() is null.
    void setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }
    bool hasView() const { return view_ != nullptr; }

    // Window size in design points (320 x 240 until a view is attached).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    // Pixels per design point of the asset pack's pictures.
    void setContentScaleFactor(float factor) { contentScale_ = factor > 0.f ? factor : 1.f; }
    float getContentScaleFactor() const { return contentScale_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return scene_.get(); }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the application to quit; the driver reads hasEnded() after the frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // One frame: while the clock runs, the per-frame updates, then the scene is visited and drawn;
    // the autorelease pool is drained after every frame. Returns whether a frame was run.
    bool mainLoop();
    unsigned long frameCount() const { return frames_; }
    // Draws the running scene once more without updating (for screenshots of a stopped clock).
    void drawScene();

    Scheduler& getScheduler() { return scheduler_; }
    TextureCache& getTextureCache() { return *textures_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }
    AudioEngine& getAudioEngine() { return *audio_; }

    // Window pixel events (origin top-left, y down), converted through the view. A position that is
    // not a finite number within the frame grown by its own size on every side is not a touch: such
    // a touch does not begin or move, and ending there cancels it.
    static bool isTouchPixel(Size frame, float px, float py);
    void handleTouchBegan(int id, float px, float py);
    void handleTouchMoved(int id, float px, float py);
    void handleTouchEnded(int id, float px, float py);
    void handleTouchCancelled(int id);
    void handleBackKey() { touches_.backKey(); }

    ~Director();

  private:
    Director();
    // The view's frame in pixels (320 x 240 without a view).
    Size frameSize() const;

    Backend backend_;
    std::unique_ptr<View> view_;
    RefPtr<Scene> scene_;
    Scheduler scheduler_;
    std::unique_ptr<TextureCache> textures_;
    TouchDispatcher touches_;
    std::unique_ptr<AudioEngine> audio_;
    float contentScale_ = 1.f;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ended_ = false;
    unsigned long frames_ = 0;
};

}  // namespace platform
