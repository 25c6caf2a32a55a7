/*
 * Carries the launch from logging set-up to the game's main function in one synchronous chain.
 * Init stores the callback and calls Launcher, which creates the event system, reads the app
 * information and then runs the callback. By the time Init returns, the main function has already
 * run.
 */
#include "core/launch/EngineLauncher.h"

#include "core/app/AppObjConst.h"
#include "core/launch/AppInfoParser.h"
#include "core/launch/EngineEventSystem.h"
#include "core/launch/LauncherConst.h"
#include "core/launch/QuorelFrame.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "util/json/JsonAny.h"
#include "util/log/LogUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelPlugin {

void EngineLauncher::Init(std::function<void()> mainFunc) {
    // Logging is switched on first so that the lines written by the later steps go through the
    // configured log.
    InitAssistSetting();
    LogUtil::LogFormat("[EngineLauncher]Init Time:{0}", Engine::Time::UnscaledTime());
    instance_ = this;
    appMainFunc = std::move(mainFunc);
    Launcher();
}

void EngineLauncher::InitAssistSetting() {
    LogUtil::EnableLog(LauncherConst::IsEnabledDebugLog, &QuorelCore::JsonAny::ToJson);
    if (LauncherConst::IsShowLogsViewerReporter) {
        AddLogViewer();
    }
}

void EngineLauncher::AddLogViewer() {
    Engine::SceneObject* launcherGo = GetSceneObject();
    Engine::SceneObject* viewerGo = Engine::Resources::Instantiate(LogViewerTemplatePath);
    if (viewerGo == nullptr) {
        viewerGo = Engine::SceneObject::Create("LogsViewer");
    }
    QuorelCore::SceneObjectExtend::SetParent(viewerGo, launcherGo);
    // The viewer object is made even when debug logging is off; it is then merely inactive.
    viewerGo->SetActive(LauncherConst::IsEnabledDebugLog);
    Engine::LogViewer* viewer = viewerGo->GetComponent<Engine::LogViewer>();
    if (viewer == nullptr) {
        viewer = viewerGo->AddComponent<Engine::LogViewer>();
    }
    reporter = viewer;
    viewer->SetShowCount(LauncherConst::ShowLogsViewerReporterCount);
    LogUtil::Log("[EngineLauncher]Add LogsViewer Reporter");
}

void EngineLauncher::Launcher() {
    Engine::SceneObject* eventGo =
        Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineEventSystemGoName);
    eventGo->AddComponent<EngineEventSystem>();
    // Without a frame the event object simply stays unparented.
    if (QuorelFrame* frame = QuorelFrame::Instance()) {
        QuorelCore::SceneObjectExtend::SetParent(eventGo, frame->GetSceneObject());
    }
    LogUtil::Log("[EngineLauncher]Launcher EngineEventSystem");
    // Parsed before the main function runs, so that the game already reads the final AppInfoConst
    // values.
    ParseAppInfo();
    EnterAppMain();
}

void EngineLauncher::ParseAppInfo() {
    AppInfoParser::InitAppInfoConst();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", Engine::Time::UnscaledTime());
}

void EngineLauncher::EnterAppMain() {
    // The callback is moved out and the member emptied before the call, so it runs at most once
    // per Init, even if the main function comes back here. A later StartLauncher reads the app
    // information again but finds no callback to run.
    std::function<void()> func = std::move(appMainFunc);
    appMainFunc = nullptr;
    if (func) {
        func();
    }
}

void EngineLauncher::StartLauncher() {
    ParseAppInfo();
    EnterAppMain();
}

void EngineLauncher::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

}  // namespace QuorelPlugin
