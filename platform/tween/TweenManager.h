#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "tween/SequenceCore.h"
#include "tween/TweenerCore.h"

namespace Tween {

// Owns every tween and sequence in two preallocated pools, and plays the
// live ones once per engine frame (through the TweenDriver component on the
// persistent root object kRootName, made on first use).
//
// Capacity: Init sizes the pools. A tween asked for past capacity is still
// made: that pool doubles, with one warning naming the new capacity, and
// keeps its new size. Killed tweens return to their pool, so steady play
// allocates nothing.
//
// Timing: a tween made during frame N first advances in frame N + 1, by that
// frame's scaled delta (unscaled with ignoreTimeScale). Tweens inside a
// sequence are played by it and controlled through it only.
class TweenManager {
  public:
    static constexpr std::string_view kRootName = "[Tween]";
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;

    static TweenManager& Instance();

    // Grows the pools to at least these sizes (never shrinks) and makes the
    // driver object when a Runtime exists.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return static_cast<int>(tweeners_.size()); }
    int SequenceCapacity() const { return static_cast<int>(sequences_.size()); }
    // Cores handed out and not yet back in their pool.
    int TweensInUse() const { return TweenCapacity() - static_cast<int>(freeTweeners_.size()); }
    int SequencesInUse() const {
        return SequenceCapacity() - static_cast<int>(freeSequences_.size());
    }

    // A fresh core, live and playing.
    TweenerCore& NewTweener();
    SequenceCore& NewSequence();

    // One frame of play.
    void Update(double scaledDelta, double unscaledDelta);

    // Kill: onKill runs (children of a sequence get theirs too) and the core
    // goes back to its pool; with `complete`, the tween first jumps to its end
    // with its callbacks. Children of a sequence are refused.
    void Kill(TweenCore& core, bool complete);
    // Jumps to the end (infinite loops: the end of the current loop) firing
    // what it crosses; auto-kill applies.
    void Complete(TweenCore& core);
    // Moves to `time` (delay skipped); forward jumps fire what they cross.
    void Goto(TweenCore& core, double time, bool andPlay);
    void Restart(TweenCore& core, bool includeDelay);

    // Each returns how many top-level tweens it killed.
    int KillAll(bool complete);
    int KillTarget(const void* target, bool complete);
    int KillId(std::int64_t id, bool complete);

    // Drops every tween without callbacks (the root object is going away,
    // and with it the frames that would play them).
    void Clear();

    // The root object playing the tweens, made when missing and a Runtime exists.
    void EnsureDriver();

  private:
    TweenManager();
    template <class Core>
    static void Grow(std::vector<std::unique_ptr<Core>>& store, std::vector<Core*>& free,
                     int capacity);
    template <class Core>
    Core& Take(std::vector<std::unique_ptr<Core>>& store, std::vector<Core*>& free,
               std::string_view what);
    void Activate(TweenCore& core);
    void Advance(TweenCore& core, double delta);
    void KillChildren(SequenceCore& sequence);
    template <class Match>
    int KillMatching(Match match, bool complete);
    // Returns killed cores to their pools once no play is on the stack.
    void Flush();
    void Release(TweenCore& core);

    std::vector<std::unique_ptr<TweenerCore>> tweeners_;
    std::vector<TweenerCore*> freeTweeners_;
    std::vector<std::unique_ptr<SequenceCore>> sequences_;
    std::vector<SequenceCore*> freeSequences_;
    std::vector<TweenCore*> live_;
    // Nesting of updates, kills and jumps; cores are released at depth 0.
    int depth_ = 0;
    bool anyKilled_ = false;
    Engine::Ref<Engine::SceneObject> driver_;
};

}  // namespace Tween
