#pragma once

#include "core/module/BaseCtrl.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

// The money module's template controller, filed with the module registry under its class name.
// So far it makes the pages' root under the money canvas; opening and closing pages come with
// the money module.
class MmUIToolCtrl : public QuorelCore::BaseCtrl {
  public:
    static MmUIToolCtrl* Instance() { return s_instance; }

    // The pages' root, once: "Prefab/Common/MmRootUI" under the canvas (nothing when the
    // template is not there).
    void InitMmRootUI(Engine::SceneObject& canvas);
    Engine::SceneObject* MmRootUI() const { return m_root.Get(); }

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;

  private:
    static inline MmUIToolCtrl* s_instance = nullptr;
    Engine::Ref<Engine::SceneObject> m_root;
};

}  // namespace ProjectApp
