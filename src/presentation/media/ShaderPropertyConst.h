#pragma once

#include <cstdint>

namespace QuorelCore {

// The engine's ids of the shader properties the effect materials are driven by.
class ShaderPropertyConst {
  public:
    static const int32_t Center;   // "_Center"
    static const int32_t Slider;   // "_Slider"
    static const int32_t SliderX;  // "_SliderX"
    static const int32_t SliderY;  // "_SliderY"
};

}  // namespace QuorelCore
