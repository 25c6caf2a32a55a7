#pragma once

#include <vector>

namespace Engine {

// A key of a curve: its value at a time and the slopes (value per second)
// on its left and right. An infinite slope makes the curve a step: it holds
// the key's value up to the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// What a curve gives outside its keys' time range.
enum class WrapMode { Clamp, Loop, PingPong };

// A value over time through keys, cubic Hermite between neighbouring keys
// (the two keys' values and slopes fix each piece). Before the first key
// `preWrapMode` applies, after the last `postWrapMode`: Clamp holds the end
// value, Loop repeats the keys' range, PingPong repeats it back and forth.
// No keys: 0; one key: its value.
class AnimationCurve {
  public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time (one per time).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value held over the range.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // From one value to the other with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    float Evaluate(float time) const;

    // The index the key took; -1 when a key at that time exists already.
    int AddKey(Keyframe key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

  private:
    float Wrap(float time) const;
    float Piece(const Keyframe& a, const Keyframe& b, float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace Engine
