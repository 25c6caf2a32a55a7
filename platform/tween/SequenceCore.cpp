#include "tween/SequenceCore.h"

#include <algorithm>

namespace Tween {
namespace {

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void SequenceCore::InsertSorted(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::AddTween(double start, TweenCore* tween) {
    tween->parent = this;
    duration = std::max(duration, start + tween->FullDuration());
    InsertSorted(Item{start, tween, nullptr, false});
}

void SequenceCore::AddCallback(double start, Action callback) {
    duration = std::max(duration, start);
    InsertSorted(Item{start, nullptr, std::move(callback), false});
}

void SequenceCore::ShiftItems(double seconds) {
    for (Item& item : items_) {
        item.start += seconds;
    }
    lastTweenStart += seconds;
    duration += seconds;
}

void SequenceCore::ApplyLoop(int loop, double fraction, bool fire) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double f = backwards ? 1.0 - fraction : fraction;
    // Linear stays in double so that items land exactly on their times.
    const double eased =
        ease == Ease::Linear ? f : Evaluate(ease, static_cast<float>(f), overshoot);
    const double at = std::clamp(eased * duration, 0.0, duration);
    if (loop != innerLoop_ && loopType != LoopType::Yoyo) {
        // A new restart loop: every child goes back to where it began.
        SetInnerBackward(0);
    }
    innerLoop_ = loop;
    SetInner(at, fire && !backwards);
}

void SequenceCore::SetInner(double at, bool fire) {
    if (at >= inner_) {
        SetInnerForward(at, fire);
    } else {
        SetInnerBackward(at);
    }
}

void SequenceCore::SetInnerForward(double at, bool fire) {
    // By index: a callback may append to another sequence but never to this
    // running one (refused), so the vector does not move under us.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.start > at + kTimeEpsilon) {
            break;
        }
        if (item.tween == nullptr) {
            if (!item.fired) {
                item.fired = true;
                if (fire) {
                    Fire(item.callback);
                }
            }
        } else {
            TweenCore& child = *item.tween;
            const double local = std::min(at - item.start, child.FullDuration());
            if (!child.initialised || child.position < local || !child.complete) {
                child.MoveTo(std::max(local, 0.0), fire);
            }
        }
        if (killed) {
            return;
        }
    }
    inner_ = at;
}

void SequenceCore::SetInnerBackward(double at) {
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween == nullptr) {
            if (item.start > at + kTimeEpsilon || (at <= 0 && item.start <= 0)) {
                item.fired = false;
            }
            continue;
        }
        TweenCore& child = *item.tween;
        if (!child.initialised) {
            continue;
        }
        const double local = std::clamp(at - item.start, 0.0, child.FullDuration());
        // A finished child rewinds too when the head goes back into its span
        // (an instant child has no span to go back into otherwise).
        if (local < child.position || (child.complete && at < item.start + child.FullDuration())) {
            child.RewindTo(local);
        }
    }
    inner_ = at;
}

void SequenceCore::ResetForReuse() {
    TweenCore::ResetForReuse();
    ease = Ease::Linear;
    items_.clear();
    lastTweenStart = 0;
    inner_ = 0;
    innerLoop_ = 0;
}

}  // namespace Tween
