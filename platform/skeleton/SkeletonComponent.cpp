/*
 * Loading fills the data_ member in place and then gives its address to the animation state and
 * the pose; each frame advances the state alone.
 */
#include "skeleton/SkeletonComponent.h"

#include "engine/time/Time.h"

namespace Skeleton {

void SkeletonComponent::Initialize() {
    // Track entries point into data_, so they are cleared before the next line replaces its
    // animations.
    state_.ClearTracks();
    data_ = SkeletonData::Load(dataPath_);
    state_.SetData(&data_);
    pose_.SetData(&data_);
}

void SkeletonComponent::SetDataPath(std::string path) {
    dataPath_ = std::move(path);
    Initialize();
}

void SkeletonComponent::Update() {
    const float delta =
        useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    state_.Update(delta * timeScale);
}

std::string SkeletonComponent::AnimationName() const {
    TrackEntryPtr current = state_.GetCurrent(0);
    return current ? current->animationName : std::string();
}

}  // namespace Skeleton
