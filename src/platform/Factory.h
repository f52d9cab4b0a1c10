#pragma once

#include <utility>

namespace platform {

// The one way a reference-counted class makes its instances: a new object, then its initialisation
// step (a member function returning whether it succeeded) with the given arguments. A failed
// initialisation releases the object and yields null. A class whose constructor is not public names
// this class a friend.
//
//   Game* Game::create() { return platform::Factory::autoreleased<Game>(&Game::init); }
//   Player* Player::create(Layer* l) { return platform::Factory::retained<Player>(&Player::initPlayer, l); }
class Factory {
  public:
    // Returned retained: the caller owns its one reference (RefPtr<T>::adopt takes it over).
    template <class T, class Init, class... Args>
    static T* retained(Init init, Args&&... args) {
        T* object = new T();
        if (!(object->*init)(std::forward<Args>(args)...)) {
            object->release();
            return nullptr;
        }
        return object;
    }

    // Returned auto-released: the pool releases it after the frame unless an owner retains it.
    template <class T, class Init, class... Args>
    static T* autoreleased(Init init, Args&&... args) {
        T* object = retained<T>(init, std::forward<Args>(args)...);
        if (object) object->autorelease();
        return object;
    }
};

}  // namespace platform
