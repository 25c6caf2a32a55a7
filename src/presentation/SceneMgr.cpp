#include "presentation/SceneMgr.h"

#include <string>
#include <utility>

#include "core/LogUtil.h"
#include "util/TextFormat.h"

namespace QuorelCore {

void SceneMgr::AddScene(std::unique_ptr<BaseScene> scene) {
    if (scene != nullptr) {
        const int32_t index = scene->SceneIdx();
        sceneDict.try_emplace(index, std::move(scene));
    }
}

BaseScene* SceneMgr::GetScene(int32_t index) const {
    auto found = sceneDict.find(index);
    if (found == sceneDict.end()) {
        LogUtil::LogError("[SceneMgr]No Have This Scene: " + TextFormat::Of("{0}", index));
        return nullptr;
    }
    return found->second.get();
}

// Making a filed scene current (its Enter, the loading screen, the timed steps on
// SceneSwitchMgr) arrives with the scene switch; until then the entry and the switch stop where
// the scene would become current.

void SceneMgr::InitialMain(const Payload& /*param*/) {
    if (sceneDict.empty()) {
        return;
    }
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
    GetScene(DefaultMainSceneIdx);
}

void SceneMgr::SwitchScene(int32_t index, const Payload& /*param*/) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", index);
    if (GetScene(index) == nullptr) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
    }
}

void SceneMgr::Dispose() {
    BaseMgr<SceneMgr>::Dispose();
    for (auto& [index, scene] : sceneDict) {
        scene->Dispose();
    }
    sceneDict.clear();
}

}  // namespace QuorelCore
