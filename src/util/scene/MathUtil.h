#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Random.h"
#include "engine/render/MathTypes.h"
#include "util/text/NumberErrors.h"

namespace QuorelCore {

// An enumeration takes part in MathUtil::RandomEnum when a function
// `EnumValues(E)` found by argument-dependent lookup returns a range of all
// its declared values (C++ cannot list them by itself).
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) {
    {EnumValues(e).size()};
};

// Random choices, rounding, vector operations and fixed constants. Every
// random operation draws from the engine's shared generator, so all of them
// are for the main thread only.
class MathUtil {
  public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    static constexpr Vector3 AxisX{1, 0, 0};
    static constexpr Vector3 AxisY{0, 1, 0};
    static constexpr Vector3 AxisZ{0, 0, 1};
    static constexpr Vector3 XYZ1{1, 1, 1};
    static constexpr Vector2 AxisX2D{1, 0};
    static constexpr Vector2 AxisY2D{0, 1};
    static constexpr float PI = 3.1415927f;
    static constexpr float ONE_DIV_PI = 0.31830987f;
    static constexpr float COS_15 = 0.9659258f;
    static constexpr float COS_20 = 0.9396926f;
    static constexpr float COS_30 = 0.8660254f;
    static constexpr float COS_35 = 0.81915206f;
    static constexpr float COS_45 = 0.70710677f;
    static constexpr float COS_60 = 0.49999997f;
    static constexpr float COS_75 = 0.25881907f;
    static constexpr float EPSILON = 0.001f;

    // --- random choices

    // Uniform in [begin, end); begin when both are equal.
    static int32_t RandomRange(int32_t begin, int32_t end) {
        return Engine::Random::Range(begin, end);
    }
    // Uniform in [begin, end].
    static int32_t RandomRangeIncludeEnd(int32_t begin, int32_t end);
    // Uniform in [begin, end], both ends included.
    static float RandomRange(float begin, float end) { return Engine::Random::Range(begin, end); }
    // Uniform in [begin, end + 0.1]: the upper bound is raised by 0.1 only.
    static float RandomRangeIncludeEnd(float begin, float end) {
        return Engine::Random::Range(begin, end + 0.1f);
    }
    // Of a two-element range; an array of another length gives its first
    // element (an empty one throws); an absent array gives 0.
    static int32_t RandomRange(const std::vector<int32_t>* range);
    static int32_t RandomRangeIncludeEnd(const std::vector<int32_t>* range);
    static float RandomRange(const std::vector<float>* range);
    static float RandomRangeIncludeEnd(const std::vector<float>* range);

    // Uniform in [0, 1], both ends included.
    static float RandomZeroOne() { return Engine::Random::Value(); }
    static bool RandomBool() { return Engine::Random::Value() > 0.5f; }
    // A point inside the unit circle / sphere.
    static Vector2 RandomVector2() { return Engine::Random::InsideUnitCircle(); }
    static Vector3 RandomVector3() { return Engine::Random::InsideUnitSphere(); }

    // -1 for 0, 0 for 1, else uniform in [0, length).
    static int32_t RandomIndex(int32_t length);

    // A random element: the first of a one-element array, else at a uniform
    // index. An empty array throws IndexOutOfRangeException.
    template <class T>
    static T RandomArray(std::span<const T> array) {
        const std::size_t index =
            array.size() == 1 ? 0 : static_cast<std::size_t>(RandomRange(0, Count(array.size())));
        if (index >= array.size()) {
            throw IndexOutOfRangeException();
        }
        return array[index];
    }
    template <class T>
    static T RandomArray(const std::vector<T>& array) {
        return RandomArray(std::span<const T>(array));
    }
    // The element at RandomIndex; an empty list throws ArgumentOutOfRangeException.
    template <class T>
    static T RandomList(const std::vector<T>& list) {
        const int32_t index = RandomListIndex(list);
        if (index < 0) {
            throw ArgumentOutOfRangeException("index", "Index was out of range.");
        }
        return list[static_cast<std::size_t>(index)];
    }
    // RandomIndex of the list's count: -1 for an empty list.
    template <class T>
    static int32_t RandomListIndex(const std::vector<T>& list) {
        return RandomIndex(Count(list.size()));
    }

