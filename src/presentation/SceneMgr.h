#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "presentation/resources/BaseScene.h"

namespace QuorelCore {

// The logical scenes: files them by index, enters the initial scene and switches between scenes.
// Main thread only.
class SceneMgr : public BaseMgr<SceneMgr> {
  public:
    static constexpr int32_t DefaultMainSceneIdx = 0;

    // Files the scene under its SceneIdx; an index already taken keeps its first scene.
    void AddScene(std::unique_ptr<BaseScene> scene);
    // Null, after logging the miss as an error, when no scene has that index.
    BaseScene* GetScene(int32_t index) const;

    // The initial entry of scene 0; nothing when no scene is filed.
    void InitialMain(const Payload& param = {});
    // A switch to the scene of that index.
    void SwitchScene(int32_t index, const Payload& param = {});

    // The base manager's Dispose, then Dispose of every filed scene; the table is emptied. The
    // current scene is not left first.
    void Dispose() override;

  private:
    std::map<int32_t, std::unique_ptr<BaseScene>> sceneDict;
};

}  // namespace QuorelCore
