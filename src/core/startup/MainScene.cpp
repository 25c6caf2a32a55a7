#include "core/startup/MainScene.h"

#include <string>

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/application/ProjectApplication.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/launch/CrashReportSDK.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Action.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/config/ConfigMgr.h"
#include "data/state/PreferencesMgr.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "net/InfoCtrl.h"
#include "net/LoginCtrl.h"
#include "net/WeakNetworkCtrl.h"
#include "presentation/AssetLoader.h"
#include "presentation/AudioMgr.h"
#include "presentation/ResMgr.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "presentation/resources/VersionUpdateMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::App;
using QuorelCore::AppConst;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::CtrlDispatcher;
using QuorelCore::Payload;
using QuorelCore::ProgressState;

namespace {

using ChainListener = QuorelCore::Listener<Payload>;

template <auto Method>
ChainListener Step(MainScene* scene) {
    return ChainListener::Of<Method>(scene);
}

void SetLoadingUI(ProgressState state) {
    App::SetLoadingUI(state, AppConst::IsLoadingDelay);
}

bool IsNewInstall() {
    ProjectApplication* application = ProjectApplication::Current();
    return application != nullptr && application->IsNewInstall;
}

ChannelMgr& Statistics() {
    return *ChannelMgr::Instance();
}

}  // namespace

QuorelCore::AssetLoader* MainScene::GetLoader() {
    if (Loader == nullptr) {
        Loader = std::make_unique<QuorelCore::AssetLoader>();
    }
    return Loader.get();
}

template <void (MainScene::*Method)()>
void MainScene::After(float seconds) {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
        timer->AddTimer(seconds, QuorelCore::Action::Of<Method>(this, m_life));
    }
}

void MainScene::OnEnter() {
    QuorelCore::AppGlobal::IsGameStart = false;
    SetLoadingUI(ProgressState::VersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    Statistics().SendStatisticEvent("init_loading_page");
    Statistics().StartStatisticTimeEvent("login_succeed");
    Statistics().StartStatisticTimeEvent("loading_time");
    if (IsNewInstall()) {
        Statistics().StartStatisticTimeEvent("new_user_login_succeed");
        Statistics().StartStatisticTimeEvent("new_user_loading_time");
    }
    StartUpAppProcess();
    After<&MainScene::HideSplashPage>(AppConst::ShowLoadingSplashPageTime);
}

void MainScene::HideSplashPage() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->hideSplashPage();
    }
}

void MainScene::StartUpAppProcess() {
    LogUtil::Log("[MainScene]Start Up App Process");
    AppDispatcher::Instance()->Dispatch(AppMsg::App_StartUp);
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        const std::string lang = channel->lang();
        const std::string channelName = channel->debug() ? "debug_" + lang : lang;
        QuorelPlugin::CrashReportSDK::SetInfo(channelName, channel->ver(), channel->aid());
    }
    QuorelPlugin::CrashReportSDK::Init(App::GetCrashReportAppIDForAndroid(),
                                       App::GetCrashReportAppIDForiOS());
    if (AppConst::IsDevelopMode) {
        InitAssets();
        return;
    }
    if (QuorelCore::VersionUpdateMgr* updater = QuorelCore::VersionUpdateMgr::Instance()) {
        updater->StartUpProcess(QuorelCore::Action::Of<&MainScene::InitAssets>(this, m_life));
    }
}

void MainScene::InitAssets() {
    AppDispatcher::Instance()->AddListener(AppMsg::System_AssetsInitComplete,
                                           Step<&MainScene::OnAssetsInitComplete>(this));
    LogUtil::Log("[MainScene]Init Assets");
    SetLoadingUI(ProgressState::AssetsInit);
    QuorelCore::ResMgr::Instance()->InitAssets();
}

void MainScene::OnAssetsInitComplete(const Payload& /*param*/) {
    AppDispatcher* app = AppDispatcher::Instance();
    app->RemoveListener(AppMsg::System_AssetsInitComplete,
                        Step<&MainScene::OnAssetsInitComplete>(this));
    app->AddListener(AppMsg::System_PermanentAssetsInitComplete,
                     Step<&MainScene::OnPermanentAssetsInitComplete>(this));
    SetLoadingUI(ProgressState::PermanentAssetsInit);
    QuorelCore::ResMgr::Instance()->InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete(const Payload& /*param*/) {
    AppDispatcher::Instance()->RemoveListener(
        AppMsg::System_PermanentAssetsInitComplete,
        Step<&MainScene::OnPermanentAssetsInitComplete>(this));
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    ctrl->AddListener(CtrlMsg::Login_Succeed, Step<&MainScene::OnLoginSucceed>(this));
    ctrl->AddListener(CtrlMsg::WeakNetwork_LoginSucceed, Step<&MainScene::OnLoginSucceed>(this));
    SetLoadingUI(ProgressState::ConnectLogin);
    if (LoginCtrl* login = LoginCtrl::Instance()) {
        login->InitLogin();
        login->ConnectLogin();
    }
    if (App::GetIsWeakNetwork()) {
        AttemptWeakNetworkMode();
    }
}

void MainScene::AttemptWeakNetworkMode() {
    After<&MainScene::CheckWeakNetworkLogin>(WeakNetworkWaitSeconds);
}

void MainScene::CheckWeakNetworkLogin() {
    LoginCtrl* login = LoginCtrl::Instance();
    if (QuorelCore::AppGlobal::IsLoginSucceed() ||
        (login != nullptr && login->hasUpdateApkUIDisplay)) {
        return;
    }
    WeakNetworkCtrl* weak = WeakNetworkCtrl::Instance();
    if (weak != nullptr && weak->IsCanOfflineLogin()) {
        LogUtil::Log("[MainScene]Can Offline Login");
        weak->SendOfflineLoginReq();
        return;
    }
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ReconnectUI_Open);
}

