/*
 * Hands out pooled cores, plays the live ones each frame and takes them back after a kill. A kill
 * only marks a core; it stays in `live_` until Flush releases it, which happens when `depth_` is
 * back to 0. Methods that may run callbacks while a core is in use raise `depth_` first, so a
 * callback can kill its own tween without the core, or the function object being run, getting
 * reset underneath it. Children of a sequence sit in `live_` too, but are played and killed
 * through their parent.
 */
#include "tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/app/LogConsole.h"
#include "engine/time/Runtime.h"
#include "engine/time/Time.h"
#include "tween/TweenDriver.h"

namespace Tween {
namespace {

constexpr double kTimeEpsilon = 1e-9;

void Warn(const std::string& text) {
    Engine::LogConsole::Write(Engine::LogType::Warning, "[Tween]" + text);
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
}

// Cores are held by unique_ptr, so pointers to them stay valid when the vectors reallocate. A
// capacity at or below the present size changes nothing.
template <class Core>
void TweenManager::Grow(std::vector<std::unique_ptr<Core>>& store, std::vector<Core*>& free,
                        int capacity) {
    const auto wanted = static_cast<std::size_t>(std::max(capacity, 0));
    store.reserve(wanted);
    free.reserve(wanted);
    while (store.size() < wanted) {
        store.push_back(std::make_unique<Core>());
        free.push_back(store.back().get());
    }
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    Grow(tweeners_, freeTweeners_, tweens);
    Grow(sequences_, freeSequences_, sequences);
    // Room for every core at once, so that adding a live tween does not reallocate the list.
    live_.reserve(tweeners_.size() + sequences_.size());
    EnsureDriver();
}

// Without a Runtime this does nothing, and Activate tries again with each new tween. A destroyed
// root makes the reference null, so the next call builds another.
void TweenManager::EnsureDriver() {
    if (!driver_.IsNull() || Engine::Runtime::Current() == nullptr) {
        return;
    }
    Engine::SceneObject* root = Engine::SceneObject::Create(std::string(kRootName));
    root->MarkDontDestroyOnLoad();
    root->AddComponent<TweenDriver>();
    driver_ = root;
}

template <class Core>
Core& TweenManager::Take(std::vector<std::unique_ptr<Core>>& store, std::vector<Core*>& free,
                         std::string_view what) {
    if (free.empty()) {
        // A pool of 200 grows to 400; an empty one gets 1, since doubling 0 would add nothing.
        const int grown = std::max(1, static_cast<int>(store.size()) * 2);
        Grow(store, free, grown);
        // This can move the list's storage while Update or KillMatching is walking it, which is
        // why both go by index.
        live_.reserve(tweeners_.size() + sequences_.size());
        Warn("Max " + std::string(what) + " reached: capacity increased to " +
             std::to_string(grown));
    }
    Core* core = free.back();
    free.pop_back();
    return *core;
}

void TweenManager::Activate(TweenCore& core) {
    EnsureDriver();
    core.active = true;
    core.bornFrame = Engine::Time::FrameCount();
    live_.push_back(&core);
}

TweenerCore& TweenManager::NewTweener() {
    TweenerCore& core = Take(tweeners_, freeTweeners_, "tweens");
    Activate(core);
    return core;
}

SequenceCore& TweenManager::NewSequence() {
    SequenceCore& core = Take(sequences_, freeSequences_, "sequences");
    Activate(core);
    return core;
}

// --- play

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    const std::int64_t frame = Engine::Time::FrameCount();
    ++depth_;
    // Tweens made by callbacks join the list behind this count.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = *live_[i];
        if (core.killed || core.parent != nullptr || !core.playing || core.complete ||
            core.bornFrame >= frame) {
            continue;
        }
        const double delta = core.ignoreTimeScale ? unscaledDelta : scaledDelta;
        // When scaled time stands still, tweens that follow it are skipped and get no onUpdate.
        if (delta > 0) {
            Advance(core, delta);
        }
    }
    --depth_;
    Flush();
}

void TweenManager::Advance(TweenCore& core, double delta) {
    auto lost = [&] {
        return core.TargetGone() || (core.GetKind() == TweenCore::Kind::Tweener &&
                                     static_cast<TweenerCore&>(core).targetLost);
    };
    // Checked before the move so that nothing is written to an object already gone, and again
    // afterwards because the move's callbacks may destroy it.
    if (lost()) {
        Kill(core, false);
        return;
    }
    if (core.delayElapsed < core.delay) {
        core.delayElapsed += delta;
        // The epsilon lets a sum just short of the delay count as reached, so the difference below
        // may be slightly negative and is held at 0. With a delay of 0.5, 0.4 elapsed and a delta
        // of 0.25, the tween plays 0.15 in this same frame.
        if (core.delayElapsed + kTimeEpsilon < core.delay) {
            return;
        }
        delta = std::max(0.0, core.delayElapsed - core.delay);
        core.delayElapsed = core.delay;
    }
    core.MoveTo(core.position + delta, true);
    if (core.killed) {
        return;
    }
    if (lost() || (core.complete && core.autoKill)) {
        Kill(core, false);
    }
}

// --- control

