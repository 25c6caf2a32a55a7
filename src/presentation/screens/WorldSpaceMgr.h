#pragma once

#include "core/mgr/BaseComponentMgr.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Keeps "[WorldSpace]", the root of world-space objects, under the framework root from its Init
// to its destruction. Main thread only.
class WorldSpaceMgr : public BaseComponentMgr<WorldSpaceMgr> {
  public:
    // Nothing makes one in this system.
    Engine::Ref<Engine::SceneObject> worldMask;

    void Init() override;
    void InitWorldMask() {}
    void SetWorldMaskActive(bool active);
    // Parents the object under "[WorldSpace]", its local placement kept.
    void In(Engine::SceneObject* object);

  protected:
    void OnDestroy() override;

  private:
    Engine::Ref<Engine::SceneObject> m_root;
};

}  // namespace QuorelCore
