/*
 * Starts the program once: it records the launch time, initialises the platform layer, builds the
 * frame and launcher objects, and runs the game's main function found by name. SceneMain is the
 * automatic way in and is limited to the main scene, while Main can also be called directly.
 */
#include "core/launch/MainLauncher.h"

#include <chrono>

#include "core/app/AppConst.h"
#include "core/app/AppFacade.h"
#include "core/app/AppObjConst.h"
#include "core/launch/EngineLauncher.h"
#include "core/launch/EntryPoints.h"
#include "core/launch/QuorelFrame.h"
#include "engine/scene/SceneManager.h"
#include "money/config/MmConfig.h"
#include "native/SDKGlobal.h"
#include "util/log/LogUtil.h"
#include "util/scene/EngineObjectUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace ProjectApp::Main {

using QuorelCore::AppObjConst;

void MainLauncher::SceneMain() {
    if (!IsAutoLauncher || Engine::SceneManager::ActiveSceneName() != MainScene) {
        return;
    }
    LogUtil::Log("[MainLauncher]SceneMain");
    Main();
}

void MainLauncher::SceneLoadAfter() {
    if (IsAutoLauncher && Engine::SceneManager::ActiveSceneName() == MainScene) {
        LogUtil::Log("[MainLauncher]SceneLoadAfter");
    }
}

void MainLauncher::Main() {
    if (IsInMain) {
        return;
    }
    LogUtil::Log("<color=green>[MainLauncher]Main</color>");
    // Set before any work, so a nested or repeated call returns at the check above.
    IsInMain = true;
    QuorelCore::AppConst::LaunchDateTime = std::chrono::system_clock::now();
    ProjectApp::AppFacade::MainFunc();
    QuorelCore::SDKGlobal::InitPlatform();
    AppLauncher();
    // Reached only after the game's main function has returned, because AppLauncher runs it
    // synchronously.
    Mm::Scripts::MmConfig::InitConfig();
}

// The frame comes first because the launcher is parented to it, and because EngineLauncher looks
// up QuorelFrame::Instance to place the event system. Marking the frame to survive scene loads
// covers the launcher beneath it.
void MainLauncher::AppLauncher() {
    Engine::SceneObject* frame = Engine::SceneObject::Create(AppObjConst::QuorelFrameGoName);
    AppObjConst::QuorelFrameGo = frame;
    frame->AddComponent<QuorelPlugin::QuorelFrame>();
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(frame);

    Engine::SceneObject* launcher = Engine::SceneObject::Create(AppObjConst::LauncherGoName);
    AppObjConst::LauncherGo = launcher;
    QuorelCore::SceneObjectExtend::SetParent(launcher, frame);
    // Init calls AppMain before it returns, so both objects and their AppObjConst entries must be
    // in place by now.
    launcher->AddComponent<QuorelPlugin::EngineLauncher>()->Init(&MainLauncher::AppMain);
}

void MainLauncher::AppMain() {
    const QuorelPlugin::EntryPoints::Function* main =
        QuorelPlugin::EntryPoints::Find(AppMainTypeName, AppMainMethodName);
    if (main == nullptr) {
        IsAppMainMissing = true;
        LogUtil::LogErrorFormat("[MainLauncher]AppMain Not Found: {0}.{1}", AppMainTypeName,
                                AppMainMethodName);
        return;
    }
    (*main)();
}

}  // namespace ProjectApp::Main
