#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// A component that draws with the immediate-mode debug drawing: the engine calls its OnGUI every
// frame after LateUpdate, once it has started, while it is enabled and active. Main thread only.
class GuiBehaviour : public Component {
  public:
    GuiBehaviour();
    ~GuiBehaviour() override;
    GuiBehaviour(const GuiBehaviour&) = delete;
    GuiBehaviour& operator=(const GuiBehaviour&) = delete;

    virtual void OnGUI() {}

    // Every living one, in the order they were made.
    static const std::vector<GuiBehaviour*>& All();
};

}  // namespace Engine
