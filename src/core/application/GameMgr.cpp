/*
 * Takes the game into its main scene, pauses and resumes it, and hands restart and quit to App.
 * Pause and Resume work as a pair around pauseCacheTimeScale and are meant to alternate: at a
 * scale of 1.5, Pause stores 1.5 and sets 0, and Resume puts 1.5 back.
 */
#include "core/application/GameMgr.h"

#include "core/app/App.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/time/Time.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/resources/SceneMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void GameMgr::InitialMain() {
    LogUtil::Log("[GameMgr]InitialMain");
    SceneMgr::Instance()->InitialMain();
}

void GameMgr::EnterMain() {
    LogUtil::Log("[GameMgr]EnterMain");
    SceneMgr::Instance()->SwitchScene(SceneMgr::DefaultMainSceneIdx);
}

void GameMgr::Pause() {
    LogUtil::Log("[GameMgr]Pause");
    // Both flags change before the message goes out, so listeners already see the paused state.
    IsPause = true;
    AppGlobal::IsGamePause = true;
    AppDispatcher::Instance()->Dispatch(AppMsg::App_GamePause);
    // The audio manager may be absent; the pause then goes on without it.
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->PauseAllSource();
    }
    pauseCacheTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.0f);
}

void GameMgr::Resume() {
    LogUtil::Log("[GameMgr]Resume");
    IsPause = false;
    AppGlobal::IsGamePause = false;
    AppDispatcher::Instance()->Dispatch(AppMsg::App_GameResume);
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->UnPauseAllSource();
    }
    Engine::Time::SetTimeScale(pauseCacheTimeScale);
}

void GameMgr::Restart() {
    LogUtil::Log("[GameMgr]Restart");
    App::Restart();
}

void GameMgr::Quit() {
    LogUtil::Log("[GameMgr]Quit");
    App::Quit();
}

}  // namespace QuorelCore
