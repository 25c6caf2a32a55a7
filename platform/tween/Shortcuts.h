#pragma once

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "tween/Tweener.h"

// Tweens of engine objects. Each holds its object weakly: once the object is
// destroyed the tween is killed (onKill runs, nothing is written). The
// transform's, or the renderer's, address is the target for Tween::Kill.
namespace Tween {

Tweener Move(Engine::Transform& transform, Engine::Vector3 end, float duration);
Tweener MoveX(Engine::Transform& transform, float end, float duration);
Tweener MoveY(Engine::Transform& transform, float end, float duration);
Tweener MoveZ(Engine::Transform& transform, float end, float duration);
Tweener LocalMove(Engine::Transform& transform, Engine::Vector3 end, float duration);
Tweener LocalMoveX(Engine::Transform& transform, float end, float duration);
Tweener LocalMoveY(Engine::Transform& transform, float end, float duration);
Tweener LocalMoveZ(Engine::Transform& transform, float end, float duration);
// Local scale.
Tweener Scale(Engine::Transform& transform, Engine::Vector3 end, float duration);
Tweener Scale(Engine::Transform& transform, float uniformEnd, float duration);
Tweener ScaleX(Engine::Transform& transform, float end, float duration);
Tweener ScaleY(Engine::Transform& transform, float end, float duration);
// Euler angles in degrees.
Tweener Rotate(Engine::Transform& transform, Engine::Vector3 end, float duration,
               RotateMode mode = RotateMode::Fast);
Tweener LocalRotate(Engine::Transform& transform, Engine::Vector3 end, float duration,
                    RotateMode mode = RotateMode::Fast);
// Only the local z angle, the others kept.
Tweener LocalRotateZ(Engine::Transform& transform, float end, float duration,
                     RotateMode mode = RotateMode::Fast);
// Full rotations, interpolated on the sphere.
Tweener RotateQuaternion(Engine::Transform& transform, Engine::Quaternion end, float duration);
Tweener LocalRotateQuaternion(Engine::Transform& transform, Engine::Quaternion end, float duration);
// A shake around the present position: `vibrato` moves per second, each
// moving off the last by up to `randomness` degrees of direction, fading out
// when asked; the object ends where it began.
Tweener ShakePosition(Engine::Transform& transform, float duration, Engine::Vector3 strength,
                      int vibrato = 10, float randomness = 90, bool snapping = false,
                      bool fadeOut = true);
Tweener ShakeLocalPosition(Engine::Transform& transform, float duration, Engine::Vector3 strength,
                           int vibrato = 10, float randomness = 90, bool snapping = false,
                           bool fadeOut = true);

Tweener ColorTo(Engine::SpriteRenderer& renderer, Engine::Color end, float duration);
Tweener Fade(Engine::SpriteRenderer& renderer, float alpha, float duration);

}  // namespace Tween
