/*
 * Provides random picks, rounding, and vector and angle helpers, all without state of its own. The
 * list-based random methods go through RangeOf, and both weighted picks sum their weights, draw a
 * number below the sum and let FirstAbove find its entry. The integer rounding methods work in
 * double and finish in SaturateToInt32, so values beyond the int32_t range are clamped. The
 * position helpers do not clamp their progress, percent or distance arguments.
 */
#include "util/scene/MathUtil.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/render/Mathf.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

int32_t MathUtil::RandomRangeIncludeEnd(int32_t begin, int32_t end) {
    if (end < std::numeric_limits<int32_t>::max()) {
        // RandomRange leaves out its upper end, so one is added: 1 to 6 becomes RandomRange(1, 7).
        return RandomRange(begin, end + 1);
    }
    // end + 1 would overflow: shift the range down by one instead.
    if (begin > std::numeric_limits<int32_t>::min()) {
        // Drawing from begin - 1 up to but not including end, then adding one, gives begin to end
        // without overflow.
        return RandomRange(begin - 1, end) + 1;
    }
    // Here every int32_t value is wanted, a span too wide for either shift, so raw random bits are
    // used.
    return static_cast<int32_t>(Engine::Random::NextUInt());
}

template <class T>
T MathUtil::RangeOf(const std::vector<T>* range, bool includeEnd) {
    // A null list gives zero, while an empty one throws. Exactly two entries are read as begin and
    // end: {3, 7} draws integers from 3 to 6, or to 7 with includeEnd. Any other length gives the
    // first entry, so {5} is a fixed 5.
    if (range == nullptr) {
        return T{};
    }
    if (range->size() == 2) {
        return includeEnd ? RandomRangeIncludeEnd((*range)[0], (*range)[1])
                          : RandomRange((*range)[0], (*range)[1]);
    }
    if (range->empty()) {
        throw IndexOutOfRangeException();
    }
    return range->front();
}

int32_t MathUtil::RandomRange(const std::vector<int32_t>* range) {
    return RangeOf(range, false);
}

int32_t MathUtil::RandomRangeIncludeEnd(const std::vector<int32_t>* range) {
    return RangeOf(range, true);
}

float MathUtil::RandomRange(const std::vector<float>* range) {
    return RangeOf(range, false);
}

float MathUtil::RandomRangeIncludeEnd(const std::vector<float>* range) {
    return RangeOf(range, true);
}

int32_t MathUtil::RandomIndex(int32_t length) {
    // Lengths 0 and 1 are answered without drawing a random number; -1 tells the caller there is
    // nothing to pick.
    if (length == 0) {
        return -1;
    }
    if (length == 1) {
        return 0;
    }
    return RandomRange(0, length);
}

// Walks the running total until it passes r. With weights {2, 0, 3}, r of 0 or 1 gives index 0 and
// r of 2 to 4 gives index 2; the strict comparison is what skips the zero weight. Total sets the
// accumulator's type, so integers can be added in 64 bits. Empty weights give -1.
template <class T, class R, class Total>
int32_t MathUtil::FirstAbove(std::span<const T> weights, R r, Total total) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total > r) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t MathUtil::RandomWeight(std::span<const int32_t> weights) {
    int64_t sum = 0;
    for (int32_t weight : weights) {
        sum += weight;
    }
    // The sum is kept in 64 bits so that this test sees the true total, and the narrowing below
    // then loses nothing.
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    }
    return FirstAbove(weights, RandomRange(0, static_cast<int32_t>(sum)), int64_t{0});
}

int32_t MathUtil::RandomWeight(std::span<const float> weights) {
    float sum = 0;
    for (float weight : weights) {
        // Adds in the same order as FirstAbove, so rounding errors build up alike in both totals.
        sum += weight;
    }
    return FirstAbove(weights, RandomRange(0.0f, sum), 0.0f);
}

float MathUtil::RoundChina(float value, int32_t digit) {
    const auto scale = static_cast<float>(std::pow(10.0, digit));
    // Halves go upwards, unlike in RoundToInt: with digit 0, 2.5 becomes 3 and -2.5 becomes -2.
    // With digit 1, 1.25 becomes 1.3.
    return std::floor(value * scale + 0.5f) / scale;
}

