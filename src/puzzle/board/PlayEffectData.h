#pragma once

#include <functional>
#include <string>

#include "engine/render/MathTypes.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

// One board effect to show: which template, where, and for how long before it goes back to
// its pool.
struct PlayEffectData {
    std::string templatePath;
    Engine::Vector3 pos;
    float duration = 0;
    std::function<void()> onRelease;
    std::function<void(Engine::SceneObject*)> onGoAction;
};

}  // namespace ProjectApp
