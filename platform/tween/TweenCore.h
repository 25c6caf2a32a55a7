#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tween/Ease.h"
#include "tween/TweenTypes.h"

namespace Tween {

class SequenceCore;

// The state every pooled tween and sequence shares: settings, play position
// and callbacks, and the one place where time turns into loops, values and
// callbacks. Handles (Tweener, Sequence) point at a core and its generation;
// the manager owns the cores and hands them out again after a kill.
class TweenCore {
  public:
    enum class Kind { Tweener, Sequence };

    explicit TweenCore(Kind kind) : kind_(kind) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Kind GetKind() const { return kind_; }

    // --- settings
    float delay = 0;
    // One loop, in seconds (for a sequence: the span of its items).
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    std::int64_t id = 0;
    bool hasId = false;
    // Identity for kill-by-target; never dereferenced.
    const void* target = nullptr;
    // When set, the tween is killed once this object is gone.
    Engine::Ref<Engine::Object> link;
    bool linked = false;
    Action onStart;
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;
    Action onKill;

    // --- state
    std::uint32_t generation = 0;
    bool active = false;
    bool killed = false;
    bool playing = true;
    // Start values taken (at the first move after the delay).
    bool initialised = false;
    // onStart has run (once in the tween's life).
    bool started = false;
    bool complete = false;
    // Inside Complete: its callbacks asking to complete again are folded in.
    bool completing = false;
    double delayElapsed = 0;
    // Time played over all loops, delay excluded.
    double position = 0;
    int completedLoops = 0;
    std::int64_t bornFrame = 0;
    SequenceCore* parent = nullptr;

    // All loops; infinity for infinite loops.
    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    bool TargetGone() const { return linked && link.IsNull(); }

    // Moves the play position to `to` (clamped to the tween's span), writing
    // the values on the way. Forward moves fire the callbacks they cross
    // when `fire`; backward moves never do. Callbacks may kill the tween:
    // callers check `killed` afterwards.
    void MoveTo(double to, bool fire);
    // Moves back to `to` without callbacks (complete no longer).
    void RewindTo(double to);
    // Runs a callback, logging an exception that leaves it.
    static void Fire(const Action& action);

    // Back to the settings of a new tween.
    virtual void ResetForReuse();

  protected:
    // Takes the start values; called once, before the first value is written.
    virtual void Startup() {}
    // Writes the state at `fraction` (0 to 1) of loop `loop`.
    virtual void ApplyLoop(int loop, double fraction, bool fire) = 0;

  private:
    void MoveInstant(bool fire);
    int LoopsCompletedAt(double to) const;

    Kind kind_;
};

}  // namespace Tween
