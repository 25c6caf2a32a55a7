#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A call an animation makes to its object's components at a time of its clip.
struct AnimationEvent {
    std::string functionName;
    float floatParameter = 0;
    float time = 0;
};

// One animation: its name, its length in seconds and its events. The stand-in
// animates nothing; animators play clips by time only.
class AnimationClip {
  public:
    std::string name;
    float length = 1;

    // Kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

  private:
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace Engine
