/*
 * Drives the game's start-up as a chain of waits. Each step subscribes to the message that ends
 * it, sets the bar, then starts its work; the message's handler begins the next step. The order is
 * assets, permanent assets, login, preferences, configuration, preload, and a table gives each
 * step's bus, messages, handler and bar value. Two delayed calls run beside the chain: one hides
 * the splash page, the other tries an offline login on a weak network. After the last step a short
 * delay leads to GameStart, which starts the modules and announces the game.
 */
#include "core/startup/MainScene.h"

#include <array>
#include <cstddef>
#include <initializer_list>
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
#include "presentation/media/AudioMgr.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "presentation/resources/ResMgr.h"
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

// Wraps a handler method in a plain function, so the constexpr table can name it before any scene
// exists. WaitFor passes the scene in when it subscribes.
template <auto Method>
ChainListener Step(MainScene* scene) {
    return ChainListener::Of<Method>(scene);
}

// The rows of the chain table, in chain order.
enum ChainWait : std::size_t {
    WaitAssetsInit,
    WaitPermanentAssetsInit,
    WaitLogin,
    WaitPreferencesInit,
    WaitConfigInit,
    WaitLoadingComplete,
};

// Which dispatcher carries the messages of a row; WaitFor subscribes there.
enum class ChainBus { App, Ctrl };

// A step of the chain that waits: the messages it waits for (either one moves it on), the handler
// they run, and the loading-bar value from the moment it starts waiting.
struct ChainStep {
    ChainWait row;
    ChainBus bus;
    std::array<uint32_t, 2> messages;
    std::size_t messageCount;
    ChainListener (*handler)(MainScene*);
    ProgressState bar;
};

// A row holds at most two messages. The bounds-checked at() turns a third one into a compile
// error, because the table is evaluated at compile time.
constexpr ChainStep Row(ChainWait row, ChainBus bus, std::initializer_list<uint32_t> messages,
                        ChainListener (*handler)(MainScene*), ProgressState bar) {
    ChainStep step{row, bus, {}, 0, handler, bar};
    for (uint32_t message : messages) {
        step.messages.at(step.messageCount++) = message;
    }
    return step;
}

constexpr ChainStep Chain[] = {
    Row(WaitAssetsInit, ChainBus::App, {AppMsg::System_AssetsInitComplete},
        &Step<&MainScene::OnAssetsInitComplete>, ProgressState::AssetsInit),
    Row(WaitPermanentAssetsInit, ChainBus::App, {AppMsg::System_PermanentAssetsInitComplete},
        &Step<&MainScene::OnPermanentAssetsInitComplete>, ProgressState::PermanentAssetsInit),
    Row(WaitLogin, ChainBus::Ctrl, {CtrlMsg::Login_Succeed, CtrlMsg::WeakNetwork_LoginSucceed},
        &Step<&MainScene::OnLoginSucceed>, ProgressState::ConnectLogin),
    Row(WaitPreferencesInit, ChainBus::Ctrl, {CtrlMsg::Preferences_InitComplete},
        &Step<&MainScene::OnPreferencesInitComplete>, ProgressState::PreferencesInit),
    Row(WaitConfigInit, ChainBus::App, {AppMsg::System_ConfigInitComplete},
        &Step<&MainScene::OnConfigInitComplete>, ProgressState::ConfigInit),
    Row(WaitLoadingComplete, ChainBus::App, {AppMsg::UI_LoadingUIProgressComplete},
        &Step<&MainScene::OnLoadingComplete>, ProgressState::PreloadStart),
};

// WaitFor indexes the table with the enum value, so position and value must agree: swapping the
// login row (2) with the preferences row (3) stops the build. A row without messages is refused
// too, as nothing could end its wait.
constexpr bool RowsInChainOrder() {
    for (std::size_t i = 0; i < std::size(Chain); ++i) {
        if (Chain[i].row != i || Chain[i].messageCount == 0) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInChainOrder(), "each row of the chain table sits at its own index");

void SetLoadingUI(ProgressState state) {
    App::SetLoadingUI(state, AppConst::IsLoadingDelay);
}

// Counts as an existing install when there is no application object.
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

// Runs a method of this scene after a delay. The action carries m_life, which Dispose resets.
// Without a timer the call is dropped.
template <void (MainScene::*Method)()>
void MainScene::After(float seconds) {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
        timer->AddTimer(seconds, QuorelCore::Action::Of<Method>(this, m_life));
    }
}

void MainScene::OnEnter() {
    // Stays false through the whole chain; ShowScene turns it true.
    QuorelCore::AppGlobal::IsGameStart = false;
    SetLoadingUI(ProgressState::VersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    Statistics().SendStatisticEvent("init_loading_page");
    // Timing starts before the start-up process, so loading_time spans the whole chain up to its
    // end in OperationStatistic.
    Statistics().StartStatisticTimeEvent("login_succeed");
    Statistics().StartStatisticTimeEvent("loading_time");
    if (IsNewInstall()) {
        Statistics().StartStatisticTimeEvent("new_user_login_succeed");
        Statistics().StartStatisticTimeEvent("new_user_loading_time");
    }
    StartUpAppProcess();
    // Counted from here, whichever step the chain has reached by then.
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
        // Language "en" is reported as "debug_en" on a debug channel and as "en" otherwise.
        const std::string channelName = channel->debug() ? "debug_" + lang : lang;
        QuorelPlugin::CrashReportSDK::SetInfo(channelName, channel->ver(), channel->aid());
    }
    QuorelPlugin::CrashReportSDK::Init(App::GetCrashReportAppIDForAndroid(),
                                       App::GetCrashReportAppIDForiOS());
    // Develop mode skips the version update and enters the chain directly; otherwise the updater
    // calls InitAssets when it is done.
    if (AppConst::IsDevelopMode) {
        InitAssets();
        return;
    }
    if (QuorelCore::VersionUpdateMgr* updater = QuorelCore::VersionUpdateMgr::Instance()) {
        updater->StartUpProcess(QuorelCore::Action::Of<&MainScene::InitAssets>(this, m_life));
    }
}

