#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "skeleton/ArmatureEvent.h"
#include "skeleton/SkeletonData.h"

namespace Skeleton {

// The animation in play on an armature.
struct ArmaturePlayState {
    std::string name;
    float duration = 0;
    // 0: for ever.
    int playTimes = 1;
    int currentPlayTimes = 0;
    float currentTime = 0;
    float fadeInTime = 0;
    int layer = 0;
    std::string group;
    bool playing = true;
    bool started = false;
    bool completed = false;

    bool IsPlaying() const { return playing && !completed; }
    bool IsCompleted() const { return completed; }
};

// The animation controller of an armature: one named animation at a time,
// played a number of times (0 for ever); "start" when it first advances,
// "loopComplete" after each play but the last, "complete" after the last,
// and its keyed frame and sound events on the way. Without drawing there is
// nothing to blend, so a fade-in switches at once and only records its time.
class ArmatureAnimation {
  public:
    using Sink = std::function<void(const ArmatureEvent&)>;

    ArmatureAnimation(const SkeletonData* data, Sink sink) : data_(data), sink_(std::move(sink)) {}
    void SetData(const SkeletonData* data);

    // From its start; null, with a warning, for an unknown animation. A
    // negative count plays once.
    ArmaturePlayState* Play(std::string_view name, int playTimes = 1);
    ArmaturePlayState* FadeIn(std::string_view name, float fadeInTime, int playTimes = 1,
                              int layer = 0, std::string_view group = {});
    // Stops whatever plays (it keeps its place).
    void Stop();
    // Goes on with the last animation from where it stopped, now played `playTimes` times in
    // all; a completed (or replaced) one starts again from its start. Null when nothing played.
    ArmaturePlayState* Resume(int playTimes);
    bool IsPlaying() const { return state_ && state_->IsPlaying(); }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    const std::string& LastAnimationName() const { return lastName_; }
    // The state of that animation when it is the one in play, else null.
    ArmaturePlayState* GetState(std::string_view name);
    bool HasAnimation(std::string_view name) const;

    float timeScale = 1;

    void Advance(float deltaSeconds);

  private:
    void Send(std::string_view type, const std::string& name = {});
    void FireEvents(const AnimationInfo& info, float from, float to);

    const SkeletonData* data_;
    Sink sink_;
    std::optional<ArmaturePlayState> state_;
    std::string lastName_;
    // Counts plays, so that a listener starting another one is noticed.
    unsigned serial_ = 0;
};

}  // namespace Skeleton
