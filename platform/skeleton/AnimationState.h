#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "skeleton/ListenerList.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/TrackEntry.h"

namespace Skeleton {

// Plays animations on numbered tracks. Each track has a current entry and a
// queue behind it. Notifications, to the state's listeners then the entry's:
// start (first update of an entry), complete (end of every loop), end (the
// entry is replaced, cleared, or gives way to the next in the queue) and
// custom events keyed in the animation. Advanced by its skeleton component.
class AnimationState {
  public:
    explicit AnimationState(const SkeletonData* data = nullptr) : data_(data) {}
    void SetData(const SkeletonData* data) { data_ = data; }

    // Plays `name` now on `track`; what played there and what was queued end.
    // Null, with a warning, when the data has no such animation.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` behind the last entry of `track` (plays now when the track
    // is empty). A delay of 0 or less counts from the end of the previous
    // entry's first loop.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Null when the track plays nothing.
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTracks();
    void ClearTrack(int track);

    float timeScale = 1;

    void Update(float deltaSeconds);

    // Listeners of every entry's notifications (ids from Add, for Remove).
    ListenerList<TrackListener>& Start() { return start_; }
    ListenerList<TrackListener>& Complete() { return complete_; }
    ListenerList<TrackListener>& End() { return end_; }
    ListenerList<EventListener>& Event() { return event_; }

  private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    TrackEntryPtr NewEntry(int track, std::string_view name, bool loop);
    Track& TrackAt(int track);
    void Advance(std::size_t track, float delta);
    void SwitchToQueued(std::size_t track);
    // Fires the events and completions between two track times.
    void Play(TrackEntry& entry, float from, float to);
    void PlayLoop(TrackEntry& entry, int loop, float from, float to);
    void EndEntry(TrackEntryPtr entry);
    void NotifyStart(TrackEntry& entry);
    void NotifyComplete(TrackEntry& entry);
    void NotifyEvent(TrackEntry& entry, const EventInfo& event);
    const SkeletonData* data_;
    std::vector<Track> tracks_;
    ListenerList<TrackListener> start_;
    ListenerList<TrackListener> complete_;
    ListenerList<TrackListener> end_;
    ListenerList<EventListener> event_;
};

}  // namespace Skeleton