    // A uniform value among the declared values of E.
    template <ListedEnum E>
    static E RandomEnum() {
        const auto& values = EnumValues(E{});
        return RandomArray(std::span<const E>(values.data(), values.size()));
    }

    // True when probability >= the engine's value in [0, 1].
    static bool RandomPercent(float probability) { return probability >= Engine::Random::Value(); }
    // True when probability >= a uniform whole number in [0, 100).
    static bool RandomPercent(int32_t probability) { return probability >= RandomRange(0, 100); }

    // The index chosen by weight; -1 when every weight is 0, or when a
    // single-precision draw equals the sum exactly. Whole weights summing past
    // the 32-bit range throw OverflowException.
    static int32_t RandomWeight(std::span<const int32_t> weights);
    static int32_t RandomWeight(std::span<const float> weights);
    static int32_t RandomWeight(const std::vector<int32_t>& weights) {
        return RandomWeight(std::span<const int32_t>(weights));
    }
    static int32_t RandomWeight(const std::vector<float>& weights) {
        return RandomWeight(std::span<const float>(weights));
    }
    // The key of the pair chosen by weight; K{} where the index form gives -1.
    template <class K, class W>
    requires(std::is_same_v<W, int32_t> || std::is_same_v<W, float>) static K
        RandomWeight(const std::vector<std::pair<K, W>>& pairs) {
        std::vector<W> weights;
        weights.reserve(pairs.size());
        for (const auto& pair : pairs) {
            weights.push_back(pair.second);
        }
        const int32_t index = RandomWeight(weights);
        return index < 0 ? K{} : pairs[static_cast<std::size_t>(index)].first;
    }

