#pragma once

#include "engine/scene/Component.h"

namespace QuorelPlugin {

// Marks the framework root "[QuorelFrame]"; other code reaches the root through it.
class QuorelFrame : public Engine::Component {
  public:
    static QuorelFrame* Instance() { return instance_; }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

  private:
    static inline QuorelFrame* instance_ = nullptr;
};

}  // namespace QuorelPlugin
