/*
 * Declares a process-wide list of callbacks, each tied to an owner and a name, that a post by name
 * calls with an optional object.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Ref;

// Named notifications posted to the observers that registered for them.
class NotificationCenter {
  public:
    static NotificationCenter& getInstance();

    using Callback = std::function<void(Ref* object)>;
    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    void postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount() const { return observers_.size(); }
    void clear() { observers_.clear(); }

  private:
    struct Observer {
        // An identity to match on removal: it is compared by address, never dereferenced, and does
        // not keep the owner alive.
        const void* owner;
        std::string name;
        Callback callback;
    };
    std::vector<Observer> observers_;
};

}  // namespace platform
