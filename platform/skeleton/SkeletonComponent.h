#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonPose.h"

namespace Skeleton {

// A skeleton on a scene object: its data (loaded by path from the resource
// folder when the component wakes), its animation state and its pose. The
// state advances every frame by the scaled delta (unscaled when asked)
// times the component's time scale. Missing data leaves an idle skeleton
// with a warning naming the path. Nothing is drawn.
class SkeletonComponent : public Engine::Component {
  public:
    explicit SkeletonComponent(std::string dataPath = {}) : dataPath_(std::move(dataPath)) {}

    void Awake() override { Initialize(); }
    void Update() override;

    const std::string& DataPath() const { return dataPath_; }
    // Loads new data and starts afresh (tracks cleared, setup pose).
    void SetDataPath(std::string path);
    void Initialize();
    bool IsValid() const { return !data_.Empty(); }

    const SkeletonData& Data() const { return data_; }
    AnimationState& State() { return state_; }
    SkeletonPose& Pose() { return pose_; }
    // Track 0's animation ("" when it plays nothing).
    std::string AnimationName() const;
    // The renderer on the same object, if any.
    Engine::Renderer* GetRenderer() const { return GetComponent<Engine::Renderer>(); }

    float timeScale = 1;
    bool useUnscaledTime = false;

  private:
    std::string dataPath_;
    SkeletonData data_;
    AnimationState state_{&data_};
    SkeletonPose pose_{&data_};
};

}  // namespace Skeleton
