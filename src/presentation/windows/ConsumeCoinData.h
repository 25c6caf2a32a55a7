#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"

namespace ProjectApp {

enum class TextAniType : int32_t { Up = 0, Down = 1 };

// The floating text's payload; its start is in the screen toolkit's root space (x and y).
struct ConsumeCoinData {
    std::string content;
    Engine::Vector3 uiPos{};
    int32_t fontSize = 32;
    float duration = 1.5f;
    TextAniType aniType = TextAniType::Down;
    Engine::Color color{0.8f, 0.16f, 0.16f, 1};
};

}  // namespace ProjectApp
