#pragma once

#include "engine/render/MathTypes.h"

namespace QuorelCore {

// The screen manager's fixed settings.
struct UIMgrConst {
    // Global switches over the per-screen animation flags.
    static constexpr bool IsEnableOpenUIAnim = true;
    static constexpr bool IsEnableCloseUIAnim = true;
    // The scale an opening screen starts from and a closing screen shrinks to.
    static constexpr Engine::Vector2 OpenUIAnimEffectScale{0.65f, 0.65f};
    // Seconds, for both animations.
    static constexpr float OpenUIAnimEffectTime = 0.3f;
    // The scale of a pressed button.
    static constexpr float ClickDownAnimEffectScale = 0.9f;
};

}  // namespace QuorelCore
