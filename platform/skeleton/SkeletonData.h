#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

// A keyed moment of an animation: a custom event, or a sound cue.
struct EventInfo {
    std::string name;
    float time = 0;
    bool sound = false;
};

struct AnimationInfo {
    std::string name;
    float duration = 0;
    std::vector<EventInfo> events;  // by time
};

// What both skeletal runtimes know of a character: its animations with their
// lengths and events, its skins, its slots with their setup attachments and
// its bones. Nothing is drawn, so no geometry is kept. Loaded from a small
// JSON text asset in the resource folder:
//   { "animations": { "Idle": 1.0, "Atk": { "duration": 0.5,
//                     "events": [ { "name": "hit", "time": 0.2, "sound": false } ] } },
//     "skins": [ "default" ], "slots": { "weapon": "sword" }, "bones": [ "root" ] }
class SkeletonData {
  public:
    // Missing or malformed data gives empty data (an idle skeleton) and a
    // warning naming the path; a bad item is skipped with a warning naming it.
    static SkeletonData Load(std::string_view path);
    static SkeletonData Parse(std::string_view text, std::string_view source);

    // Null when there is no animation of that name.
    const AnimationInfo* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    bool HasSlot(std::string_view name) const;
    bool HasBone(std::string_view name) const;
    bool Empty() const { return animations.empty(); }

    std::string path;
    std::vector<AnimationInfo> animations;
    std::vector<std::string> skins;
    // Slot name -> setup attachment ("" for none), in name order.
    std::map<std::string, std::string, std::less<>> slots;
    std::vector<std::string> bones;
};

}  // namespace Skeleton
