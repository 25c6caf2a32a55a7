#pragma once

#include <string>
#include <string_view>

namespace Skeleton {

// A notification of an armature component, by type name.
struct ArmatureEvent {
    static constexpr std::string_view kStart = "start";
    static constexpr std::string_view kLoopComplete = "loopComplete";
    static constexpr std::string_view kComplete = "complete";
    static constexpr std::string_view kFrameEvent = "frameEvent";
    static constexpr std::string_view kSoundEvent = "soundEvent";

    std::string_view type;
    std::string animationName;
    // The keyed event's name, for frame and sound events.
    std::string name;
};

}  // namespace Skeleton
