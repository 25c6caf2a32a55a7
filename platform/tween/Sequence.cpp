/*
 * Builds a timeline by checking each request and then placing items in the SequenceCore. Building
 * guards the sequence and Joinable guards the tween; a refusal logs a warning and leaves the
 * timeline as it was, so chained calls carry on. Tweens all go through Add, while intervals and
 * callbacks go to the core directly.
 */
#include "tween/Sequence.h"

#include <string>

#include "engine/app/LogConsole.h"
#include "tween/SequenceCore.h"

namespace Tween {
namespace {

void Warn(const std::string& text) {
    Engine::LogConsole::Write(Engine::LogType::Warning, "[Tween]Sequence: " + text);
}

}  // namespace

Sequence::Sequence(SequenceCore* core) : TweenOptions<Sequence>(core) {}

SequenceCore* Sequence::Building() const {
    TweenCore* c = Core();
    if (c == nullptr) {
        Warn("the sequence is no longer active");
        return nullptr;
    }
    if (c->initialised) {
        Warn("items cannot be added once it has started");
        return nullptr;
    }
    return static_cast<SequenceCore*>(c);
}

TweenCore* Sequence::Joinable(const AnyTween& tween, SequenceCore& sequence) const {
    TweenCore* child = tween.Core();
    if (child == nullptr) {
        Warn("the tween to add is not active");
        return nullptr;
    }
    if (child->parent != nullptr || child->initialised) {
        Warn("the tween to add has started or belongs to a sequence");
        return nullptr;
    }
    // The walk starts at the sequence itself and climbs, so it also refuses an ancestor when this
    // sequence is already nested. Either would make the parent chain a cycle.
    for (const TweenCore* up = &sequence; up != nullptr; up = up->parent) {
        if (up == child) {
            Warn("a sequence cannot contain itself");
            return nullptr;
        }
    }
    // Later items are placed by the child's full length, which has to be finite.
    if (child->loops < 0) {
        Warn("infinite loops inside a sequence are played once");
        child->loops = 1;
    }
    return child;
}

Sequence& Sequence::Add(double start, const AnyTween& tween, bool prepend) {
    SequenceCore* s = Building();
    TweenCore* child = s != nullptr ? Joinable(tween, *s) : nullptr;
    if (child == nullptr) {
        return *this;
    }
    // The delay becomes part of the item's start and is cleared on the child, so it is not waited
    // out twice. Prepending a tween of length 2 with delay 0.5 shifts the rest by 2.5 and places
    // it at 0.5.
    const double place = child->delay;
    child->delay = 0;
    if (prepend) {
        s->ShiftItems(place + child->FullDuration());
        start = 0;
    }
    s->AddTween(start + place, child);
    s->lastTweenStart = start + place;
    return *this;
}

Sequence& Sequence::Append(const AnyTween& tween) {
    SequenceCore* s = Building();
    // Checked here as well as in Add because the duration is read first; returning early also
    // keeps it to one warning.
    return s != nullptr ? Add(s->duration, tween, false) : *this;
}

Sequence& Sequence::Join(const AnyTween& tween) {
    SequenceCore* s = Building();
    return s != nullptr ? Add(s->lastTweenStart, tween, false) : *this;
}

Sequence& Sequence::Insert(float time, const AnyTween& tween) {
    return Add(time > 0 ? time : 0, tween, false);
}

Sequence& Sequence::Prepend(const AnyTween& tween) {
    return Add(0, tween, true);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Building(); s != nullptr && seconds > 0) {
        // No item is stored for a gap: the longer duration alone moves where the next Append
        // lands.
        s->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Building(); s != nullptr && seconds > 0) {
        s->ShiftItems(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
    if (SequenceCore* s = Building()) {
        // lastTweenStart stays as it is, so a Join after a callback still lines up with the last
        // tween.
        s->AddCallback(s->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
    if (SequenceCore* s = Building()) {
        s->AddCallback(time > 0 ? time : 0, std::move(callback));
    }
    return *this;
}

}  // namespace Tween
