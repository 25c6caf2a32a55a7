#include "core/app/App.h"

#include <any>
#include <functional>
#include <utility>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "core/timer/WaitTimeActionClass.h"

namespace QuorelCore {

namespace {

constexpr float HideLoadingDelay = 0.5f;
constexpr int32_t CompletePercent = 100;

void Send(uint32_t id, Payload payload = {}) {
    AppDispatcher::Instance()->Dispatch(id, payload);
}

void RunHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

void App::InitApplication(QCApplication* application) {
    currApplication = application;
    if (application == nullptr) {
        return;
    }
    application->Init();
    application->Enable();
}

void App::Restart() {
    if (QCApplication* application = currApplication.Get()) {
        application->Restart();
    }
}

void App::Quit() {
    if (QCApplication* application = currApplication.Get()) {
        application->Quit();
    }
}

const std::string& App::GetAppName() {
    return AppFacade_Frame::AppName;
}
const std::string& App::GetPackageName() {
    return AppFacade_Frame::PackageName;
}
const std::string& App::GetAESKey() {
    return AppFacade_Frame::AESKey;
}
const std::string& App::GetAESIVector() {
    return AppFacade_Frame::AESIVector;
}
const std::vector<std::string>& App::GetWebSocketUrls() {
    return AppFacade_Frame::WebSocketUrls;
}
const std::string& App::GetWebSocketPort() {
    return AppFacade_Frame::WebSocketPort;
}
const std::string& App::GetWebSocketTestPort() {
    return AppFacade_Frame::WebSocketTestPort;
}
const std::string& App::GetDomain() {
    return AppFacade_Frame::Domain;
}
const std::string& App::GetSDKApiPrefix() {
    return AppFacade_Frame::SDKApiPrefix;
}
const std::string& App::GetCrashReportAppIDForAndroid() {
    return AppFacade_Frame::CrashReportAppIDForAndroid;
}
const std::string& App::GetCrashReportAppIDForiOS() {
    return AppFacade_Frame::CrashReportAppIDForiOS;
}
bool App::GetIsWeakNetwork() {
    return AppFacade_Frame::IsWeakNetwork;
}
bool App::GetIsOfflineGame() {
    return AppFacade_Frame::IsOfflineGame;
}
const std::vector<std::shared_ptr<QuorelPlugin::ISDK>>& App::GetCustomSDK() {
    return AppFacade_Frame::CustomSDK;
}
bool App::GetIsUsePellixAndroid() {
    return AppFacade_Frame::IsUsePellixAndroid;
}

void App::AppFacadeInit() {
    RunHook(AppFacade_Frame::InitFunc);
}
void App::AppFacadeStartUp() {
    RunHook(AppFacade_Frame::StartUpFunc);
}
void App::AppFacadeGameStart() {
    RunHook(AppFacade_Frame::GameStartFunc);
}

void App::DisplayLoadingUI() {
    Send(AppMsg::UI_DisplayLoadingUI);
}

void App::HideLoadingUI(bool isDelay) {
    if (isDelay) {
        After(HideLoadingDelay, Action::Of<&App::DispatchHideLoading>());
    } else {
        DispatchHideLoading();
    }
}

void App::SetLoadingUI(ProgressState state, bool isDelay) {
    currProgressState = state;
    SetLoadingUI(ProgressStateName(state), static_cast<int32_t>(state), isDelay);
}

void App::SetLoadingUI(std::string_view info, int32_t progress, bool isDelay) {
    SetLoadingUIInfo(info);
    SetLoadingUIProgress(progress, isDelay);
}

void App::SetLoadingUIInfo(std::string_view info) {
    Send(AppMsg::UI_SetLoadingUIInfo, std::string(info));
}

void App::SetLoadingUIProgress(int32_t progress, bool isDelay) {
    if (!isDelay) {
        DispatchLoadingProgress(progress);
        return;
    }
    LoadingProgressDelayTime += AppConst::LoadingDelayTime;
    // One action per update: the simple timer keeps one due time per action, and each update
    // must arrive on its own.
    After(LoadingProgressDelayTime,
          Action::FromFunction([progress] { DispatchLoadingProgress(progress); }));
}

void App::SetLoadingUIProgressComplete(bool isDelay) {
    if (!isDelay) {
        DispatchLoadingComplete();
        return;
    }
    LoadingProgressDelayTime += AppConst::LoadingCompleteDelayTime + 2 * AppConst::LoadingDelayTime;
    After(LoadingProgressDelayTime, Action::FromFunction([] {
              LoadingProgressDelayTime = 0;
              DispatchLoadingComplete();
          }));
}

void App::DisplayWaitTimeUI(float funcTime, Action func) {
    Send(AppMsg::UI_DisplayWaitTimeUI, WaitTimeActionClass{funcTime, std::move(func)});
}

void App::DisplayWaitUI() {
    Send(AppMsg::UI_DisplayWaitUI);
}

void App::HideWaitUI() {
    Send(AppMsg::UI_HideWaitUI);
}

void App::ShowTipsUI(std::string_view info) {
    Send(AppMsg::UI_ShowTipsUI, std::string(info));
}

void App::ShowPlatformTipsUI(std::string_view info) {
    Send(AppMsg::UI_ShowPlatformTipsUI, std::string(info));
}

void App::ShowAffirmUI(std::string_view contentInfo, std::string_view affirmInfo,
                       std::string_view cancelInfo, Action affirmFunc, Action cancelFunc) {
    Send(AppMsg::UI_ShowAffirmUI,
         AffirmUIData{std::string(contentInfo), std::string(affirmInfo), std::string(cancelInfo),
                      std::move(affirmFunc), std::move(cancelFunc)});
}

void App::DispatchLoadingProgress(int32_t progress) {
    Send(AppMsg::UI_SetLoadingUIProgress, progress);
}

void App::DispatchLoadingComplete() {
    Send(AppMsg::UI_LoadingUIProgressComplete, CompletePercent);
}

void App::DispatchHideLoading() {
    Send(AppMsg::UI_HideLoadingUI);
}

void App::After(float seconds, const Action& action) {
    if (SimpleTimer* timer = TimerUtil::Simple()) {
        timer->AddTimer(seconds, action);
    }
}

}  // namespace QuorelCore
