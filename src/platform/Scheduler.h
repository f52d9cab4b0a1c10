#pragma once

#include <vector>

namespace platform {

class Node;

// Per-frame updates in the order the nodes were scheduled. A node unscheduled (or destroyed) during a
// frame is not updated afterwards in that frame; one scheduled during a frame starts on the next.
// Nodes outside the running scene are skipped.
class Scheduler {
  public:
    void schedule(Node* node);
    void unschedule(Node* node);
    void update(float dt);
    std::size_t size() const;

  private:
    std::vector<Node*> entries_;  // null marks an entry removed during a frame
    bool updating_ = false;
};

}  // namespace platform
