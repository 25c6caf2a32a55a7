/*
 * Drives the application object through start-up, restart and quit, and turns engine notifications
 * into messages. A restart spares the framework's roots, closes modules and managers, waits for
 * the frame to end and then runs Enable again, while a quit shares only the CloseApp step. Losing
 * focus, pausing and quitting are announced on AppDispatcher; regaining focus and leaving a pause
 * go through MainThreadDispatcher, whose instance may be null, and the message is then dropped.
 */
#include "core/app/QCApplication.h"

#include <any>
#include <string_view>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/mgr/GlobalMgr.h"
#include "core/mgr/RetiredObjects.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/time/DateTimeMgr.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneWalk.h"
#include "engine/time/Wait.h"
#include "util/log/LogUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

namespace {

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

bool IsAndroid() {
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android;
}

// The roots a restart keeps. "[QuorelFrame]" heads the list: every framework object hangs under
// it, so sparing only the names below it would tear the framework down with the game.
constexpr std::string_view KeptRootNames[] = {
    AppObjConst::QuorelFrameGoName,       AppObjConst::LauncherGoName,
    AppObjConst::EngineEventSystemGoName, AppObjConst::ApplicationGoName,
    AppObjConst::EngineSingletonGoName,   AppObjConst::TweenGoName,
    AppObjConst::DelayedCallGoName,
};

}  // namespace

void QCApplication::Init() {
    LogUtil::Log("[Application]Init " + AppFacade_Frame::AppName);
    IsAppFocus = true;
}

void QCApplication::Enable() {
    LogUtil::Log("[Application]Enable " + AppFacade_Frame::AppName);
    CreateEnvironment();
    if (InitNativePlatform != nullptr) {
        InitNativePlatform();
    }
}

void QCApplication::CreateEnvironment() {
    AppObjConst::ApplicationGo = GetSceneObject();
    Engine::SceneObject* root = Engine::SceneObject::Create(AppObjConst::EngineSingletonGoName);
    AppObjConst::EngineSingletonGo = root;
    SceneObjectExtend::SetParent(root, AppObjConst::QuorelFrameGo.Get());
}

// Returns before anything is torn down, because the work happens in RestartRoutine. IsRestart must
// be set before the routine reaches Enable: the game's start-up reads it to choose between a first
// entry and a scene switch.
void QCApplication::Restart() {
    LogUtil::Log("[Application]Restart");
    IsRestart = true;
    ++RestartCount;
    StartRoutine(RestartRoutine());
}

Engine::Routine QCApplication::RestartRoutine() {
    // Tweens stop first, so that none is still driving an object that ClearAllObjects is about to
    // destroy.
    if (KillAllTweens != nullptr) {
        KillAllTweens(false);
    }
    ClearAllObjects();
    co_await Engine::Wait::EndOfFrame{};
    CloseApp();
    // ClearAllObjects spares this root by name, so it has to go explicitly; CreateEnvironment
    // makes a new one during Enable.
    Engine::Object::Destroy(AppObjConst::EngineSingletonGo.Get());
    co_await Engine::Wait::EndOfFrame{};
    // The old run's objects went with the last frame, and the new run has not begun: nothing can
    // reach what the old run retired.
    RetiredObjects::FreeAll();
    // The call is virtual, so the subclass's whole start-up runs again. Init is not repeated, and
    // whatever it set carries over.
    Enable();
}

void QCApplication::Quit() {
    Engine::Application::Quit();
}

void QCApplication::OnClickKeyCodeHome() {
    AppDispatcher::Instance()->Dispatch(AppMsg::KeyCode_Home);
    LogUtil::Log("[Application]OnClickAppHome");
}

void QCApplication::OnClickKeyCodeEscape() {
    AppDispatcher::Instance()->Dispatch(AppMsg::KeyCode_Escape);
    LogUtil::Log("[Application]OnClickAppEscape");
}

void QCApplication::CloseApp() {
    // Modules go while the managers still exist, and the registry goes last because it is what
    // disposes the managers.
    ModuleMgr::Instance()->DisposeAllModule();
    GlobalMgr::Instance()->DisposeAllMgr();
    GlobalMgr::Instance()->Dispose();
}

void QCApplication::ClearAllObjects() {
    // Objects are gathered first and destroyed afterwards, so the scene is not changed while it is
    // being walked.
    std::vector<Engine::Ref<Engine::SceneObject>> doomed;
    Engine::ForEachActiveObject([&doomed](Engine::SceneObject& go) {
        if (IsCanDestroyObj(&go)) {
            doomed.emplace_back(&go);
        }
    });
    for (const Engine::Ref<Engine::SceneObject>& go : doomed) {
        Engine::Object::Destroy(go.Get());
    }
}

bool QCApplication::IsCanDestroyObj(const Engine::SceneObject* go) {
    if (go == nullptr) {
        return false;
    }
    // Only the topmost ancestor's name counts. A child at any depth under "[QuorelFrame]" is kept
    // whatever its own name, while an object that merely shares a kept name but sits under a game
    // root is destroyed.
    const Engine::SceneObject* top = go;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    for (std::string_view kept : KeptRootNames) {
        if (top->Name() == kept) {
            return false;
        }
    }
    return true;
}

void QCApplication::Update() {
    if (!IsAndroid()) {
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Home)) {
        OnClickKeyCodeHome();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        OnClickKeyCodeEscape();
    }
}

void QCApplication::OnApplicationFocus(bool hasFocus) {
    LogUtil::Log(std::string("[Application]OnApplicationFocus:") + FlagText(hasFocus));
    IsAppFocus = hasFocus;
    if (hasFocus) {
        if (MainThreadDispatcher* bus = MainThreadDispatcher::Instance()) {
            bus->Dispatch(MainThreadMsg::App_Focus_True, hasFocus);
        }
        return;
    }
    // Stamped before the message goes out, so a listener already reads the time of this loss of
    // focus.
    LastFocusFlaseTime = DateTimeMgr::Instance()->GetServerCurrTimestamp();
    AppDispatcher::Instance()->Dispatch(AppMsg::App_Focus_False, hasFocus);
}

void QCApplication::OnApplicationPause(bool paused) {
    LogUtil::Log(std::string("[Application]OnApplicationPause:") + FlagText(paused));
    IsAppPause = paused;
    if (paused) {
        AppDispatcher::Instance()->Dispatch(AppMsg::App_Pause_True, paused);
        return;
    }
    if (MainThreadDispatcher* bus = MainThreadDispatcher::Instance()) {
        bus->Dispatch(MainThreadMsg::App_Pause_False, paused);
    }
}

void QCApplication::OnApplicationQuit() {
    LogUtil::Log("[Application]OnApplicationQuit");
    // Set before the message and CloseApp, so that on-demand singletons that check the flag are
    // not created again during the teardown.
    IsAppQuit = true;
    AppDispatcher::Instance()->Dispatch(AppMsg::App_Quit);
    CloseApp();
}

}  // namespace QuorelCore
