/*
 * Turns frame time into start, event, complete and end notifications on numbered tracks. Update
 * visits the tracks, Advance moves the current entry's time, Play cuts the covered span into
 * loops, PlayLoop reports what lies in one loop, and SwitchToQueued then hands over to the queue.
 * Listeners run in the middle of this and may replace or clear entries. So new state is put in
 * place before they are told, and the playing code afterwards checks that its entry is still
 * current.
 */
#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/LogConsole.h"
#include "engine/time/CallbackGuard.h"

namespace Skeleton {
namespace {

// A huge step over a short looping animation reports at most this many loops.
constexpr int kMaxLoopsPerUpdate = 100;

// Skips an unset listener. The arguments are passed on by reference, so a listener works on the
// entry itself, not on a copy.
template <class F, class... Args>
void Call(const F& listener, Args&... args) {
    if (listener) {
        Engine::CallbackGuard::Run([&] { listener(args...); });
    }
}

}  // namespace

// Builds an entry without touching any track. The check for a negative track here is what lets
// SetAnimation and AddAnimation cast the number to size_t in TrackAt.
TrackEntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop) {
    const AnimationInfo* info = data_ != nullptr ? data_->FindAnimation(name) : nullptr;
    if (track < 0 || info == nullptr) {
        const std::string source = data_ != nullptr ? data_->path : std::string("(no data)");
        Engine::LogConsole::Write(Engine::LogType::Warning,
                                  "[Skeleton]" + source + ": cannot play animation " +
                                      std::string(name) + " on track " + std::to_string(track));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    entry->animationName = info->name;
    // The entry refers to the animation inside the skeleton data, so that data must outlive it.
    entry->animation = info;
    entry->animationEnd = info->duration;
    entry->loop = loop;
    return entry;
}

// Grows the list on demand: track 3 on an empty state makes tracks 0 to 3. Growing can move the
// tracks, so a Track reference must not be used after a listener has run.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    }
    return tracks_[static_cast<std::size_t>(track)];
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr entry = NewEntry(track, name, loop);
    if (!entry) {
        return nullptr;
    }
    Track& t = TrackAt(track);
    // The old entry and queue are moved out and the new entry is set before any end is reported.
    // An end listener that calls back in thus sees the new state, and cannot disturb the list
    // being walked.
    TrackEntryPtr old = std::move(t.current);
    std::deque<TrackEntryPtr> dropped;
    dropped.swap(t.queue);
    t.current = entry;
    if (old) {
        EndEntry(old);
    }
    for (const TrackEntryPtr& queued : dropped) {
        EndEntry(queued);
    }
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
    TrackEntryPtr entry = NewEntry(track, name, loop);
    if (!entry) {
        return nullptr;
    }
    Track& t = TrackAt(track);
    // On an empty track the delay is ignored; the start notification waits for the next Update.
    if (!t.current) {
        t.current = entry;
        return entry;
    }
    const TrackEntry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    // The delay is measured on the previous entry's track time. After an animation of 2 s, a delay
    // of -0.5 gives 1.5, -3 is held at 0, and 0.7 stays 0.7.
    entry->delay = delay > 0 ? delay : std::max(0.0f, previous.animationEnd + delay);
    t.queue.push_back(entry);
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return;
    }
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // Emptied first and reported after, as in SetAnimation, so an entry that an end listener
    // starts here is not cleared with the old ones.
    TrackEntryPtr current = std::move(t.current);
    std::deque<TrackEntryPtr> dropped;
    dropped.swap(t.queue);
    t.current = nullptr;
    if (current) {
        EndEntry(current);
    }
    for (const TrackEntryPtr& queued : dropped) {
        EndEntry(queued);
    }
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

// --- play

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * timeScale;
    // Goes by index and reads the size again on each pass, because a listener may add tracks and
    // move the list.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Advance(i, delta);
    }
}

void AnimationState::Advance(std::size_t track, float delta) {
    // This shared copy keeps the entry alive while listeners replace it on the track.
    TrackEntryPtr entry = tracks_[track].current;
    if (!entry) {
        return;
    }
    if (!entry->started) {
        entry->started = true;
        NotifyStart(*entry);
        if (tracks_[track].current != entry) {
            return;
        }
    }
    const float from = entry->trackTime;
    entry->trackTime += delta * entry->timeScale;
    Play(*entry, from, entry->trackTime);
    if (tracks_[track].current == entry) {
        SwitchToQueued(track);
    }
}

