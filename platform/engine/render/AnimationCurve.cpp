/*
 * Stores keys sorted by time with no two at the same time, and evaluates the curve between them.
 * The factory functions only choose keys and slopes; every key enters through AddKey, which keeps
 * the order that the binary searches rely on. Evaluate first maps the time into the keys' range
 * with Wrap, then finds the two neighbouring keys and blends them in Piece.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// When two keys share a time the earlier one in the list wins, because AddKey refuses the later
// one.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero in the slope, so the line shrinks to one key holding the
    // start value.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // Giving both facing tangents the line's own slope makes the cubic straight: from (0, 0) to
    // (2, 4) the slope is 2, and time 1 gives 2.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) {
        keys_.erase(keys_.begin() + index);
    }
}

// Needs at least one key. Loop over keys at 0 to 2 turns time -0.5 into 1.5; PingPong turns 3 into
// 1.
float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    const WrapMode mode = time < start ? preWrapMode : postWrapMode;
    // Times on either end key count as inside, so Loop gives the last key's value at its exact
    // time and starts over only beyond it.
    if ((time >= start && time <= end) || span <= 0 || mode == WrapMode::Clamp) {
        return std::clamp(time, start, end);
    }
    float offset = std::fmod(time - start, span * (mode == WrapMode::PingPong ? 2 : 1));
    // fmod keeps the sign of its first argument, so times before the first key need one period
    // added.
    if (offset < 0) {
        offset += span * (mode == WrapMode::PingPong ? 2 : 1);
    }
    if (mode == WrapMode::PingPong && offset > span) {
        offset = 2 * span - offset;
    }
    return start + offset;
}

float AnimationCurve::Piece(const Keyframe& a, const Keyframe& b, float time) const {
    const float dt = b.time - a.time;
    // An infinite slope on either facing side makes the piece a step; in the formula below,
    // infinity times a zero weight would give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return time < b.time ? a.value : b.value;
    }
    // The division is sound because neighbouring keys never share a time. Tangents are per second,
    // so they are multiplied by dt below to match s, which runs from 0 to 1.
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (keys_.size() == 1 || std::isnan(time)) {
        return keys_.front().value;
    }
    const float t = Wrap(time);
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float value, const Keyframe& k) { return value < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    return Piece(*(next - 1), *next, t);
}

}  // namespace Engine
