#pragma once

#include "platform/Types.h"

namespace platform {

// One finger. Locations are in window design points, origin bottom-left, y up.
class Touch {
  public:
    Touch(int id, Vec2 location) : id_(id), location_(location), start_(location), previous_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace platform