void AnimationState::SwitchToQueued(std::size_t track) {
    // One long step can pass several queued entries. The bound stops a chain of zero-delay entries
    // that listeners keep extending; what is left waits for the next Update.
    for (int guard = 0; guard < kMaxLoopsPerUpdate; ++guard) {
        Track& t = tracks_[track];
        if (t.queue.empty() || t.current->trackTime < t.queue.front()->delay) {
            return;
        }
        TrackEntryPtr previous = t.current;
        TrackEntryPtr next = t.queue.front();
        t.queue.pop_front();
        // Time past the switch point goes to the next entry: at track time 1.5 with a delay of
        // 1.0, it begins at 0.5.
        const float carry = previous->trackTime - next->delay;
        t.current = next;
        EndEntry(previous);
        if (tracks_[track].current != next) {
            return;
        }
        // Set here so that Advance does not report the start a second time.
        next->started = true;
        NotifyStart(*next);
        if (tracks_[track].current != next) {
            return;
        }
        next->trackTime = carry;
        // Plays from 0 so that events keyed at the very start are not missed. With a carry of 0
        // nothing fires yet, and the next Advance covers them.
        Play(*next, 0, carry);
        if (tracks_[track].current != next) {
            return;
        }
    }
}

void AnimationState::Play(TrackEntry& entry, float from, float to) {
    const float d = entry.animationEnd;
    if (to <= from) {
        return;
    }
    // An animation without length completes once, even when looping, since no time could separate
    // its loops.
    if (d <= 0) {
        if (entry.completedLoops == 0) {
            PlayLoop(entry, 0, 0, 0);
        }
        return;
    }
    if (!entry.loop) {
        if (from < d) {
            PlayLoop(entry, 0, from, std::min(to, d));
        }
        return;
    }
    // With a length of 2, a step from 1.5 to 4.5 covers loops 0 to 2 as 1.5-2, 0-2 and 0-0.5,
    // which gives two completions.
    const int last = static_cast<int>(std::floor(to / d));
    const int first = std::max(static_cast<int>(std::floor(from / d)), last - kMaxLoopsPerUpdate);
    for (int k = first; k <= last && !entry.ended; ++k) {
        const float start = k * d;
        const float lo = std::max(from, start) - start;
        const float hi = std::min(to, start + d) - start;
        // A step that ends exactly on a boundary leaves an empty span in the next loop, which is
        // skipped here and played by the following step.
        if (hi > lo || (hi == d && lo < d)) {
            PlayLoop(entry, k, lo, hi);
        }
    }
}

void AnimationState::PlayLoop(TrackEntry& entry, int /*loop*/, float from, float to) {
    const float d = entry.animationEnd;
    if (entry.animation != nullptr) {
        for (const EventInfo& event : entry.animation->events) {
            // The span includes its start but not its end, so an event at 1.0 fires once across
            // steps 0.5-1.0 and 1.0-1.5. An event at the animation's end has no later span, so it
            // fires in the step that reaches the end.
            const bool inside =
                event.time >= from && (event.time < to || (event.time >= d && to >= d));
            if (inside && event.time <= d) {
                NotifyEvent(entry, event);
                if (entry.ended) {
                    return;
                }
            }
        }
    }
    if (to >= d && from <= d && (from < d || d <= 0)) {
        // Counted before the notification, so listeners see this loop included; Play also relies
        // on the count for animations without length.
        ++entry.completedLoops;
        NotifyComplete(entry);
    }
}

// --- notifications

void AnimationState::EndEntry(TrackEntryPtr entry) {
    if (entry->ended) {
        return;
    }
    // Marked before notifying, so a listener that clears or replaces the track cannot cause a
    // second end. Play and PlayLoop also stop on this mark.
    entry->ended = true;
    end_.Notify(*entry);
    Call(entry->onEnd, *entry);
}

void AnimationState::NotifyStart(TrackEntry& entry) {
    start_.Notify(entry);
    Call(entry.onStart, entry);
}

void AnimationState::NotifyComplete(TrackEntry& entry) {
    complete_.Notify(entry);
    Call(entry.onComplete, entry);
}

void AnimationState::NotifyEvent(TrackEntry& entry, const EventInfo& event) {
    event_.Notify(entry, event);
    Call(entry.onEvent, entry, event);
}

}  // namespace Skeleton
