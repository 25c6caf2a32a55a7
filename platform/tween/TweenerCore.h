#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <variant>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tween/TweenCore.h"

namespace Tween {

// What a tweener writes.
enum class Property {
    Accessor,  // a getter/setter pair
    Position,  // transform, world
    LocalPosition,
    LocalScale,
    EulerAngles,  // world, degrees
    LocalEulerAngles,
    Rotation,  // world, quaternion (spherical interpolation)
    LocalRotation,
    SpriteColor,  // a sprite renderer's colour
};

// The value a tweener interpolates, kept as up to four floats.
enum class ValueKind { Float, Vector2, Vector3, Color, Quaternion };

using Vec4 = std::array<float, 4>;

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

// A tween of one value: from a start (taken when it starts, or given by
// From) to an end, through the ease, on a transform, a sprite renderer or a
// getter/setter pair. A component mask lets a tween drive single axes or
// channels (MoveY, Fade) while the others keep what they hold.
class TweenerCore final : public TweenCore {
  public:
    TweenerCore() : TweenCore(Kind::Tweener) {}

    Property property = Property::Accessor;
    ValueKind valueKind = ValueKind::Float;
    // Bit i set: component i is written.
    std::uint8_t mask = 0xF;
    Vec4 start{};
    Vec4 end{};
    Vec4 change{};
    bool relative = false;
    bool isFrom = false;
    // The duration field holds units per second until the tween starts.
    bool speedBased = false;
    RotateMode rotateMode = RotateMode::Fast;
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    std::variant<std::monostate, Accessor<float>, Accessor<Engine::Vector2>,
                 Accessor<Engine::Vector3>, Accessor<Engine::Color>>
        accessor;
    // Shake settings (a shake writes start + offset, ending back at start).
    bool shake = false;
    Engine::Vector3 shakeStrength;
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    bool shakeSnapping = false;
    bool shakeFadeOut = true;
    std::uint32_t shakeSeed = 0;
    // The target went away while the tween ran.
    bool targetLost = false;

    int Dimensions() const;
    // Reads the target's present value; false when the target is gone.
    bool Read(Vec4& out) const;
    // Makes the tween a from-tween: the given value becomes the start (added
    // to the present value when relative), the present value the end, and
    // the target jumps to the start at once.
    void MakeFrom(bool fromRelative);

    void ResetForReuse() override;

  protected:
    void Startup() override;
    void ApplyLoop(int loop, double fraction, bool fire) override;

  private:
    bool TargetAlive() const;
    void Write(const Vec4& value);
    void WriteAll(const Vec4& value);
    Vec4 ValueAt(int loop, float eased, double fraction) const;
    Vec4 ShakeOffset(double fraction) const;
    float Magnitude(const Vec4& v) const;
};

}  // namespace Tween
