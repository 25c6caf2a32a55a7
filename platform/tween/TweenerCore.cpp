/*
 * Drives one value of a transform, sprite or getter/setter pair, with every kind of value packed
 * into four floats so that most of the arithmetic is shared. Startup reads the target once and
 * settles start, end, change and, for speed-based tweens, the duration. After that, ApplyLoop
 * turns a loop number and fraction into an eased value through ValueAt and hands it to Write,
 * which merges masked components and stores the result. MakeFrom may run before Startup and swaps
 * the ends early. A target found missing sets targetLost, which holds until ResetForReuse.
 */
#include "tween/TweenerCore.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"

namespace Tween {
namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// The Pack overloads pad unused components with zero, so loops over all four floats need no case
// for narrower kinds.
Vec4 Pack(float v) {
    return {v, 0, 0, 0};
}
Vec4 Pack(Vector2 v) {
    return {v.x, v.y, 0, 0};
}
Vec4 Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Vec4 Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vec4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 AsVector3(const Vec4& v) {
    return {v[0], v[1], v[2]};
}
Quaternion AsQuaternion(const Vec4& v) {
    return {v[0], v[1], v[2], v[3]};
}

// The angle in (-180, 180] that turns the same way as `degrees`.
float ShortestTurn(float degrees) {
    // fmod keeps the sign of its input, so both sides need a correction: 270 becomes -90, -270
    // becomes 90, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) {
        d -= 360;
    } else if (d <= -180) {
        d += 360;
    }
    return d;
}

// Spherical interpolation along the shorter arc; t outside [0, 1] goes on
// past the ends, so back eases overshoot rotations too.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation; a negative dot product means the other
    // sign of `b` is nearer.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t;
    float wb = t;
    // Nearly equal rotations have a sine close to zero, which must not be divided by. The plain
    // linear weights are accurate enough there, and the normalisation below restores unit length.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                 wa * a.w + wb * b.w};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 0 ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : a;
}

// A repeatable pseudo-random value in [0, 1) for (seed, index).
float Hash01(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t h = seed ^ (index * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is (2^24 - 1) / 2^24
    // and never rounds up to 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

int TweenerCore::Dimensions() const {
    switch (valueKind) {
        case ValueKind::Float:
            return 1;
        case ValueKind::Vector2:
            return 2;
        case ValueKind::Vector3:
            return 3;
        case ValueKind::Color:
        case ValueKind::Quaternion:
            return 4;
    }
    return 4;
}

// Which reference counts depends on the property: accessors rely on the base class's TargetGone,
// sprite colours on `sprite`, and all the others on `object`. Read and ApplyLoop ask this before
// anything is dereferenced.
bool TweenerCore::TargetAlive() const {
    switch (property) {
        case Property::Accessor:
            return !TargetGone();
        case Property::SpriteColor:
            return !sprite.IsNull();
        default:
            return !object.IsNull();
    }
}

bool TweenerCore::Read(Vec4& out) const {
    if (!TargetAlive()) {
        return false;
    }
    if (property == Property::Accessor) {
        return std::visit(
            [&](const auto& a) {
                if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
                    return false;
                } else {
                    // An accessor without a getter still counts as readable and gives zeros; only
                    // the unset monostate fails.
                    out = a.get ? Pack(a.get()) : Vec4{};
                    return true;
                }
            },
            accessor);
    }
    if (property == Property::SpriteColor) {
        out = Pack(sprite->color);
        return true;
    }
    const Engine::Transform& t = object->GetTransform();
    switch (property) {
        case Property::Position:
            out = Pack(t.Position());
            break;
        case Property::LocalPosition:
            out = Pack(t.LocalPosition());
            break;
        case Property::LocalScale:
            out = Pack(t.LocalScale());
            break;
        case Property::EulerAngles:
            out = Pack(t.EulerAngles());
            break;
        case Property::LocalEulerAngles:
            out = Pack(t.LocalEulerAngles());
            break;
        case Property::Rotation:
            out = Pack(t.Rotation());
            break;
        case Property::LocalRotation:
            out = Pack(t.LocalRotation());
            break;
        default:
            break;
    }
    return true;
}

// Dereferences `sprite` or `object` unchecked, so callers must know that the target is alive:
// MakeFrom has just read it, and ApplyLoop tests TargetAlive. An accessor without a setter, or no
// accessor at all, writes nothing.
void TweenerCore::WriteAll(const Vec4& v) {
    if (property == Property::Accessor) {
        std::visit(
            [&](auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, Accessor<float>>) {
                    if (a.set)
                        a.set(v[0]);
                } else if constexpr (std::is_same_v<A, Accessor<Vector2>>) {
                    if (a.set)
                        a.set(Vector2{v[0], v[1]});
                } else if constexpr (std::is_same_v<A, Accessor<Vector3>>) {
                    if (a.set)
                        a.set(AsVector3(v));
                } else if constexpr (std::is_same_v<A, Accessor<Color>>) {
                    if (a.set)
                        a.set(Color{v[0], v[1], v[2], v[3]});
                }
            },
            accessor);
        return;
    }
    if (property == Property::SpriteColor) {
        sprite->color = Color{v[0], v[1], v[2], v[3]};
        return;
    }
    Engine::Transform& t = object->GetTransform();
    switch (property) {
        case Property::Position:
            t.SetPosition(AsVector3(v));
            break;
        case Property::LocalPosition:
            t.SetLocalPosition(AsVector3(v));
            break;
        case Property::LocalScale:
            t.SetLocalScale(AsVector3(v));
            break;
        case Property::EulerAngles:
            t.SetEulerAngles(AsVector3(v));
            break;
        case Property::LocalEulerAngles:
            t.SetLocalEulerAngles(AsVector3(v));
            break;
        case Property::Rotation:
            t.SetRotation(AsQuaternion(v));
            break;
        case Property::LocalRotation:
            t.SetLocalRotation(AsQuaternion(v));
            break;
        default:
            break;
    }
}

