/*
 * Creates the game's three logical scenes and hands them to SceneMgr.
 */
#include "core/startup/SceneMgrRegister.h"

#include <memory>

#include "core/startup/LobbyScene.h"
#include "core/startup/MainScene.h"
#include "presentation/resources/SceneMgr.h"
#include "puzzle/screens/GameScene.h"

namespace ProjectApp {

void SceneMgrRegister::AutoRegisterScene() {
    QuorelCore::SceneMgr* sceneMgr = QuorelCore::SceneMgr::Instance();
    // Rows run from index 2 down to 0: a scene's number comes from its own SceneIdx(), not from
    // its place here.
    sceneMgr->AddScene(std::make_unique<GameScene>());
    sceneMgr->AddScene(std::make_unique<LobbyScene>());
    sceneMgr->AddScene(std::make_unique<MainScene>());
}

}  // namespace ProjectApp