    // Unbiased shuffle in place (Fisher-Yates): every order is equally likely.
    template <class T>
    static void EqualProbabilityRandomArray(std::span<T> array) {
        for (int32_t i = Count(array.size()) - 1; i >= 0; --i) {
            const auto j = static_cast<std::size_t>(RandomRange(0, i + 1));
            std::swap(array[static_cast<std::size_t>(i)], array[j]);
        }
    }
    template <class T>
    static void EqualProbabilityRandomArray(std::vector<T>& array) {
        EqualProbabilityRandomArray(std::span<T>(array));
    }
    template <class T>
    static void EqualProbabilityRandomList(std::vector<T>& list) {
        EqualProbabilityRandomArray(std::span<T>(list));
    }
    // Swaps each element with one at a uniform index of the whole array; the
    // resulting order is not uniform. Returns the array.
    template <class T>
    static std::vector<T>& RandomSortArray(std::vector<T>& array) {
        const int32_t n = Count(array.size());
        for (int32_t i = 0; i < n; ++i) {
            std::swap(array[static_cast<std::size_t>(i)],
                      array[static_cast<std::size_t>(RandomRange(0, n))]);
        }
        return array;
    }
    // A new list: each element in turn goes to a uniform position of the new
    // list, drawn from a fresh clock-seeded generator. The given list is unchanged.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        std::mt19937 generator(ClockSeed());
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const T& item : list) {
            std::uniform_int_distribution<std::size_t> position(0, sorted.size());
            sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(position(generator)), item);
        }
        return sorted;
    }

    // --- rounding and comparison

    // floor(value * 10^digit + 0.5) / 10^digit in single precision: half rounds up.
    static float RoundChina(float value, int32_t digit);
    static int32_t RoundChinaToInt(float value) { return SaturateToInt32(RoundChina(value, 0)); }
    // Nearest whole number, a half going to the even neighbour. Values past
    // the 32-bit range saturate, and NaN gives 0.
    static int32_t RoundToInt(float value);
    static int32_t CeilToInt(float value);
    static int32_t FloorToInt(float value);
    template <class T>
    static T ClampMinMax(T value, T min, T max) {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    // The engine's approximate equality.
    static bool Approximately(float a, float b);
    static bool IsEqualFloat(float a, float b) { return std::abs(a - b) < 0.001f; }
    static bool IsEqualFloatRaw(float a, float b) { return std::abs(a - b) < 0.05f; }
    // Fixed-point text with one decimal, as the coin texts write it.
    static std::string FloatToF1String(float value);
    static bool IsOddNumber(int32_t num) { return (num & 1) != 0; }
    static bool IsEvenNumber(int32_t num) { return (num & 1) == 0; }

    // --- geometry

    static float AngleToRadian(float angle) { return PI * angle / 180; }
    static float RadianToAngle(float radian) { return radian * 180 / PI; }
    // The quadratic curve through `center` at progress t.
    static Vector3 BezierCurve(Vector3 from, Vector3 to, Vector3 center, float progress);
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float DistancePow(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
    static float DistancePow(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude(); }
    // Degrees in -90 to 90 of the slope from `form` to `to`; the quadrant is
    // not resolved.
    static float GetAngle(Vector2 form, Vector2 to);
    static float GetAngle(Vector3 form, Vector3 to) { return GetAngle(XY(form), XY(to)); }
    // The angle between the two in degrees, from the three-component dot
    // product over the x-y lengths; negative when v1.x < v2.x.
    static float GetAngleByDot(Vector3 v1, Vector3 v2);
    // Snaps to +-AxisX or +-AxisZ; ties go to the z axis.
    static Vector3 ApproximateDir(Vector3 dir);
    // Returns the length; a positive length divides the vector by it.
    template <class V>
    static float Normalize(V& vector) {
        const float length = vector.Magnitude();
        if (length > 0) {
            vector = vector / length;
        }
        return length;
    }
    // `cur` moved towards `dest` by speed * time, or `dest` when that close.
    static Vector3 TryToMoveToPosWithSpeed(Vector3 dest, Vector3 cur, float speed, float time) {
        return cur + OffsetToMoveToPosWithSpeed(dest, cur, speed, time);
    }
    static Vector3 OffsetToMoveToPosWithSpeed(Vector3 dest, Vector3 cur, float speed, float time);
    static Vector3 GetBetweenPercentPoint(Vector3 start, Vector3 end, float percent);
    static Vector3 GetBetweenDistancePoint(Vector3 start, Vector3 end, float distance);
    // The target rotated about the centre by `angele` degrees in the x-y
    // plane; the 3-D result has z = 0.
    static Vector3 GetRotatePosition(Vector3 centerPosition, Vector3 targetPosition, float angele);
    static Vector2 GetRotatePosition(Vector2 centerPosition, Vector2 targetPosition, float angele);
    // A zero speed gives an infinite or undefined time, not an error.
    static float GetTime(Vector3 startPos, Vector3 endPos, float speed) {
        return Engine::Vector3::Distance(startPos, endPos) / speed;
    }
    static float GetTime(float length1, float length2, float speed) {
        return std::abs(length1 - length2) / speed;
    }
    static float GetTime(float distance, float speed) { return distance / speed; }

  private:
    static int32_t Count(std::size_t size) { return static_cast<int32_t>(size); }
    static Vector2 XY(Vector3 v) { return {v.x, v.y}; }
    static int32_t SaturateToInt32(double value);
    static std::uint32_t ClockSeed();
    template <class T>
    static T RangeOf(const std::vector<T>* range, bool includeEnd);
    // The first index whose running total (kept in Total) exceeds r; -1 if none.
    template <class T, class R, class Total>
    static int32_t FirstAbove(std::span<const T> weights, R r, Total total);
};

}  // namespace QuorelCore
