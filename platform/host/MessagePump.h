#pragma once

#include "engine/scene/Component.h"

namespace Host {

// Runs the host's side of each frame before any game component: notices a change of the
// network's reachability and delivers the queued host messages.
class MessagePump : public Engine::Component {
  public:
    int ExecutionOrder() const override { return -100000; }
    void Update() override;
};

}  // namespace Host
