#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "presentation/BaseUICtrl.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

class MainModel;
class MainUI;

// Opens the lobby at game start and whenever a full screen goes back to it; at game start it also
// places the camera, lays the turning background and runs the first sign-in check.
class MainUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* BgPath = "Prefab/Bg/Bg";
    static constexpr float BgSparkTurnSeconds = 360.0f;

    MainModel* model = nullptr;
    Engine::Ref<Engine::SceneObject> mBgRoot;
    Engine::Ref<Engine::SceneObject> mBgSparkEffect;

    // The open lobby, or null.
    MainUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void RefreshState(const QuorelCore::Payload& arg);
    void OnGameStart(const QuorelCore::Payload& arg);
    void PlaceCamera();
    void LayBackground();

    bool gameStartProcessSent = false;
};

}  // namespace ProjectApp
