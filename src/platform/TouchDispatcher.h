#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Touch.h"

namespace platform {

class Layer;

// Routes touches to the layers that registered for targeted touches and back-key presses to those that
// enabled the key. Handlers are offered a new touch by priority (lower first), then by registration
// order; the first whose began claims it receives the rest of that touch; a swallowing claimer hides
// it from the others.
class TouchDispatcher {
  public:
    void addTargetedHandler(Layer* layer, int priority, bool swallows);
    void removeHandler(Layer* layer);
    void addKeypadHandler(Layer* layer);
    void removeKeypadHandler(Layer* layer);

    // Window design points, origin bottom-left.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void backKey();

    std::size_t handlerCount() const { return handlers_.size(); }

  private:
    struct Handler {
        Layer* layer;
        int priority;
        bool swallows;
        unsigned long order;
    };
    struct Active {
        std::unique_ptr<Touch> touch;
        std::vector<Layer*> claimers;
    };
    template <class F>
    void forClaimers(int id, F&& f, bool finish);

    std::vector<Handler> handlers_;
    std::vector<Layer*> keypad_;
    std::map<int, Active> active_;
    unsigned long nextOrder_ = 0;
};

}  // namespace platform
