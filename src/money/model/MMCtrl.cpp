#include "money/model/MMCtrl.h"

#include "core/app/AppObjConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/GamePlayWorld.h"

namespace ProjectApp {

void MMCtrl::AddListener() {
    listeners.Add<&MMCtrl::OnEnterCoreGame>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&MMCtrl::OnExitCoreGame>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
}

void MMCtrl::OnEnterCoreGame(const QuorelCore::Payload& /*payload*/) {
    using QuorelCore::AppObjConst;
    if (Engine::SceneObject* gamePlay = AppObjConst::GamePlayGo.Get()) {
        gamePlay->SetActive(true);
        return;
    }
    Engine::SceneObject* gamePlay = Engine::SceneObject::Create(AppObjConst::GamePlayGoName);
    AppObjConst::GamePlayGo = gamePlay;
    gamePlay->AddComponent<GamePlayWorld>();
}

void MMCtrl::OnExitCoreGame(const QuorelCore::Payload& /*payload*/) {
    if (Engine::SceneObject* gamePlay = QuorelCore::AppObjConst::GamePlayGo.Get()) {
        gamePlay->SetActive(false);
    }
}

}  // namespace ProjectApp
