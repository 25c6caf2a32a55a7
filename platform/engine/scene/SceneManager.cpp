#include "engine/scene/SceneManager.h"

#include "engine/time/Runtime.h"

namespace Engine {

std::string SceneManager::ActiveSceneName() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->ActiveSceneName() : std::string{};
}

void SceneManager::LoadScene(const std::string& name) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->LoadScene(name);
    }
}

}  // namespace Engine
