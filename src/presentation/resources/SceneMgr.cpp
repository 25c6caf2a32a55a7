/*
 * Owns the logical scenes and moves the current-scene pointer between them. An entry or switch
 * runs Leave and Enter within the call, then hands SceneSwitchMgr a callback that completes the
 * new scene later. That callback is guarded, since Dispose may free the scenes while it waits.
 */
#include "presentation/resources/SceneMgr.h"

#include <string>
#include <utility>

#include "presentation/screens/UIMgr.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void SceneMgr::AddScene(std::unique_ptr<BaseScene> scene) {
    if (scene != nullptr) {
        const int32_t index = scene->SceneIdx();
        // For a taken index try_emplace leaves the argument unmoved, and the second scene is
        // destroyed with the parameter.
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

bool SceneMgr::SetScene(BaseScene* scene) {
    if (scene == nullptr) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (scene == m_currScene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    // During Leave the old scene is still the current one; during Enter the new one already is.
    if (m_currScene != nullptr) {
        m_currScene->Leave();
    }
    m_currScene = scene;
    scene->Enter();
    return true;
}

int32_t SceneMgr::GetCurrSceneIdx() const {
    return m_currScene != nullptr ? m_currScene->SceneIdx() : -1;
}

AssetLoader* SceneMgr::GetCurrLoader() const {
    return m_currScene != nullptr ? m_currScene->GetLoader() : nullptr;
}

void SceneMgr::InitialMain(const Payload& param) {
    if (sceneDict.empty()) {
        return;
    }
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
    BaseScene* scene = GetScene(DefaultMainSceneIdx);
    if (!SetScene(scene)) {
        return;
    }
    if (SceneSwitchMgr* switcher = SceneSwitchMgr::Instance()) {
        switcher->SwitchInitialScene(DefaultMainSceneIdx, CompletionOf(scene), param);
    }
}

void SceneMgr::SwitchScene(int32_t index, const Payload& param) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", index);
    BaseScene* scene = GetScene(index);
    if (!SetScene(scene)) {
        return;
    }
    if (UIMgr* screens = UIMgr::Instance()) {
        // Enter has already run by now, and the dynamic cache is flushed later still, so what
        // Enter put there goes too.
        screens->SwitchSceneCloseAllUI();
    }
    if (SceneSwitchMgr* switcher = SceneSwitchMgr::Instance()) {
        switcher->SwitchScene(index, CompletionOf(scene), param);
    }
}

SceneSwitchMgr::LoadCallBack SceneMgr::CompletionOf(BaseScene* scene) const {
    // The scene is a raw pointer, so the weak m_life decides whether it may be used. Two quick
    // switches each complete their own scene, whichever is current by then.
    return [scene, life = std::weak_ptr<const void>(m_life)](const Payload& param) {
        if (!life.expired()) {
            scene->SwitchSceneComplete(param);
        }
    };
}

void SceneMgr::Dispose() {
    BaseMgr<SceneMgr>::Dispose();
    for (auto& [index, scene] : sceneDict) {
        scene->Dispose();
    }
    m_currScene = nullptr;
    // Expires the pending callbacks before the scenes they point to are freed.
    m_life.reset();
    sceneDict.clear();
}

}  // namespace QuorelCore
