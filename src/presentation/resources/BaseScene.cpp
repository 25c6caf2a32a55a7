/*
 * Asks for the loading screen before a scene's own entry hook runs, and dispatches the scene's
 * index before its completion hook runs.
 */
#include "presentation/resources/BaseScene.h"

#include "core/app/App.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"

namespace QuorelCore {

void BaseScene::Enter() {
    App::DisplayLoadingUI();
    OnEnter();
}

void BaseScene::SwitchSceneComplete(const Payload& param) {
    AppDispatcher::Instance()->Dispatch(AppMsg::Scene_Switch, Payload(SceneIdx()));
    OnSwitchSceneComplete(param);
}

void BaseScene::HideLoadingUI(bool isDelay) {
    App::HideLoadingUI(isDelay);
}

}  // namespace QuorelCore