void TweenerCore::Write(const Vec4& value) {
    Vec4 out = value;
    // Fills the undriven components from the target's present value, so other tweens may move them
    // meanwhile. With mask 0b010, value {0, 5, 0} and a target at {3, 1, 7}, the write is {3, 5,
    // 7}. Quaternion components mean nothing alone, so the mask does not apply to them.
    if ((mask & 0xF) != 0xF && valueKind != ValueKind::Quaternion) {
        Read(out);
        for (int i = 0; i < Dimensions(); ++i) {
            if ((mask >> i) & 1) {
                out[i] = value[i];
            }
        }
    }
    // Rounds the final position, start plus offset, rather than the offset alone.
    if (shakeSnapping && shake) {
        for (float& c : out) {
            c = std::round(c);
        }
    }
    WriteAll(out);
}

float TweenerCore::Magnitude(const Vec4& v) const {
    // Rotations ignore `v` and measure the angle in degrees between `start` and `end`, so both
    // must be settled first. The absolute value treats q and -q as equal, and the min keeps
    // rounding errors above 1 out of acos.
    if (valueKind == ValueKind::Quaternion) {
        Quaternion a = AsQuaternion(start);
        Quaternion b = AsQuaternion(end);
        float cosine = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return 2 * std::acos(std::min(cosine, 1.0f)) * 180 / std::numbers::pi_v<float>;
    }
    // Only driven components count towards the distance: {3, 4, 12} with mask 0b011 gives 5.
    float sum = 0;
    for (int i = 0; i < Dimensions(); ++i) {
        if ((mask >> i) & 1) {
            sum += v[i] * v[i];
        }
    }
    return std::sqrt(sum);
}

void TweenerCore::MakeFrom(bool fromRelative) {
    Vec4 current{};
    if (!Read(current)) {
        return;
    }
    // Until now `end` holds the value the caller gave. For a float target at 2 and a given 5, the
    // tween runs from 5 to 2, or from 7 to 2 when relative.
    const Vec4 given = end;
    end = current;
    start = given;
    if (fromRelative) {
        for (int i = 0; i < 4; ++i) {
            start[i] = current[i] + given[i];
        }
    }
    // Startup must keep this start instead of reading the target again, and must not add an offset
    // to the end.
    isFrom = true;
    relative = false;
    Write(start);
}

