#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "presentation/resources/BaseScene.h"
#include "presentation/resources/SceneSwitchMgr.h"

namespace QuorelCore {

// The logical scenes: files them by index, enters the initial scene and switches between scenes.
// The timed steps of an entry or a switch run as routines on SceneSwitchMgr. Main thread only.
class SceneMgr : public BaseMgr<SceneMgr> {
  public:
    static constexpr int32_t DefaultMainSceneIdx = 0;

    // Files the scene under its SceneIdx; an index already taken keeps its first scene.
    void AddScene(std::unique_ptr<BaseScene> scene);
    // Null, after logging the miss as an error, when no scene has that index.
    BaseScene* GetScene(int32_t index) const;
    // Leaves the current scene and enters this one; false (logged) for none or the current one.
    bool SetScene(BaseScene* scene);
    BaseScene* GetCurrScene() const { return m_currScene; }
    // -1 before the initial entry.
    int32_t GetCurrSceneIdx() const;
    bool IsInThisScene(int32_t index) const { return GetCurrSceneIdx() == index; }
    // The current scene's loader; null before the initial entry.
    AssetLoader* GetCurrLoader() const;

    // The initial entry of scene 0; nothing when no scene is filed. Scene 0 completes its switch
    // in the next frame.
    void InitialMain(const Payload& param = {});
    // A switch to the scene of that index: the screens that ask for it close at once; 0.1 s
    // later the dynamic cache is emptied and the switch completes.
    void SwitchScene(int32_t index, const Payload& param = {});

    // The base manager's Dispose, then Dispose of every filed scene; the table is emptied. The
    // current scene is not left first.
    void Dispose() override;

  private:
    // The scene's SwitchSceneComplete, reached only while the manager holds its scenes: Dispose
    // frees them, and a switch may still be waiting then.
    SceneSwitchMgr::LoadCallBack CompletionOf(BaseScene* scene) const;

    std::map<int32_t, std::unique_ptr<BaseScene>> sceneDict;
    BaseScene* m_currScene = nullptr;
    std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
};

}  // namespace QuorelCore
