/*
 * Plays one named animation a set number of times and sends its events to a sink. FadeIn sets up a
 * fresh state; Advance moves its time and walks through each play crossed, with FireEvents
 * reporting the keys inside it. A listener may start another animation in the middle of this,
 * which reuses the storage of state_. FadeIn and SetData therefore raise serial_, and Advance and
 * FireEvents compare it with their own copy before they go on.
 */
#include "skeleton/ArmatureAnimation.h"

#include <algorithm>

#include "engine/app/LogConsole.h"

namespace Skeleton {
namespace {

// A huge step over a short animation reports at most this many plays.
constexpr int kMaxPlaysPerAdvance = 100;

}  // namespace

// Drops the state even when the pointer is the same, as its contents may have been reloaded. The
// last name stays, so Resume can start it again from the new data.
void ArmatureAnimation::SetData(const SkeletonData* data) {
    data_ = data;
    state_.reset();
    ++serial_;
}

bool ArmatureAnimation::HasAnimation(std::string_view name) const {
    return data_ != nullptr && data_->FindAnimation(name) != nullptr;
}

ArmaturePlayState* ArmatureAnimation::Play(std::string_view name, int playTimes) {
    return FadeIn(name, 0, playTimes);
}

ArmaturePlayState* ArmatureAnimation::FadeIn(std::string_view name, float fadeInTime, int playTimes,
                                             int layer, std::string_view group) {
    const AnimationInfo* info = data_ != nullptr ? data_->FindAnimation(name) : nullptr;
    if (info == nullptr) {
        const std::string source = data_ != nullptr ? data_->path : std::string("(no data)");
        Engine::LogConsole::Write(
            Engine::LogType::Warning,
            "[Skeleton]" + source + ": cannot play animation " + std::string(name));
        return nullptr;
    }
    ++serial_;
    state_.emplace();
    state_->name = info->name;
    state_->duration = info->duration;
    // A count of 0 is kept and means for ever; -1 becomes 1.
    state_->playTimes = playTimes < 0 ? 1 : playTimes;
    state_->fadeInTime = std::max(fadeInTime, 0.0f);
    state_->layer = layer;
    state_->group = group;
    lastName_ = info->name;
    // Points into state_, so the next play overwrites what it refers to and SetData ends it.
    return &*state_;
}

void ArmatureAnimation::Stop() {
    if (state_) {
        state_->playing = false;
    }
}

ArmaturePlayState* ArmatureAnimation::Resume(int playTimes) {
    if (state_ && !state_->completed && state_->name == lastName_) {
        state_->playing = true;
        // The count includes plays already done: stopped during the third play, Resume(3)
        // completes at the end of that play.
        state_->playTimes = playTimes < 0 ? 1 : playTimes;
        return &*state_;
    }
    return lastName_.empty() ? nullptr : Play(lastName_, playTimes);
}

ArmaturePlayState* ArmatureAnimation::GetState(std::string_view name) {
    return state_ && state_->name == name ? &*state_ : nullptr;
}

void ArmatureAnimation::Send(std::string_view type, const std::string& name) {
    if (sink_ && state_) {
        sink_(ArmatureEvent{type, state_->name, name});
    }
}

void ArmatureAnimation::FireEvents(const AnimationInfo& info, float from, float to) {
    const unsigned serial = serial_;
    for (const EventInfo& event : info.events) {
        // The start of the span is included and its end is not, except at the animation's end, so
        // an event on the border of two steps fires once.
        const bool inside =
            event.time >= from &&
            (event.time < to || (event.time >= info.duration && to >= info.duration));
        if (inside && event.time <= info.duration) {
            Send(event.sound ? ArmatureEvent::kSoundEvent : ArmatureEvent::kFrameEvent, event.name);
            // The listener may also have reloaded the data, so the loop must end before it reads
            // info again.
            if (serial != serial_) {
                return;
            }
        }
    }
}

void ArmatureAnimation::Advance(float deltaSeconds) {
    if (!state_ || !state_->IsPlaying()) {
        return;
    }
    const unsigned serial = serial_;
    ArmaturePlayState& s = *state_;
    if (!s.started) {
        s.started = true;
        Send(ArmatureEvent::kStart);
        if (serial != serial_) {
            return;
        }
    }
    const float from = s.currentTime;
    // The time runs on over all plays and is not reset at each one.
    s.currentTime += deltaSeconds * timeScale;
    if (s.currentTime <= from) {
        return;
    }
    const float d = s.duration;
    const AnimationInfo* info = data_->FindAnimation(s.name);
    for (int plays = 0; plays < kMaxPlaysPerAdvance; ++plays) {
        // With a length of 1, a step from 0.8 to 2.3 fires 0.8-1, 0-1 and 0-0.3, with a loop
        // completion after each of the first two.
        const float start = s.currentPlayTimes * d;
        if (info != nullptr && d > 0) {
            FireEvents(*info, std::max(from, start) - start,
                       std::min(s.currentTime, start + d) - start);
            if (serial != serial_) {
                return;
            }
        }
        if (d > 0 && s.currentTime < start + d) {
            return;
        }
        ++s.currentPlayTimes;
        if (s.playTimes > 0 && s.currentPlayTimes >= s.playTimes) {
            s.completed = true;
            // Held at the end of the last play, so an overshoot does not show in the state.
            s.currentTime = s.playTimes * d;
            Send(ArmatureEvent::kComplete);
            return;
        }
        Send(ArmatureEvent::kLoopComplete);
        // An animation without length counts one play per Advance instead of using up the whole
        // bound at once.
        if (serial != serial_ || d <= 0) {
            return;
        }
    }
}

}  // namespace Skeleton
