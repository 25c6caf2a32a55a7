/*
 * Turns each shortcut call into a filled-in TweenerCore taken from the TweenManager, and returns a
 * Tweener handle to it. The public functions only choose a property, an end value and a component
 * mask; the helpers above them write these into the core. Nothing here reads the current value or
 * moves the target, so a call just describes the tween.
 */
#include "tween/Shortcuts.h"

#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "tween/TweenManager.h"

namespace Tween {
namespace {

using Engine::Transform;
using Engine::Vector3;

// One bit per component of the Vec4 end value, lowest bit first, so they can be combined: X, Y and
// Z together make 0x7. The fourth bit, 0x8, is w for a quaternion and alpha for a colour.
constexpr std::uint8_t kX = 0x1;
constexpr std::uint8_t kY = 0x2;
constexpr std::uint8_t kZ = 0x4;
constexpr std::uint8_t kXyz = 0x7;

// Shared setup for everything that drives a Transform. The returned core belongs to the manager's
// side; callers add what is special to their kind of tween and then wrap it in a handle.
TweenerCore& Begin(Transform& transform, Property property, ValueKind kind, Vec4 end,
                   float duration, std::uint8_t mask) {
    TweenerCore& core = TweenManager::Instance().NewTweener();
    core.property = property;
    core.valueKind = kind;
    core.mask = mask;
    core.object = &transform.Owner();
    core.target = &transform;
    core.end = end;
    // Written as a test for greater than zero, so a negative duration and a NaN both become 0.
    core.duration = duration > 0 ? duration : 0;
    return core;
}

// The fourth component is unused padding for a vector, and kXyz leaves its bit clear.
Tweener Vector(Transform& t, Property p, Vector3 end, float duration, std::uint8_t mask = kXyz) {
    return Tweener(&Begin(t, p, ValueKind::Vector3, {end.x, end.y, end.z, 0}, duration, mask));
}

// The end is carried as plain angles, one per axis, with the mode stored beside it; this is what
// lets a single axis be masked, unlike in Quaternion.
Tweener Euler(Transform& t, Property p, Vector3 end, float duration, RotateMode mode,
              std::uint8_t mask = kXyz) {
    TweenerCore& core = Begin(t, p, ValueKind::Vector3, {end.x, end.y, end.z, 0}, duration, mask);
    core.rotateMode = mode;
    return Tweener(&core);
}

// Takes all four components under mask 0xF, because a rotation's x, y, z and w only have meaning
// together.
Tweener Quaternion(Transform& t, Property p, Engine::Quaternion end, float duration) {
    return Tweener(
        &Begin(t, p, ValueKind::Quaternion, {end.x, end.y, end.z, end.w}, duration, 0xF));
}

// A shake has no destination, so the end value stays zero and the movement is described by the
// shake fields instead.
Tweener Shake(Transform& t, Property p, float duration, Vector3 strength, int vibrato,
              float randomness, bool snapping, bool fadeOut) {
    TweenerCore& core = Begin(t, p, ValueKind::Vector3, {}, duration, kXyz);
    core.shake = true;
    // Set explicitly so that a shake does not depend on whatever ease a new core comes with.
    core.ease = Ease::Linear;
    core.shakeStrength = strength;
    // At least 1, so zero or a negative count never reaches the core.
    core.shakeVibrato = vibrato > 0 ? vibrato : 1;
    core.shakeRandomness = randomness;
    core.shakeSnapping = snapping;
    core.shakeFadeOut = fadeOut;
    // Drawn once per tween and kept in the core, so two shakes with the same arguments get their
    // own seeds.
    core.shakeSeed = Engine::Random::NextUInt();
    return Tweener(&core);
}

// The counterpart of Begin for a sprite's colour. It fills the core itself because Begin takes a
// Transform and records its owner, neither of which applies here.
Tweener Sprite(Engine::SpriteRenderer& renderer, Engine::Color end, float duration,
               std::uint8_t mask) {
    TweenerCore& core = TweenManager::Instance().NewTweener();
    core.property = Property::SpriteColor;
    core.valueKind = ValueKind::Color;
    core.mask = mask;
    core.sprite = &renderer;
    core.target = &renderer;
    core.end = {end.r, end.g, end.b, end.a};
    core.duration = duration > 0 ? duration : 0;
    return Tweener(&core);
}

}  // namespace

Tweener Move(Transform& t, Vector3 end, float d) {
    return Vector(t, Property::Position, end, d);
}
Tweener MoveX(Transform& t, float end, float d) {
    // The zeros only fill the places that kX masks out; they are not a request to move y and z to
    // 0. The other single-axis shortcuts work the same way.
    return Vector(t, Property::Position, {end, 0, 0}, d, kX);
}
Tweener MoveY(Transform& t, float end, float d) {
    return Vector(t, Property::Position, {0, end, 0}, d, kY);
}
Tweener MoveZ(Transform& t, float end, float d) {
    return Vector(t, Property::Position, {0, 0, end}, d, kZ);
}
Tweener LocalMove(Transform& t, Vector3 end, float d) {
    return Vector(t, Property::LocalPosition, end, d);
}
Tweener LocalMoveX(Transform& t, float end, float d) {
    return Vector(t, Property::LocalPosition, {end, 0, 0}, d, kX);
}
Tweener LocalMoveY(Transform& t, float end, float d) {
    return Vector(t, Property::LocalPosition, {0, end, 0}, d, kY);
}
Tweener LocalMoveZ(Transform& t, float end, float d) {
    return Vector(t, Property::LocalPosition, {0, 0, end}, d, kZ);
}
Tweener Scale(Transform& t, Vector3 end, float d) {
    return Vector(t, Property::LocalScale, end, d);
}
Tweener Scale(Transform& t, float uniformEnd, float d) {
    // One number is spread over three axes, so 2 becomes an end of (2, 2, 2) under the full mask.
    return Vector(t, Property::LocalScale, {uniformEnd, uniformEnd, uniformEnd}, d);
}
Tweener ScaleX(Transform& t, float end, float d) {
    return Vector(t, Property::LocalScale, {end, 0, 0}, d, kX);
}
Tweener ScaleY(Transform& t, float end, float d) {
    return Vector(t, Property::LocalScale, {0, end, 0}, d, kY);
}
Tweener Rotate(Transform& t, Vector3 end, float d, RotateMode mode) {
    return Euler(t, Property::EulerAngles, end, d, mode);
}
Tweener LocalRotate(Transform& t, Vector3 end, float d, RotateMode mode) {
    return Euler(t, Property::LocalEulerAngles, end, d, mode);
}
Tweener LocalRotateZ(Transform& t, float end, float d, RotateMode mode) {
    // Only the z angle is masked in, so x and y are not given an end of 0.
    return Euler(t, Property::LocalEulerAngles, {0, 0, end}, d, mode, kZ);
}
Tweener RotateQuaternion(Transform& t, Engine::Quaternion end, float d) {
    return Quaternion(t, Property::Rotation, end, d);
}
Tweener LocalRotateQuaternion(Transform& t, Engine::Quaternion end, float d) {
    return Quaternion(t, Property::LocalRotation, end, d);
}
Tweener ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(t, Property::Position, d, strength, vibrato, randomness, snapping, fadeOut);
}
Tweener ShakeLocalPosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return Shake(t, Property::LocalPosition, d, strength, vibrato, randomness, snapping, fadeOut);
}
Tweener ColorTo(Engine::SpriteRenderer& renderer, Engine::Color end, float d) {
    return Sprite(renderer, end, d, 0xF);
}
Tweener Fade(Engine::SpriteRenderer& renderer, float alpha, float d) {
    // Mask 0x8 selects alpha alone, so the black in the end colour is just filler and does not
    // darken the sprite.
    return Sprite(renderer, {0, 0, 0, alpha}, d, 0x8);
}

}  // namespace Tween
