#pragma once

#include "platform/Node.h"

namespace platform {

// The root of the running tree; its content size is the window size in design points.
class Scene : public Node {
  public:
    static Scene* create();  // auto-released
    bool init() override;
};

}  // namespace platform
