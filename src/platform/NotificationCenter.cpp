/*
 * Keeps one flat list of observers and calls those whose name matches a post, in the order they
 * were added.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return instance;
}

// Duplicates are kept: adding the same owner and name twice gives two calls per post, and one
// removeObserver drops both.
void NotificationCenter::addObserver(const void* owner, const std::string& name, Callback callback) {
    observers_.push_back({owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<Callback> targets;  // observers may remove themselves while being notified
    for (const Observer& o : observers_)
        if (o.name == name) targets.push_back(o.callback);
    // The copies are called even when an earlier callback has just removed their observer.
    for (auto& callback : targets) callback(object);
}

}  // namespace platform
