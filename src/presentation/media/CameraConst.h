#pragma once

#include "engine/render/MathTypes.h"

namespace QuorelCore {

// Where the cameras sit and in which order they draw. The holders keep the two worlds far apart,
// so each camera sees only its own content.
struct CameraConst {
    static constexpr float MainDepth = 0;
    static constexpr float UICameraDepth = 10;
    static constexpr float MainCameraPosValue = 100;
    static constexpr float MainCameraZPos = 0;
    static constexpr float UICameraPosValue = 10000;
    static constexpr Engine::Vector3 MainCameraPos{MainCameraPosValue, MainCameraPosValue,
                                                   MainCameraZPos};
    static constexpr Engine::Vector3 UICameraPos{UICameraPosValue, UICameraPosValue, 0};
};

}  // namespace QuorelCore
