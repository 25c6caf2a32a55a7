#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

// The money module's template controller: it owns the pages' root under the money canvas,
// opens template pages there and closes them all on 208.
class MmUIToolCtrl : public QuorelCore::BaseCtrl {
  public:
    using CloseAction = std::function<void()>;

    static constexpr std::string_view EmptyPathError = "prefabPath is empty";
    static constexpr std::string_view NoCanvasError = "mm Canvas not init, please init mm Canvas";
    static constexpr std::string_view LoadFailError = "prefab load fail ";
    // At this cash balance the PP-card list replaces the gift-card page.
    static constexpr double PpCardRedeemBalance = 100.0;

    static MmUIToolCtrl* Instance() { return s_instance; }

    // The pages' root, once: "Prefab/Common/MmRootUI" under the canvas (nothing when the
    // template is not there).
    void InitMmRootUI(Engine::SceneObject& canvas);
    Engine::SceneObject* GetMmCanvas() const { return mmCanvas.Get(); }
    Engine::SceneObject* MmRootUI() const { return GetMmCanvas(); }
    bool isEnter() const { return m_isEnter; }

    // The page's object under the root, or null with one of the three error logs.
    static Engine::SceneObject* OpenTemplate(std::string_view path, CloseAction onClose = {});
    static Engine::SceneObject* OpenGpCardRedeem();
    static Engine::SceneObject* OpenPpCardRedeem();
    // The PP-card list from 100 dollars on, else the gift-card page.
    static Engine::SceneObject* OpenRedeemPage();
    static Engine::SceneObject* OpenPpCardRewardPage(std::string_view placement,
                                                     float customReward = -1);

    void OpenUI() {}
    void CloseUI() {}
    void OnSceneSwitch(const QuorelCore::Payload& /*payload*/) {}
    void OnCloseAllMmPage(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void CloseAllPages();

    static inline MmUIToolCtrl* s_instance = nullptr;
    Engine::Ref<Engine::SceneObject> mmCanvas;
    bool m_isEnter = false;
};

}  // namespace ProjectApp