void TweenerCore::Startup() {
    Vec4 current{};
    if (!Read(current)) {
        targetLost = true;
        return;
    }
    if (!isFrom) {
        // The start is taken here, not when the tween is made, so it includes whatever moved the
        // target in between.
        start = current;
        if (relative) {
            // Rotations combine by quaternion product; adding components would not give a
            // rotation.
            if (valueKind == ValueKind::Quaternion) {
                end = Pack(AsQuaternion(current) * AsQuaternion(end));
            } else {
                for (int i = 0; i < 4; ++i) {
                    end[i] += current[i];
                }
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        change[i] = end[i] - start[i];
    }
    const bool euler = property == Property::EulerAngles || property == Property::LocalEulerAngles;
    if (euler && rotateMode == RotateMode::Fast) {
        for (int i = 0; i < 3; ++i) {
            // Going from 350 to 10 degrees gives a change of -340, which becomes 20: the tween
            // passes through 360 and stops at 370, the same angle as 10.
            change[i] = ShortestTurn(change[i]);
        }
    }
    if (shake) {
        end = start;
        change = Vec4{};
    }
    // Comes after the change is final, so that the length matches the path really taken: a
    // distance of 10 at speed 4 lasts 2.5 seconds. A speed of zero or less gives a duration of 0
    // instead of a division by zero.
    if (speedBased && parent == nullptr) {
        const double speed = duration;
        duration = speed > 0 ? Magnitude(change) / speed : 0;
    }
}

Vec4 TweenerCore::ShakeOffset(double fraction) const {
    // Relies on the duration being in seconds by now. A vibrato of 10 over 0.5 seconds makes 5
    // segments; fraction 0.5 then gives x = 2.5, halfway between waypoints 2 and 3.
    const int segments = std::max(1, static_cast<int>(std::lround(shakeVibrato * duration)));
    const double x = fraction * segments;
    const int k = std::min(static_cast<int>(x), segments);
    const float between = static_cast<float>(x - k);
    auto waypoint = [&](int i) -> Vector3 {
        // Zero offsets at both ends make the shake leave from and return to the start. This also
        // covers waypoint k + 1 when fraction is 1 and k equals `segments`.
        if (i <= 0 || i >= segments) {
            return {};
        }
        // With fading, waypoint 2 of 5 keeps 0.6 of the strength.
        const float amplitude = shakeFadeOut ? 1.0f - static_cast<float>(i) / segments : 1.0f;
        // Successive waypoints lie roughly opposite, spread by the randomness.
        const float spread = (Hash01(shakeSeed, 2 * i) * 2 - 1) * shakeRandomness;
        const float angle = (180.0f * i + spread) * std::numbers::pi_v<float> / 180;
        // Odd hash indices serve the depth and even ones the angle, so the two draws differ.
        // Nothing is stored between calls: the same seed and fraction give the same offset.
        const float depth = Hash01(shakeSeed, 2 * i + 1) * 2 - 1;
        return Vector3{std::cos(angle) * shakeStrength.x, std::sin(angle) * shakeStrength.y,
                       depth * shakeStrength.z} *
               amplitude;
    };
    const Vector3 a = waypoint(k);
    const Vector3 b = waypoint(k + 1);
    return Pack(a + (b - a) * between);
}

Vec4 TweenerCore::ValueAt(int loop, float eased, double fraction) const {
    // Shakes follow the plain fraction; the ease plays no part.
    if (shake) {
        Vec4 offset = ShakeOffset(fraction);
        for (int i = 0; i < 3; ++i) {
            offset[i] += start[i];
        }
        return offset;
    }
    if (valueKind == ValueKind::Quaternion) {
        return Pack(Slerp(AsQuaternion(start), AsQuaternion(end), eased));
    }
    // Each incremental loop begins where the last one ended: start 1, change 3, loop 2 and eased
    // 0.5 give 1 + 3 * 2.5 = 8.5.
    const float steps = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    Vec4 v{};
    for (int i = 0; i < 4; ++i) {
        v[i] = start[i] + change[i] * (steps + eased);
    }
    return v;
}

void TweenerCore::ApplyLoop(int loop, double fraction, bool /*fire*/) {
    if (targetLost || !TargetAlive()) {
        targetLost = true;
        return;
    }
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // Odd yoyo loops flip time before the ease is applied, so the way back retraces the way out:
    // fraction 0.25 is eased as 0.75.
    const double f = backwards ? 1.0 - fraction : fraction;
    const float eased = Evaluate(ease, static_cast<float>(f), overshoot);
    Write(ValueAt(loop, eased, f));
}

// Restores the defaults declared in the class, so a reused core carries nothing over; a new field
// needs its line here as well. Resetting the accessor also destroys its functions and whatever
// they captured.
void TweenerCore::ResetForReuse() {
    TweenCore::ResetForReuse();
    property = Property::Accessor;
    valueKind = ValueKind::Float;
    mask = 0xF;
    start = {};
    end = {};
    change = {};
    relative = false;
    isFrom = false;
    speedBased = false;
    rotateMode = RotateMode::Fast;
    object.Reset();
    sprite.Reset();
    accessor = std::monostate{};
    shake = false;
    shakeStrength = {};
    shakeVibrato = 10;
    shakeRandomness = 90;
    shakeSnapping = false;
    shakeFadeOut = true;
    shakeSeed = 0;
    targetLost = false;
}

}  // namespace Tween
