#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

// The state machine that plays an object's animation states, addressed by the
// hashes of their names. The stand-in keeps which state was last asked for.
class Animator : public Component {
  public:
    // The hash of a state name: stable across runs and processes.
    static int32_t StringToHash(std::string_view name);

    // Plays the state of that name hash from its start.
    void Play(int32_t stateNameHash);
    // The state last played; 0 before the first Play.
    int32_t CurrentStateHash() const { return currentStateHash_; }
    // How many times Play was called.
    int32_t PlayCount() const { return playCount_; }

  private:
    int32_t currentStateHash_ = 0;
    int32_t playCount_ = 0;
};

}  // namespace Engine
