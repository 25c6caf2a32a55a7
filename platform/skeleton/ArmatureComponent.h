#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/ArmatureAnimation.h"
#include "skeleton/ArmatureEvent.h"
#include "skeleton/ListenerList.h"
#include "skeleton/SkeletonData.h"

namespace Skeleton {

// A slot of an armature and what it shows.
struct ArmatureSlot {
    std::string name;
    std::string displayName;
    int displayIndex = 0;
    // Set when the display is a scene object.
    Engine::Ref<Engine::SceneObject> display;
    // Shows the display of that name from the armature's own data at `index`.
    void ReplaceDisplay(std::string_view name, int index) {
        displayName = name;
        displayIndex = index;
        display.Reset();
    }
};

struct ArmatureBone {
    std::string name;
};

// An armature on a scene object: data loaded by path from the resource folder
// when the component wakes (missing data: an idle armature and a warning),
// an animation controller advanced every frame by the scaled delta (unscaled
// when asked), listeners of its events by type name ("start",
// "loopComplete", "complete", "frameEvent", "soundEvent"), flip, sorting
// order, slots and bones. Nothing is drawn.
class ArmatureComponent final : public Engine::Component {
  public:
    using Listener = std::function<void(const ArmatureEvent&)>;

    explicit ArmatureComponent(std::string dataPath = {});

    void Awake() override;
    void Update() override;

    const std::string& DataPath() const { return dataPath_; }
    void SetDataPath(std::string path);
    const SkeletonData& Data() const { return data_; }
    ArmatureAnimation& Animation() { return animation_; }

    // The id is for RemoveEventListener; an unknown type is refused (0).
    int AddEventListener(std::string_view type, Listener listener);
    void RemoveEventListener(std::string_view type, int id);
    bool HasEventListener(std::string_view type) const;

    // Null when there is none of that name.
    ArmatureSlot* GetSlot(std::string_view name);
    ArmatureBone* GetBone(std::string_view name);

    // Removes the armature from its object (at the end of the frame).
    void Dispose();

    bool flipX = false;
    int sortingOrder = 0;
    bool useUnscaledTime = false;

  private:
    ListenerList<Listener>* ListenersOf(std::string_view type);
    void Dispatch(const ArmatureEvent& event);
    void Load();

    std::string dataPath_;
    SkeletonData data_;
    ArmatureAnimation animation_;
    std::vector<ArmatureSlot> slots_;
    std::vector<ArmatureBone> bones_;
    ListenerList<Listener> listeners_[5];
};

}  // namespace Skeleton
