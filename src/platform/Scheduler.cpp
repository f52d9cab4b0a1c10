#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Node.h"

namespace platform {

void Scheduler::schedule(Node* node) {
    entries_.push_back(node);
}

void Scheduler::unschedule(Node* node) {
    auto it = std::find(entries_.begin(), entries_.end(), node);
    if (it == entries_.end()) return;
    if (updating_)
        *it = nullptr;  // compacted after the frame, so indices stay valid while iterating
    else
        entries_.erase(it);
}

void Scheduler::update(float dt) {
    updating_ = true;
    const std::size_t count = entries_.size();  // nodes scheduled during this frame start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = entries_[i];
        if (!node || !node->isRunning()) continue;
        node->retain();  // the update may drop the last other reference
        node->update(dt);
        node->release();
    }
    updating_ = false;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
}

std::size_t Scheduler::size() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](Node* n) { return n != nullptr; }));
}

}  // namespace platform
