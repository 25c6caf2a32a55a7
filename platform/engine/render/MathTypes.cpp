/*
 * Implements the lengths, cross product and rotations of the vector and quaternion types. Angles
 * enter and leave in degrees and are turned into radians only around the trigonometric calls.
 * Euler builds on AngleAxis and the quaternion product, and EulerAngles undoes that exact order,
 * so the two must change together.
 */
#include "engine/render/MathTypes.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Maps into [0, 360): -90 gives 270. A tiny negative angle plus 360 can round to 360 itself, hence
// the last check.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    // Too short to have a reliable direction: returns zero instead of dividing by almost nothing.
    return m > 1e-5f ? *this / m : Vector2{};
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    Quaternion qx = AngleAxis(degrees.x, {1, 0, 0});
    Quaternion qy = AngleAxis(degrees.y, {0, 1, 0});
    Quaternion qz = AngleAxis(degrees.z, {0, 0, 1});
    return qy * qx * qz;
}

// Inverse of Euler: the rotation matrix is Ry * Rx * Rz.
Vector3 Quaternion::EulerAngles() const {
    float m12 = 2 * (y * z - w * x);
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m20 = 2 * (x * z - w * y);
    float m00 = 1 - 2 * (y * y + z * z);
    // cos(x) from the matrix itself keeps x precise near +-90 degrees.
    float cosX = std::hypot(m10, m11);
    float ax = std::atan2(-m12, cosX);
    float ay;
    float az;
    if (cosX > 1e-6f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x at +-90 degrees, y and z turn about the same line and only their combination is
        // known. All of it goes to y: (90, 30, 10) comes back as (90, 20, 0).
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    return {NormalizeDegrees(ax * kRadToDeg), NormalizeDegrees(ay * kRadToDeg),
            NormalizeDegrees(az * kRadToDeg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expanded form of q * v * inverse(q), valid for unit q only. For 90 degrees about z and v = (1,
// 0, 0): t = (0, 1.414, 0), and the sum is (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace Engine
