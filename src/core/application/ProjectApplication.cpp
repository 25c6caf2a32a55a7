/*
 * Carries out the game's start-up on top of QCApplication and applies the display settings. Enable
 * runs at the first start and again after each restart, in a fixed order: platform and plugins,
 * constants, managers, values that depend on the managers, stored display modes, and the first
 * scene last. The two display modes share one pattern, in which a stored choice is read at
 * start-up and a later change is saved and applied at once.
 */
#include "core/application/ProjectApplication.h"

#include <vector>

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "core/application/GameMgr.h"
#include "core/mgr/GlobalMgr.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/startup/ManagerBaseRegister.h"
#include "core/startup/ManagerRegister.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneWalk.h"
#include "engine/time/Wait.h"
#include "native/AndroidChannel.h"
#include "native/IntersitalCD.h"
#include "native/SDKGlobal.h"
#include "net/NetConst.h"
#include "presentation/media/DelayedCallHelper.h"
#include "presentation/media/TweenHelper.h"
#include "presentation/resources/ABPakConst.h"
#include "presentation/resources/VersionMgr.h"
#include "shell/ColorConst.h"
#include "util/app/ScreenConst.h"
#include "util/scene/SceneObjectExtend.h"

namespace ProjectApp {

using QuorelCore::AppConst;
using QuorelCore::AppObjConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

ProjectApplication* ProjectApplication::Instance() {
    // Once quitting, the application object is on its way out with everything else.
    if (IsAppQuit) {
        return nullptr;
    }
    // Creates the object only when there is none. A reference whose object was destroyed reads as
    // null, so the next call makes a new one.
    if (m_instance.Get() != nullptr) {
        return m_instance.Get();
    }
    Engine::SceneObject* go = Engine::SceneObject::Create(AppObjConst::ApplicationGoName);
    AppObjConst::ApplicationGo = go;
    QuorelCore::SceneObjectExtend::SetParent(go, AppObjConst::QuorelFrameGo.Get());
    m_instance = go->AddComponent<ProjectApplication>();
    return m_instance.Get();
}

void ProjectApplication::Init() {
    QCApplication::Init();
    // Only the presence of the key matters. It is written right away, so the next launch is no
    // longer a new install, while IsNewInstall itself stays true for this session, restarts
    // included.
    IsNewInstall = !PrefsUtil::HasKey(PrefsKeys::isNewInstall);
    if (IsNewInstall) {
        PrefsUtil::WriteInt(PrefsKeys::isNewInstall, 1);
    }
}

void ProjectApplication::Enable() {
    QuorelCore::App::AppFacadeInit();
    QCApplication::Enable();
    QuorelCore::SDKGlobal::Init(std::make_unique<QuorelCore::AndroidChannel>());
    InitPlugin();
    InitDefine();
    InitAppSetting();
    // Both Register calls come before both RegisterData calls, so every manager is registered
    // before any data registration runs. StartUp follows once all of them are in place.
    ManagerBaseRegister::Register();
    ManagerRegister::Register();
    ManagerBaseRegister::RegisterData();
    ManagerRegister::RegisterData();
    QuorelCore::App::AppFacadeStartUp();
    QuorelCore::GlobalMgr::Instance()->StartUp();
    ManagerRegister::StartUpAfterRegister();
    // Has to follow the managers' start-up, since it copies what VersionMgr holds into AppConst.
    AfterInitDefine();
    InitSettingMode();
    StartUpGameMain();
}

void ProjectApplication::InitPlugin() {
    QuorelCore::TweenHelper::Init();
    QuorelCore::DelayedCallHelper::Init();
    // The interstitial cool-down ticks from start-up to quit, beside the framework's objects.
    Engine::SceneObject* cooldown = Engine::SceneObject::Create("IntersitalCD");
    QuorelCore::SceneObjectExtend::SetParent(cooldown, AppObjConst::QuorelFrameGo.Get());
    cooldown->AddComponent<ProjectApp::IntersitalCD>();
}

void ProjectApplication::InitDefine() {
    AppConst::Init();
    QuorelCore::ABPakConst::Init();
    ColorConst::Init();
}

void ProjectApplication::AfterInitDefine() {
    // Used without a null test, so the version manager must exist by now.
    const QuorelCore::VersionMgr* version = QuorelCore::VersionMgr::Instance();
    AppConst::AfterInit(version->IsRelease, version->ChannelType, version->AppVersions);
    QuorelCore::NetConst::AfterInit();
}

void ProjectApplication::InitAppSetting() {
    // When this is off, the engine keeps its own settings, and InitSettingMode leaves the stored
    // modes unapplied too.
    if (!AppConst::UseInternalSetting) {
        return;
    }
    Engine::QualitySettings::SetAutoSimulation(true);
    Engine::QualitySettings::SetAutoSyncTransforms(true);
    Engine::QualitySettings::SetAutoSimulation2D(true);
    Engine::QualitySettings::SetAutoSyncTransforms2D(true);
    Engine::LogConsole::SetEnabled(AppConst::IsEnabledEngineLog);
    Engine::LogConsole::SetFilter(static_cast<Engine::LogType>(AppConst::EnabledFilterLogType));
    Engine::Application::SetRunInBackground(AppConst::IsRunInBG);
    Engine::Application::SetSleepTimeout(AppConst::SleepTimeoutMode);
    Engine::QualitySettings::SetVSyncCount(0);
    Engine::QualitySettings::SetLodBias(1);
    Engine::QualitySettings::SetAntiAliasing(AppConst::AntiAliasing);
    // A provisional rate for the loading phase; InitHFRMode sets the player's choice once the
    // managers are up.
    Engine::Application::SetTargetFrameRate(AppConst::LowFrameRate);
    AppConst::UpdateFrameRate();
}

void ProjectApplication::InitSettingMode() {
    if (!AppConst::UseInternalSetting) {
        return;
    }
    InitHDMode();
    InitHFRMode();
}

void ProjectApplication::InitHDMode() {
    // High definition is on until the player chooses otherwise. SetHighDefinitionMode is called
    // rather than SetIsHDMode, so the default is applied without being written as a choice.
    isHDMode = PrefsUtil::ReadBool(PrefsKeys::Application_isHDMode, true);
    SetHighDefinitionMode(isHDMode);
}

void ProjectApplication::InitHFRMode() {
    isHFRMode = PrefsUtil::ReadBool(PrefsKeys::Application_isHFRMode, true);
    SetHighFrameRateMode(isHFRMode);
}

void ProjectApplication::SetIsHDMode(bool isOn) {
    isHDMode = isOn;
    PrefsUtil::WriteBool(PrefsKeys::Application_isHDMode, isOn);
    SetHighDefinitionMode(isOn);
}

void ProjectApplication::SetIsHFRMode(bool isOn) {
    isHFRMode = isOn;
    PrefsUtil::WriteBool(PrefsKeys::Application_isHFRMode, isOn);
    SetHighFrameRateMode(isOn);
}

void ProjectApplication::SetHighDefinitionMode(bool isOn) {
    const float scale = isOn ? AppConst::HDHighViewScale : AppConst::HDLowViewScale;
    // Scaling starts from the raw size, never from the current one, so repeated switching does not
    // add up. At a scale of 0.75, a raw 1920 by 1080 gives 1440 by 810 each time.
    const Engine::Vector2& raw = QuorelCore::ScreenConst::RawResolution();
    // A reference into ScreenConst: other code sees the new size at once, although the screen
    // itself changes only after the current frame ends.
    Engine::Vector2& curr = QuorelCore::ScreenConst::CurrResolution();
    curr.x = raw.x * scale;
    curr.y = raw.y * scale;
    SetScreenResolution(curr.x, curr.y, true);
}

void ProjectApplication::SetHighFrameRateMode(bool isOn) {
    Engine::Application::SetTargetFrameRate(isOn ? AppConst::HighFrameRate
                                                 : AppConst::LowFrameRate);
    // Follows each change of the target rate in this class, so that AppConst keeps up with the
    // engine.
    AppConst::UpdateFrameRate();
}

void ProjectApplication::SetScreenResolution(float width, float height, bool isFullScreen) {
    StartRoutine(ResolutionRoutine(width, height, isFullScreen));
}

// The cameras are off while the resolution changes, so no frame renders at a half-set size.
Engine::Routine ProjectApplication::ResolutionRoutine(float width, float height,
                                                      bool isFullScreen) {
    co_await Engine::Wait::EndOfFrame{};
    std::vector<Engine::Ref<Engine::Camera>> cameras;
    Engine::ForEachActiveObject([&cameras](Engine::SceneObject& go) {
        for (Engine::Camera* camera : go.GetComponents<Engine::Camera>()) {
            // Only cameras that are on now are remembered, so one that was already off is not
            // switched on at the end.
            if (camera->Enabled()) {
                cameras.emplace_back(camera);
            }
        }
    });
    for (const Engine::Ref<Engine::Camera>& camera : cameras) {
        // No null test is needed here, because the routine does not pause between gathering the
        // cameras and this loop.
        camera->SetEnabled(false);
    }
    // The casts drop any fraction, so a scaled height of 810.9 becomes 810.
    Engine::Application::SetResolution(static_cast<int>(width), static_cast<int>(height),
                                       isFullScreen);
    Engine::Application::SetFullScreen(true);
    co_await Engine::Wait::EndOfFrame{};
    for (const Engine::Ref<Engine::Camera>& camera : cameras) {
        // A camera may have been destroyed during the wait; its reference then yields null and it
        // is passed over.
        if (Engine::Camera* alive = camera.Get()) {
            alive->SetEnabled(true);
        }
    }
}

void ProjectApplication::StartUpGameMain() {
    LogUtil::Log("[Application]StartUpGameMain");
    // QCApplication::Restart sets the flag before Enable runs again, so a restarted game switches
    // to the main scene instead of making the initial entry.
    if (IsRestart) {
        QuorelCore::GameMgr::Instance()->EnterMain();
    } else {
        QuorelCore::GameMgr::Instance()->InitialMain();
    }
}

}  // namespace ProjectApp