void TweenManager::Kill(TweenCore& core, bool complete) {
    // A second kill of the same core ends here, as does one aimed at a sequence's child.
    if (!core.active || core.killed || core.parent != nullptr) {
        return;
    }
    if (complete && core.completing) {
        // Asked from a callback of its own completion: it ends with it.
        core.autoKill = true;
        return;
    }
    // Held deep so that nothing goes back to the pool before this returns.
    ++depth_;
    if (complete && !core.complete) {
        Complete(core);
    }
    // Complete may already have killed an auto-kill tween; this check keeps onKill to one run. The
    // flag is set before the callback, so a kill from inside onKill returns at once.
    if (!core.killed) {
        core.killed = true;
        anyKilled_ = true;
        TweenCore::Fire(core.onKill);
        if (core.GetKind() == TweenCore::Kind::Sequence) {
            KillChildren(static_cast<SequenceCore&>(core));
        }
    }
    --depth_;
    Flush();
}

// Goes down through nested sequences. It leaves `anyKilled_` to Kill, which sets it before calling
// here.
void TweenManager::KillChildren(SequenceCore& sequence) {
    for (SequenceCore::Item& item : sequence.Items()) {
        if (item.tween == nullptr || item.tween->killed) {
            continue;
        }
        item.tween->killed = true;
        TweenCore::Fire(item.tween->onKill);
        if (item.tween->GetKind() == TweenCore::Kind::Sequence) {
            KillChildren(static_cast<SequenceCore&>(*item.tween));
        }
    }
}

void TweenManager::Complete(TweenCore& core) {
    if (!core.active || core.killed || core.parent != nullptr || core.complete || core.completing) {
        return;
    }
    ++depth_;
    core.completing = true;
    core.delayElapsed = core.delay;
    if (core.loops < 0) {
        // For ever has no end: finish the loop in play and stop there.
        const double end = (core.completedLoops + 1) * core.duration;
        // With three loops of 2 s done, the move goes to 8 s.
        core.MoveTo(end, true);
        // MoveTo does not complete an endless tween unless its duration is 0; in that case
        // onComplete has already run and must not run twice.
        if (!core.killed && !core.complete) {
            core.complete = true;
            TweenCore::Fire(core.onComplete);
        }
    } else {
        core.MoveTo(core.FullDuration(), true);
    }
    core.completing = false;
    --depth_;
    // Also carries out a kill asked for during completion, which Kill recorded by setting
    // `autoKill`.
    if (!core.killed && core.complete && core.autoKill) {
        Kill(core, false);
    }
    Flush();
}

void TweenManager::Goto(TweenCore& core, double time, bool andPlay) {
    if (!core.active || core.killed || core.parent != nullptr) {
        return;
    }
    ++depth_;
    core.delayElapsed = core.delay;
    core.MoveTo(time, true);
    // Set after the move, so `andPlay` overrides a pause or play made by the callbacks.
    core.playing = andPlay;
    --depth_;
    if (!core.killed && core.complete && core.autoKill) {
        Kill(core, false);
    }
    Flush();
}

void TweenManager::Restart(TweenCore& core, bool includeDelay) {
    if (!core.active || core.killed || core.parent != nullptr) {
        return;
    }
    ++depth_;
    core.delayElapsed = includeDelay ? 0 : core.delay;
    // A tween that has not moved yet has no start values to go back to. The rewind keeps the
    // values already taken, and onStart does not run a second time.
    if (core.initialised) {
        core.RewindTo(0);
    }
    core.playing = true;
    --depth_;
    Flush();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    int killed = 0;
    // Keeps each Kill below from flushing, which would shrink the list during the walk.
    ++depth_;
    // By index over the count at entry: onKill callbacks may make tweens.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = *live_[i];
        if (!core.killed && core.parent == nullptr && match(core)) {
            Kill(core, complete);
            ++killed;
        }
    }
    --depth_;
    Flush();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them.
    if (target == nullptr) {
        return 0;
    }
    return KillMatching([target](const TweenCore& c) { return c.target == target; }, complete);
}

int TweenManager::KillId(std::int64_t id, bool complete) {
    // An unset id is 0, so `hasId` is what keeps KillId(0) from matching tweens that were given no
    // id.
    return KillMatching([id](const TweenCore& c) { return c.hasId && c.id == id; }, complete);
}

void TweenManager::Clear() {
    // Children are in this list as well, so no walk through the sequences is needed.
    for (TweenCore* core : live_) {
        core->killed = true;
    }
    anyKilled_ = !live_.empty();
    Flush();
}

// --- pools

void TweenManager::Flush() {
    if (depth_ > 0 || !anyKilled_) {
        return;
    }
    anyKilled_ = false;
    for (TweenCore* core : live_) {
        if (core->killed) {
            Release(*core);
        }
    }
    // Release clears `active` through ResetForReuse, and that is how released cores are recognised
    // here.
    std::erase_if(live_, [](const TweenCore* core) { return !core->active; });
}

void TweenManager::Release(TweenCore& core) {
    // Handles kept from the core's former use no longer match its generation once it is handed out
    // again.
    ++core.generation;
    core.ResetForReuse();
    if (core.GetKind() == TweenCore::Kind::Tweener) {
        freeTweeners_.push_back(static_cast<TweenerCore*>(&core));
    } else {
        freeSequences_.push_back(static_cast<SequenceCore*>(&core));
    }
}

}  // namespace Tween
