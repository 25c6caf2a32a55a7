#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "tween/CallSequence.h"
#include "tween/TweenTypes.h"

namespace Tween {

// Names one scheduled job; 0 is none. Ids are never reused.
struct DelayedCallHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(DelayedCallHandle, DelayedCallHandle) = default;
};

// The delayed-call scheduler: actions run once their time has passed, in the
// engine frame where it passes (driven by SchedulerDriver on the persistent
// root object kRootName, made on first use).
//
// Rules:
// - a job made during frame N starts counting in frame N + 1, so one
//   scheduled from inside another job's action never runs in the same pass;
// - the jobs due in a frame run most overdue first, ties in the order made;
// - a killed job never runs afterwards, even later in the same pass;
// - a repeating job runs at most once per frame and re-arms at its due time
//   plus its interval;
// - a job whose owner object is destroyed is dropped without running;
// - an exception leaving an action is logged; the other jobs go on.
class Scheduler {
  public:
    static constexpr std::string_view kRootName = "[DelayedCall]";

    static Scheduler& Instance();

    // Makes the root object when a Runtime exists (also done on first use).
    void Init();

    // Runs `action` once after `seconds` (of scaled time unless ignoreTimeScale).
    DelayedCallHandle Run(float seconds, Action action, std::string_view tag = {},
                          bool ignoreTimeScale = false);
    // Runs `action` in the `frames`-th frame from now (1: the next frame).
    DelayedCallHandle RunAfterFrames(int frames, Action action, std::string_view tag = {});
    // Runs `action` every `interval` seconds, the first time one interval from
    // now, `times` times in all (-1: until killed).
    DelayedCallHandle Repeat(float interval, Action action, int times = -1,
                             std::string_view tag = {}, bool ignoreTimeScale = false);
    // Runs the steps in order after `delay`; one handle for them all.
    DelayedCallHandle RunSequence(CallSequence sequence, float delay, std::string_view tag = {},
                                  bool ignoreTimeScale = false);

    // The job is dropped once `owner` is destroyed; KillOwnedBy matches it.
    void SetOwner(DelayedCallHandle handle, Engine::Object* owner);

    bool IsActive(DelayedCallHandle handle) const;
    // True when it was live.
    bool Kill(DelayedCallHandle handle);
    // Each returns how many live jobs it touched.
    int Kill(std::string_view tag);
    int Pause(std::string_view tag);
    int Resume(std::string_view tag);
    int KillOwnedBy(const Engine::Object* owner);
    int KillAll();
    // Drops every job without running it (also when the root object goes).
    void Clear();
    // Live jobs.
    int Count() const;

    // A tag no other call of this returned ("dc1", "dc2" ...).
    std::string CreateTag();

    // One frame: counts down and runs what is due.
    void Update(double scaledDelta, double unscaledDelta);

  private:
    struct Job {
        std::uint64_t id = 0;
        double remaining = 0;
        int framesLeft = 0;
        bool byFrames = false;
        bool unscaled = false;
        bool paused = false;
        bool dead = false;
        int repeatsLeft = 0;  // -1: for ever
        double interval = 0;
        std::string tag;
        Action action;
        std::vector<CallSequence::Step> steps;
        std::size_t nextStep = 0;
        Engine::Ref<Engine::Object> owner;
        const Engine::Object* ownerKey = nullptr;
        std::int64_t bornFrame = 0;
    };
    struct Due {
        std::size_t index;
        double remaining;
        std::uint64_t id;
    };

    Scheduler() = default;
    Job& Add(std::string_view tag, bool unscaled);
    Job* Find(DelayedCallHandle handle);
    const Job* Find(DelayedCallHandle handle) const;
    bool CountDown(Job& job, double scaledDelta, double unscaledDelta) const;
    void RunJob(std::size_t index);
    void RunSteps(std::size_t index);
    template <class Change>
    int ForTag(std::string_view tag, Change change);

    std::vector<Job> jobs_;
    std::vector<Due> due_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextTag_ = 1;
    bool running_ = false;
    Engine::Ref<Engine::SceneObject> driver_;
};

}  // namespace Tween