int32_t MathUtil::SaturateToInt32(double value) {
    // Out of range saturates, as a phone's processor converts.
    if (std::isnan(value)) {
        // NaN fails both range tests below and would otherwise reach the cast, which is undefined
        // for it.
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int32_t MathUtil::RoundToInt(float value) {
    const double v = value;
    // Done in double because in float 0.49999997 + 0.5 would already round to 1. For 2.5 this
    // gives 3, which is odd, so the step below returns to 2; 3.5 gives 4 and stays.
    double nearest = std::floor(v + 0.5);
    // An exact half went up; the even neighbour wins instead.
    if (nearest - v == 0.5 && std::fmod(nearest, 2.0) != 0) {
        nearest -= 1;
    }
    return SaturateToInt32(nearest);
}

int32_t MathUtil::CeilToInt(float value) {
    return SaturateToInt32(std::ceil(static_cast<double>(value)));
}

int32_t MathUtil::FloorToInt(float value) {
    // Floors before converting, since the cast alone cuts towards zero: -1.5 gives -2, not -1.
    return SaturateToInt32(std::floor(static_cast<double>(value)));
}

bool MathUtil::Approximately(float a, float b) {
    return Engine::Mathf::Approximately(a, b);
}

std::string MathUtil::FloatToF1String(float value) {
    return TextFormat::Of("{0:F1}", static_cast<double>(value));
}

MathUtil::Vector3 MathUtil::BezierCurve(Vector3 from, Vector3 to, Vector3 center, float progress) {
    const float t = progress;
    const float u = 1 - t;
    // A quadratic curve whose weights add up to 1. It starts at from, ends at to and is only
    // pulled towards center: at progress 0.5 the weights are 0.25, 0.5 and 0.25.
    return u * u * from + 2 * t * u * center + t * t * to;
}

float MathUtil::GetAngle(Vector2 form, Vector2 to) {
    // Only the slope is used, so swapping the two points gives the same angle and the result stays
    // within -90 to 90 degrees.
    const float slope = (to.y - form.y) / (to.x - form.x);
    return static_cast<float>(std::atan(static_cast<double>(slope))) * 180 * ONE_DIV_PI;
}

float MathUtil::GetAngleByDot(Vector3 v1, Vector3 v2) {
    const float dot = Engine::Vector3::Dot(v1, v2);
    const float lengths = XY(v1).Magnitude() * XY(v2).Magnitude();
    const float angle =
        static_cast<float>(std::acos(static_cast<double>(dot / lengths))) * 57.29578f;
    // The arc cosine has no sign, so the x values supply it: v1 (0, 1, 0) and v2 (1, 0, 0) give
    // -90, and swapping them gives 90.
    return v1.x < v2.x ? -angle : angle;
}

MathUtil::Vector3 MathUtil::ApproximateDir(Vector3 dir) {
    const float p = Engine::Vector3::Dot(dir, AxisX);
    const float q = Engine::Vector3::Dot(dir, AxisZ);
    // The y part plays no role. A tie goes to the z axis, and a zero vector ends as -AxisZ because
    // q > 0 fails.
    if (std::abs(p) > std::abs(q)) {
        return p > 0 ? AxisX : -AxisX;
    }
    return q > 0 ? AxisZ : -AxisZ;
}

MathUtil::Vector3 MathUtil::OffsetToMoveToPosWithSpeed(Vector3 dest, Vector3 cur, float speed,
                                                       float time) {
    const float step = speed * time;
    const Vector3 offset = dest - cur;
    const float distance = offset.Magnitude();
    // Returning the whole offset prevents overshooting and, for a step of zero or more, keeps a
    // zero distance out of the division. With speed 5 and time 0.1 the step is 0.5, so a distance
    // of 2 is covered by a quarter.
    if (distance <= step) {
        return offset;
    }
    return offset / distance * step;
}

MathUtil::Vector3 MathUtil::GetBetweenPercentPoint(Vector3 start, Vector3 end, float percent) {
    const Vector3 offset = end - start;
    // percent is a fraction, so 0.5 is the midpoint.
    return start + offset.Normalized() * offset.Magnitude() * percent;
}

MathUtil::Vector3 MathUtil::GetBetweenDistancePoint(Vector3 start, Vector3 end, float distance) {
    return start + (end - start).Normalized() * distance;
}

MathUtil::Vector3 MathUtil::GetRotatePosition(Vector3 centerPosition, Vector3 targetPosition,
                                              float angele) {
    // The rotation happens in the XY plane; both z values are dropped and the result has z 0.
    const Vector2 rotated = GetRotatePosition(XY(centerPosition), XY(targetPosition), angele);
    return {rotated.x, rotated.y, 0};
}

MathUtil::Vector2 MathUtil::GetRotatePosition(Vector2 centerPosition, Vector2 targetPosition,
                                              float angele) {
    const float a = angele * 0.017453292f;
    const auto cosA = static_cast<float>(std::cos(static_cast<double>(a)));
    const auto sinA = static_cast<float>(std::sin(static_cast<double>(a)));
    const float dx = targetPosition.x - centerPosition.x;
    const float dy = targetPosition.y - centerPosition.y;
    // Turns the offset from the centre counter-clockwise with y pointing up, angele being in
    // degrees: centre (1, 1), target (2, 1) and 90 give about (1, 2).
    return {centerPosition.x + dx * cosA - dy * sinA, centerPosition.y + dy * cosA + dx * sinA};
}

std::uint32_t MathUtil::ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half into the low one so that both affect the seed after the cut to 32 bits.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace QuorelCore
