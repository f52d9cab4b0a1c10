/*
 * Keeps the registered handlers and, for each finger down, a Touch with the layers that claimed
 * it. touchBegan offers the touch and records the claimers; moves, ends and cancels reach those
 * claimers through forClaimers, and an id without an entry is ignored. Callbacks may register or
 * remove layers, so each dispatch walks a copy and checks the live lists before calling a layer.
 */
#include "platform/TouchDispatcher.h"

#include <algorithm>

#include "platform/Layer.h"

namespace platform {

void TouchDispatcher::addTargetedHandler(Layer* layer, int priority, bool swallows) {
    // A layer has one registration: a second call changes neither its priority nor its swallowing.
    for (const Handler& h : handlers_)
        if (h.layer == layer) return;
    handlers_.push_back({layer, priority, swallows, nextOrder_++});
}

void TouchDispatcher::removeHandler(Layer* layer) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.layer == layer; });
    // The layer also leaves the touches in progress, so their later moves no longer reach it.
    for (auto& entry : active_) std::erase(entry.second.claimers, layer);
}

void TouchDispatcher::addKeypadHandler(Layer* layer) {
    if (std::find(keypad_.begin(), keypad_.end(), layer) == keypad_.end()) keypad_.push_back(layer);
}

void TouchDispatcher::removeKeypadHandler(Layer* layer) {
    std::erase(keypad_, layer);
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    // An id that begins again while still active has its old touch cancelled first, so the earlier
    // claimers see it finish.
    if (active_.count(id)) touchCancelled(id);
    Active& active = active_[id];
    active.touch = std::make_unique<Touch>(id, location);
    Touch* touch = active.touch.get();

    std::vector<Handler> order = handlers_;
    // Priorities 0, -1, 0 registered in that order are offered the touch as second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    for (const Handler& h : order) {
        // A handler removed by an earlier one during this dispatch is not offered the touch.
        auto still = std::find_if(handlers_.begin(), handlers_.end(),
                                  [&](const Handler& x) { return x.layer == h.layer; });
        if (still == handlers_.end()) continue;
        Layer* layer = h.layer;
        // Held across the callback, so a layer that removes itself there stays alive until the
        // call returns.
        layer->retain();
        const bool claimed = layer->onTouchBegan(touch);
        const bool registered = std::any_of(handlers_.begin(), handlers_.end(),
                                            [&](const Handler& x) { return x.layer == layer; });
        auto it = active_.find(id);
        if (claimed && registered && it != active_.end()) it->second.claimers.push_back(layer);
        layer->release();
        if (it == active_.end()) return;  // the touch was cancelled from inside the handler
        // A swallowing layer that claims the touch ends the offer even if it unregistered itself
        // in the callback.
        if (claimed && h.swallows) break;
    }
    if (auto it = active_.find(id); it != active_.end() && it->second.claimers.empty()) active_.erase(it);
}

template <class F>
void TouchDispatcher::forClaimers(int id, F&& f, bool finish) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    // When finishing, the Touch moves into a local and the entry is erased before any callback, so
    // a callback that cancels the same id finds nothing and no layer is told twice.
    std::unique_ptr<Touch> touch = finish ? std::move(it->second.touch) : nullptr;
    Touch* current = finish ? touch.get() : it->second.touch.get();
    const std::vector<Layer*> claimers = it->second.claimers;
    if (finish) active_.erase(it);
    for (Layer* layer : claimers) {
        // Skip a claimer that an earlier one removed during this dispatch.
        if (!finish) {
            // A move checks the touch's live claimer list; a finish has already erased that entry
            // and checks the registration instead.
            auto again = active_.find(id);
            if (again == active_.end() ||
                std::find(again->second.claimers.begin(), again->second.claimers.end(), layer) ==
                    again->second.claimers.end())
                continue;
        } else if (std::none_of(handlers_.begin(), handlers_.end(),
                                [&](const Handler& x) { return x.layer == layer; })) {
            continue;
        }
        layer->retain();
        f(layer, current);
        layer->release();
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch->moveTo(location);
    forClaimers(
        id, [](Layer* l, Touch* t) { l->onTouchMoved(t); }, false);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    // The end position counts as a move: a touch last at (10, 10) and ended at (14, 10) reports
    // (10, 10) as its previous location.
    it->second.touch->moveTo(location);
    forClaimers(
        id, [](Layer* l, Touch* t) { l->onTouchEnded(t); }, true);
}

void TouchDispatcher::touchCancelled(int id) {
    forClaimers(
        id, [](Layer* l, Touch* t) { l->onTouchCancelled(t); }, true);
}

void TouchDispatcher::backKey() {
    // There is no swallowing here: each layer still registered when its turn comes gets the press,
    // in registration order.
    const std::vector<Layer*> targets = keypad_;
    for (Layer* layer : targets) {
        if (std::find(keypad_.begin(), keypad_.end(), layer) == keypad_.end()) continue;
        layer->retain();
        layer->onBackKey();
        layer->release();
    }
}

}  // namespace platform
