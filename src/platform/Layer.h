#pragma once

#include "platform/Node.h"

namespace platform {

class Touch;

// A node whose position places its local origin. Its content size is the window size. It scales
// about the point of its plane that its position puts at the window centre: a layer at the window
// centre scales about its local origin, a layer left at (0, 0) about the middle of its content.
// A layer can claim targeted touches and receive the back key.
class Layer : public Node {
  public:
    static Layer* create();  // auto-released
    bool init() override;

    // Targeted touches: onTouchBegan returns whether the layer claims the touch; moved, ended and
    // cancelled then go only to the claimer. Registered with the given priority (lower first) and
    // swallowing, while the layer is in the running scene.
    void setTouchEnabled(bool enabled, int priority = 0, bool swallows = true);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual bool onTouchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }

    // The device's back key, delivered to every running layer that enabled it.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void onBackKey() {}

    Affine nodeToParentTransform() const override;
    void onEnter() override;
    void onExit() override;

  protected:
    ~Layer() override;

  private:
    void registerInput();
    void unregisterInput();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    int touchPriority_ = 0;
    bool swallows_ = true;
};

}  // namespace platform