void MainScene::OnLoginSucceed(const Payload& /*param*/) {
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    ctrl->RemoveListener(CtrlMsg::Login_Succeed, Step<&MainScene::OnLoginSucceed>(this));
    ctrl->RemoveListener(CtrlMsg::WeakNetwork_LoginSucceed, Step<&MainScene::OnLoginSucceed>(this));
    ctrl->AddListener(CtrlMsg::Preferences_InitComplete,
                      Step<&MainScene::OnPreferencesInitComplete>(this));
    SetLoadingUI(ProgressState::PreferencesInit);
    PreferencesMgr::Instance()->InitPreferences();
}

void MainScene::OnPreferencesInitComplete(const Payload& /*param*/) {
    CtrlDispatcher::Instance()->RemoveListener(CtrlMsg::Preferences_InitComplete,
                                               Step<&MainScene::OnPreferencesInitComplete>(this));
    AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitComplete,
                                           Step<&MainScene::OnConfigInitComplete>(this));
    SetLoadingUI(ProgressState::ConfigInit);
    QuorelCore::ConfigMgr* config = QuorelCore::ConfigMgr::Instance();
    if (AppConst::IsConfigAdvanceInit && config->IsParsedClientConfig()) {
        OnConfigInitComplete({});
        return;
    }
    config->ParseAllClientConfig();
}

void MainScene::OnConfigInitComplete(const Payload& /*param*/) {
    AppDispatcher* app = AppDispatcher::Instance();
    app->RemoveListener(AppMsg::System_ConfigInitComplete,
                        Step<&MainScene::OnConfigInitComplete>(this));
    app->AddListener(AppMsg::UI_LoadingUIProgressComplete,
                     Step<&MainScene::OnLoadingComplete>(this));
    SetLoadingUI(ProgressState::PreloadStart);
    QuorelCore::LoadPipelineMgr::Instance()->PreLoad(
        PreLoadId(), GetLoader(), preLoadAssetDict, nullptr,
        QuorelCore::Action::Of<&MainScene::OnPreLoadComplete>(this, m_life));
}

void MainScene::OnPreLoadComplete() {
    SetLoadingUI(ProgressState::ShowScene);
    App::SetLoadingUIProgressComplete(AppConst::IsLoadingDelay);
}

void MainScene::OnLoadingComplete(const Payload& /*param*/) {
    AppDispatcher::Instance()->RemoveListener(AppMsg::UI_LoadingUIProgressComplete,
                                              Step<&MainScene::OnLoadingComplete>(this));
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_StartReady);
    After<&MainScene::GameStart>(AppConst::GameStartReadyDelayTime);
}

void MainScene::GameStart() {
    OperationStatistic();
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->InitDefaultButtonClickSound(QuorelCore::AudioMgr::DefaultButtonSound);
        audio->PlayBGM("bgm_MainScene", true);
    }
    App::AppFacadeGameStart();
    QuorelCore::ModuleMgr::Instance()->AllModuleStartGame();
    ShowScene();
    App::HideLoadingUI(false);
}

void MainScene::OperationStatistic() {
    if (InfoCtrl* info = InfoCtrl::Instance()) {
        info->SendFirebaseTokenToServer();
    }
    Statistics().StatisticSdkChannel();
    const bool newInstall = IsNewInstall();
    Statistics().EndStatisticTimeEvent("loading_time", LoadingTimeMaxMillSecond, true);
    if (newInstall) {
        Statistics().EndStatisticTimeEvent("new_user_loading_time", LoadingTimeMaxMillSecond, true);
    }
    Statistics().SendStatisticEvent("init_main_page");
    if (newInstall) {
        Statistics().SendStatisticEvent("new_user_init_main_page");
    }
}

void MainScene::ShowScene() {
    LogUtil::Log("[MainScene]ShowScene");
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    ctrl->Dispatch(CtrlMsg::Game_StartBefore);
    QuorelCore::AppGlobal::IsGameStart = true;
    ctrl->Dispatch(CtrlMsg::Game_Start);
    ctrl->Dispatch(CtrlMsg::Game_StartLater);
}

void MainScene::OnLeave() {
    QuorelCore::LoadPipelineMgr::Instance()->UnloadPreLoad(PreLoadId());
}

void MainScene::Dispose() {
    if (Loader != nullptr) {
        Loader->Dispose();
        Loader.reset();
    }
    // The scene goes with the scene manager: a step still waiting must not outlive it.
    RemoveChainListeners();
    m_life.reset();
}

void MainScene::RemoveChainListeners() {
    AppDispatcher* app = AppDispatcher::Instance();
    app->RemoveListener(AppMsg::System_AssetsInitComplete,
                        Step<&MainScene::OnAssetsInitComplete>(this));
    app->RemoveListener(AppMsg::System_PermanentAssetsInitComplete,
                        Step<&MainScene::OnPermanentAssetsInitComplete>(this));
    app->RemoveListener(AppMsg::System_ConfigInitComplete,
                        Step<&MainScene::OnConfigInitComplete>(this));
    app->RemoveListener(AppMsg::UI_LoadingUIProgressComplete,
                        Step<&MainScene::OnLoadingComplete>(this));
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    ctrl->RemoveListener(CtrlMsg::Login_Succeed, Step<&MainScene::OnLoginSucceed>(this));
    ctrl->RemoveListener(CtrlMsg::WeakNetwork_LoginSucceed, Step<&MainScene::OnLoginSucceed>(this));
    ctrl->RemoveListener(CtrlMsg::Preferences_InitComplete,
                         Step<&MainScene::OnPreferencesInitComplete>(this));
}

}  // namespace ProjectApp
