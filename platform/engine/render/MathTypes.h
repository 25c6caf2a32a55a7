/*
 * Defines plain vector and quaternion values that are passed by copy and own nothing. Simple
 * arithmetic is inline here, while the operations that need roots or trigonometry are defined out
 * of line. Vectors start at zero and quaternions at the identity, so a default value leaves a sum
 * or a rotation unchanged.
 */
#pragma once

namespace Engine {

// Small value types of the scene graph. Single precision, like the engine the
// system was written for.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    float Magnitude() const;
    // Needs no square root, so it is the cheaper choice for comparing lengths.
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // The divisor is not checked: a zero gives infinities or NaN under IEEE arithmetic. Normalized
    // tests the length before it divides.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Exact comparison of each component, with no tolerance, so results of different calculations
    // may differ in the last bit.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // With z left out, {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    float Magnitude() const;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

// A rotation as a unit quaternion (x, y, z, w).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    // w = 1 with the rest 0 is no rotation; four zeros would not be a rotation at all.
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Degrees; applied in the order z, then x, then y, as the engine did.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // The conjugate, which equals the inverse only while the quaternion has unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // a * b rotates by b first, then by a; the order matters.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Compares components, not rotations: q and -q turn a vector alike yet compare unequal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

}  // namespace Engine