// Makes one row the current wait. The previous row's listeners go first, so a late or repeated
// message from an earlier step can't run its handler again: once Login_Succeed has moved the chain
// on, WeakNetwork_LoginSucceed finds no listener here.
void MainScene::WaitFor(std::size_t step) {
    StopWaiting();
    const ChainStep& row = Chain[step];
    for (std::size_t i = 0; i < row.messageCount; ++i) {
        if (row.bus == ChainBus::App) {
            m_waiting.Add(AppDispatcher::Instance(), row.messages[i], row.handler(this));
        } else {
            m_waiting.Add(CtrlDispatcher::Instance(), row.messages[i], row.handler(this));
        }
    }
    SetLoadingUI(row.bar);
}

void MainScene::StopWaiting() {
    m_waiting.RemoveAll();
}

void MainScene::InitAssets() {
    LogUtil::Log("[MainScene]Init Assets");
    // Subscribes before the work starts, as the later steps do; a completion sent from inside the
    // call would otherwise be missed and the chain would stand still.
    WaitFor(WaitAssetsInit);
    QuorelCore::ResMgr::Instance()->InitAssets();
}

void MainScene::OnAssetsInitComplete(const Payload& /*param*/) {
    WaitFor(WaitPermanentAssetsInit);
    QuorelCore::ResMgr::Instance()->InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete(const Payload& /*param*/) {
    WaitFor(WaitLogin);
    if (LoginCtrl* login = LoginCtrl::Instance()) {
        login->InitLogin();
        login->ConnectLogin();
    }
    // The normal login attempt goes on meanwhile; the delayed check only steps in if it hasn't
    // succeeded by then.
    if (App::GetIsWeakNetwork()) {
        AttemptWeakNetworkMode();
    }
}

void MainScene::AttemptWeakNetworkMode() {
    After<&MainScene::CheckWeakNetworkLogin>(WeakNetworkWaitSeconds);
}

// Ends in one of three ways: nothing, if login has succeeded or the update screen is showing; an
// offline login request, if one is possible; otherwise the reconnect screen. The login row stays
// subscribed in each case, so a login that succeeds later still moves the chain on.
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
    WaitFor(WaitPreferencesInit);
    PreferencesMgr::Instance()->InitPreferences();
}

void MainScene::OnPreferencesInitComplete(const Payload& /*param*/) {
    WaitFor(WaitConfigInit);
    QuorelCore::ConfigMgr* config = QuorelCore::ConfigMgr::Instance();
    // Configuration parsed ahead of time needs no second parse, so the handler is called directly.
    // Its own WaitFor then drops the configuration listener added just above.
    if (AppConst::IsConfigAdvanceInit && config->IsParsedClientConfig()) {
        OnConfigInitComplete({});
        return;
    }
    config->ParseAllClientConfig();
}

void MainScene::OnConfigInitComplete(const Payload& /*param*/) {
    WaitFor(WaitLoadingComplete);
    // No progress callback is passed, so the bar keeps its PreloadStart value until
    // OnPreLoadComplete.
    QuorelCore::LoadPipelineMgr::Instance()->PreLoad(
        PreLoadId(), GetLoader(), preLoadAssetDict, nullptr,
        QuorelCore::Action::Of<&MainScene::OnPreLoadComplete>(this, m_life));
}

void MainScene::OnPreLoadComplete() {
    SetLoadingUI(ProgressState::ShowScene);
    // The chain is still waiting on the bar's completion message, which leads to
    // OnLoadingComplete.
    App::SetLoadingUIProgressComplete(AppConst::IsLoadingDelay);
}

void MainScene::OnLoadingComplete(const Payload& /*param*/) {
    // The last row has no successor to replace it, so it is removed here; a second completion
    // message would otherwise schedule GameStart twice.
    StopWaiting();
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_StartReady);
    After<&MainScene::GameStart>(AppConst::GameStartReadyDelayTime);
}

// The loading screen is hidden last, after the modules have started and the start messages have
// gone out, so it isn't taken down over a half-started game.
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
    // Ended only for new installs, matching the condition under which OnSwitchSceneComplete
    // started it.
    if (newInstall) {
        Statistics().EndStatisticTimeEvent("new_user_loading_time", LoadingTimeMaxMillSecond, true);
    }
    Statistics().SendStatisticEvent("init_main_page");
    if (newInstall) {
        Statistics().SendStatisticEvent("new_user_init_main_page");
    }
}

// The flag turns true between the first two dispatches: Game_StartBefore goes out with the game
// not yet started, Game_Start and Game_StartLater with it started.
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
    StopWaiting();
    // The delayed calls, the updater's callback and the preload's completion all carry m_life; the
    // chain's listeners don't, which is why they are removed separately.
    m_life.reset();
}

}  // namespace ProjectApp
