/*
 * Fills the function hooks through which lower layers reach controllers and services they do not
 * include themselves. LayerSeams::Fill runs every group once, and each group assigns static hooks
 * or registers page types. The hook lambdas capture nothing and look up their controller when
 * called, so Fill can run before the controllers exist and a controller replaced later is still
 * found. Where a controller may be absent, the hook tests for null and then does nothing or
 * returns a fallback. Some hooks share state: the reward positions written by one are read by
 * others.
 */
#include "core/startup/LayerSeams.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "activities/flight/RewardTrasitionUICtrl.h"
#include "activities/invite/InvitePageTypes.h"
#include "activities/tasks/TaskAchievementGlobal.h"
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/app/QCApplication.h"
#include "core/application/AppHelper.h"
#include "core/application/ProjectApplication.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/launch/EngineLauncher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/MainScene.h"
#include "data/config/ConfigLoadHooks.h"
#include "data/state/PlayerStateHooks.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogViewer.h"
#include "engine/scene/SceneObject.h"
#include "money/cash/GpCardCtrl.h"
#include "money/flight/RewardConst.h"
#include "money/flight/RewardTrasitionInfo.h"
#include "money/flight/RewardTrasitionMask.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/pages/MmPageTypes.h"
#include "money/pages/PpCardButtonPlacement.h"
#include "money/pages/PpCardPageTypes.h"
#include "money/roads/GPCardExchangeModel.h"
#include "money/roads/PPCardCtrl.h"
#include "native/AdvertSeams.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/FBMoneyType.h"
#include "native/FBStatisticUtil.h"
#include "native/PlatformOS.h"
#include "native/common/CommonGlobal.h"
#include "native/common/CommonGlobalSeams.h"
#include "native/services/LogicConst.h"
#include "net/LoginLocalCache.h"
#include "net/LoginSeams.h"
#include "net/NetConst.h"
#include "net/ProtoLogMask.h"
#include "net/UserSessionCtrl.h"
#include "net/WSNetMgr.h"
#include "net/WSNetState.h"
#include "net/WeakNetworkCtrl.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "presentation/media/TweenHelper.h"
#include "presentation/media/VibrationHelper.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "presentation/screens/pages/PageTypes.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/PropLimitCtrl.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/RewardCashGate.h"
#include "shell/LogTool.h"
#include "shell/MainUI.h"
#include "shell/ShellSeams.h"
#include "shell/templates/TemplateDialogSeams.h"
#include "shell/templates/TemplateDialogTypes.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using QuorelCore::WSNetMgr;

void FillFrameworkHooks() {
    // The values are read from AppFacade_Frame at each call and not copied here, so an assignment
    // made there after Fill still counts.
    QuorelCore::EncryptConst::ReadFirstValues = [](std::string& key, std::string& iVector) {
        key = QuorelCore::AppFacade_Frame::AESKey;
        iVector = QuorelCore::AppFacade_Frame::AESIVector;
    };
    QuorelCore::WSNetDispatcher::IsDisplayLog = &WSNetMgr::IsDisplayLog;
    QuorelCore::WSNetDispatcher::LogText = &QuorelCore::ProtoLogMask::Mask;
    // The return type is spelled out because a lambda would otherwise deduce a plain string, and
    // the reference handed to the caller would then refer to a temporary.
    QuorelCore::JsonEncryptUtil::PackageName = []() -> const std::string& {
        return QuorelCore::AppConst::PackageName;
    };
    QuorelCore::AppGlobal::IsConnectionLive = [] {
        // Both tests are needed: the socket manager's flag alone does not show whether the device
        // still has a network.
        return WSNetMgr::Instance()->isConnected && QuorelCore::NetConst::IsNetAvailable();
    };
    QuorelCore::QCApplication::InitNativePlatform = [] { QuorelCore::PlatformOS::Init(); };
    QuorelCore::QCApplication::KillAllTweens = &QuorelCore::TweenHelper::KillAll;
    QuorelCore::VibrationHelper::PlatformVibrateHook = [](int64_t milliseconds, int32_t amplitude) {
        // Without a current channel the request is dropped silently; the cancel hook below behaves
        // the same way.
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->vibrate(milliseconds, amplitude);
        }
    };
    QuorelCore::VibrationHelper::PlatformCancelVibrateHook = [] {
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->virateCancel();
        }
    };
    QuorelCore::Channel::FindLogsViewer = []() -> Engine::LogViewer* {
        QuorelPlugin::EngineLauncher* launcher = QuorelPlugin::EngineLauncher::Instance();
        // Null means that no launcher exists or that its reporter reference yields none; callers
        // must accept both.
        return launcher != nullptr ? launcher->reporter.Get() : nullptr;
    };
}

void FillConfigLoadHooks() {
    using QuorelCore::ConfigLoadHooks;
    ConfigLoadHooks::LoadTextAsset = [](std::string_view path,
                                        const ConfigLoadHooks::TextAssetCallback& callback,
                                        bool sync) {
        QuorelCore::ResMgr::Instance()->Loader().LoadTextAsset(
            path,
            [&callback](std::shared_ptr<const Engine::TextAsset> asset) { callback(asset.get()); },
            sync);
    };
    ConfigLoadHooks::IsAppWssUrl = [] { return WSNetMgr::Instance()->IsAppWssUrl(); };
    // A parse failure is reported as a state of the socket manager, so whatever watches that state
    // learns of it without depending on the config loader.
    ConfigLoadHooks::ReportConfigParseError = [] {
        WSNetMgr::Instance()->SetState(QuorelCore::WSNetState::ConfigParseError);
    };
}

void FillPlayerStateHooks() {
    QuorelCore::RequestSender::SendWritten =
        [](std::string_view type, const QuorelCore::RequestSender::WriteJson& writeJson) {
            return WSNetMgr::Instance()->SendWritten(type, writeJson);
        };
    PlayerStateHooks::IsOffline = [] {
        WeakNetworkCtrl* weakNetwork = WeakNetworkCtrl::Instance();
        // Before the weak-network controller exists, the login state stands in for it: not logged
        // in counts as offline.
        return weakNetwork != nullptr ? weakNetwork->IsOffline()
                                      : !QuorelCore::AppGlobal::IsLoginSucceed();
    };
    PlayerStateHooks::ReportCreditsSpent = [](std::string_view contentId, double value) {
        // The currency is fixed to Credit here, so callers pass only what was bought and the
        // amount spent.
        FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Credit, contentId, value);
    };
    PlayerStateHooks::HasGameDataCache = &LoginLocalCache::IsExistLocalGameDataCache;
    PlayerStateHooks::ReadGameDataCache = &LoginLocalCache::ReadLocalGameDataCache;
    PlayerStateHooks::SaveGameDataCache = &LoginLocalCache::SaveLocalGameDataCache;
}

// The board and the world reach the cash engine: its reward-card test, its free-reward flag and
// its payment of a fixed cash reward.
void FillPuzzleHooks() {
    BoardRewardGate::GiftSwitch = [] { return CommonGlobal::Instance()->GiftSwitch(); };
    BoardRewardGate::IsGetRewardCard = [] {
        // The instance is tested first although the second call is static, so without a cash
        // engine the answer is false whatever that call would say.
        return GpCardCtrl::Instance() != nullptr && GpCardCtrl::IsGetRewardCard();
    };
    WorldMoneyGate::ClearFreeReward = [] {
        // With no engine the flag change is lost and not remembered for an engine created later.
        if (GpCardCtrl* engine = GpCardCtrl::Instance()) {
            engine->IsCanGetFreeReward = false;
        }
    };
    WorldMoneyGate::SetFreeReward = [] {
        if (GpCardCtrl* engine = GpCardCtrl::Instance()) {
            engine->IsCanGetFreeReward = true;
        }
    };
    WorldMoneyGate::FetchCashReward = [](float amount) {
        if (GpCardCtrl* engine = GpCardCtrl::Instance()) {
            // The last argument is the only difference between this hook and FetchCash below:
            // false here, true there. Without an engine the call returns normally after a warning,
            // so the caller cannot tell from it that nothing was paid.
            engine->SpecifiedFetchReward(amount, {}, false);
        } else {
            LogUtil::LogWarning("[GpCardCtrl] no cash engine: the cash reward is not paid");
        }
    };
    // A gold block's cash is fly-only: it counts none of the day's cash rewards.
    WorldMoneyGate::FetchCash = [](float amount) {
        if (GpCardCtrl* engine = GpCardCtrl::Instance()) {
            engine->SpecifiedFetchReward(amount, {}, true);
        } else {
            LogUtil::LogWarning("[GpCardCtrl] no cash engine: the gold block's cash is not paid");
        }
    };
    WorldMoneyGate::ShowCongratulation = [](std::shared_ptr<CommonCongratulateData> data,
                                            std::function<void(bool)> onFinish) {
        // The caller's data is moved into the builder and its handler into the card part. The
        // handler receives the bool unchanged, unlike in ShowCashReward below.
        MMGlobal::BuildCongratulation(std::move(data))
            .WithGpCard(false, true, std::move(onFinish), true)
            .Show();
    };
    // The cleared cash block's window is cash only: with no cash to draw there is no window.
    WorldMoneyGate::ShowCashReward = [](std::function<void()> onEnd) {
        // Returns the result of Show, so the caller learns whether a window came up and can go on
        // by itself if not. The bool given to the handler is discarded. onEnd must not be empty,
        // since calling an empty std::function throws.
        return MMGlobal::BuildCongratulation(std::string())
            .WithGpCard(
                true, false, [onEnd = std::move(onEnd)](bool) { onEnd(); }, false)
            .Show();
    };
    WorldMoneyGate::RupiahText = &MMCtrl::GetString;
    WorldMoneyGate::SignCheck = &MMGlobal::SignCheck;
    PropLimitCtrl::IsGameStart = [] { return QuorelCore::AppGlobal::IsGameStart; };
    WorldMoneyGate::CounterPos = [](bool cash) {
        // Reads the positions at call time. They are the ones storeRewardAnchors saves from the
        // title bar, so a call made before that gets the initial values.
        return cash ? RewardConst::GpCardPos : RewardConst::CreditsPos;
    };
}

// A flight through the flight overlay, behind a mask that is invisible but takes every touch.
// With no overlay controller started nothing would ever play it, so it lands at once.
void FlyThroughOverlay(RewardTrasitionInfo info) {
    // The mask settings are static and shared by all flights, so they are set again before each
    // one, ahead of the dispatch that opens the overlay.
    RewardTrasitionMask::needMask = true;
    RewardTrasitionMask::maskColor = Engine::Color{1, 1, 1, 0};
    if (RewardTrasitionUICtrl::Listening() == nullptr) {
        // The landing callback still runs without an overlay, because the caller may be waiting
        // for it to continue. An empty callback is allowed.
        if (info.callback) {
            info.callback();
        }
        return;
    }
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                                       QuorelCore::Payload(std::move(info)));
}

void FillRewardFlightSeams() {
    WorldMoneyGate::ShowCoinFlight = [](int32_t amount, std::function<void()> landed) {
        RewardTrasitionInfo info;
        info.RewardType = RewardType::Credits;
        const PreferencesMgr* prefs = PreferencesMgr::Instance();
        // The credit is read at call time and taken as the value before the reward. With 120
        // credits and an amount of 30 the flight goes from 120 to 150; had the caller added the 30
        // first, it would go from 150 to 180. Without preferences it starts at 0.
        info.lastValue = prefs != nullptr ? prefs->credit : 0;
        info.newValue = info.lastValue + amount;
        info.setStart = true;
        // This position is saved by the storeCongratulationChestPos hook, so the flight starts
        // from wherever the last stored chest stood.
        const Engine::Vector2 chest = RewardConst::CongratulationChestPos;
        info.start = {chest.x, chest.y, 0};
        info.callback = std::move(landed);
        FlyThroughOverlay(std::move(info));
    };
    WorldMoneyGate::ShowRewardFlight = [](bool cash, float amount, Engine::Vector2 start,
                                          std::function<void()> landed) {
        RewardTrasitionInfo info;
        if (cash) {
            // The cash counter counts in rupiah, as the facade's cash flights do.
            const auto balance = static_cast<float>(GpCardCtrl::CurReward());
            info.RewardType = RewardType::GpCard;
            // Balance and amount are each converted with GetValue and then added, so both ends of
            // the flight are in the counter's unit. Adding the raw amount to the converted balance
            // would mix two units.
            info.lastValue = MMCtrl::GetValue(balance);
            info.newValue = info.lastValue + MMCtrl::GetValue(amount);
        } else {
            const PreferencesMgr* prefs = PreferencesMgr::Instance();
            info.RewardType = RewardType::Credits;
            info.lastValue = prefs != nullptr ? prefs->credit : 0;
            // Credits need no conversion: 50 credits and an amount of 5 give a flight from 50 to
            // 55.
            info.newValue = info.lastValue + amount;
        }
        info.setStart = true;
        info.start = {start.x, start.y, 0};
        info.callback = std::move(landed);
        FlyThroughOverlay(std::move(info));
    };
}

void FillRewardCashHooks() {
    RewardCashGate::CashEngineBalance = []() -> std::optional<double> {
        // An absent engine gives nullopt and not 0, so the caller can tell it from an empty
        // balance.
        if (GpCardCtrl::Instance() == nullptr) {
            return std::nullopt;
        }
        return GpCardCtrl::CurReward();
    };
    RewardCashGate::IsGameScence = [] { return MMGlobal::IsGameScence; };
}

void FillSharedWindowSeams() {
    SharedWindowSeams::showRewardedVideo = [](const SharedWindowSeams::VideoAnswer& answer,
                                              const std::optional<std::string>& tag) {
        ChannelMgr::Instance()->ShowMMVideoAd(answer, tag);
    };
    SharedWindowSeams::storeCongratulationChestPos = [](Engine::Vector2 rootPos) {
        // The credit flight reads this value later, so the window has to store its position before
        // that flight is requested.
        RewardConst::CongratulationChestPos = rootPos;
    };
}

// The money module's pages reach its controllers.
void FillMmPageSeams() {
    using QuorelCore::MmPageSeams;
    QuorelCore::PageTypes::Register();
    MmPageSeams::setStageEventSystem = [](bool isOpen) {
        PPCardCtrl* cards = PPCardCtrl::Instance();
        // The result says whether a controller was there to take the setting, not whether the
        // event system is now open: passing false still returns true when the controller exists.
        if (cards == nullptr) {
            return false;
        }
        cards->SetStageEventSystem(isOpen);
        return true;
    };
    MmPageSeams::requestCashReward = [](int32_t amount) {
        if (GpCardCtrl* engine = GpCardCtrl::Instance(); engine != nullptr) {
            // The conversion to float is exact for whole amounts up to 16,777,216; larger ones may
            // be rounded.
            engine->SpecifiedFetchReward(static_cast<float>(amount), "", false);
        }
    };
    MmPageSeams::initMmRootUI = [](Engine::SceneObject& canvas) {
        if (MmUIToolCtrl* tool = MmUIToolCtrl::Instance(); tool != nullptr) {
            tool->InitMmRootUI(canvas);
        }
    };
    MmPageSeams::cachedCredit = []() -> std::optional<int64_t> {
        const MmGlobalCtrl* global = MmGlobalCtrl::instance();
        // Either the controller or its basic data may be missing, and both cases end in nullopt. A
        // cached credit of 0 is returned as a real value.
        const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
        if (basic == nullptr) {
            return std::nullopt;
        }
        return basic->credit;
    };
    MmPageSeams::inviteCode = []() {
        const MmGlobalCtrl* global = MmGlobalCtrl::instance();
        return global != nullptr ? global->inviteCode() : std::string();
    };
    MmPageSeams::channelVersion = []() -> std::optional<MmPageSeams::ChannelVersion> {
        QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
        if (channel == nullptr) {
            return std::nullopt;
        }
        // All three values come from the same channel object, so they belong together even if the
        // current channel changes later.
        return MmPageSeams::ChannelVersion{channel->ver(), channel->ver_code(), channel->debug()};
    };
    MmPageSeams::toggleDebugLog = [] {
        // Flips the flag first and returns the new state: a call made while the log is closed
        // returns true.
        LogTool::isOpen = !LogTool::isOpen;
        return LogTool::isOpen;
    };
}

// The template dialogs open their pages under the money module's root through its page opener.
void FillTemplateDialogSeams() {
    // The registrations run directly during Fill, while the two hooks below are only stored for
    // later. Page types are therefore known before a template can be opened through openTemplate.
    TemplateDialogTypes::Register();
    MmPageTypes::Register();
    InvitePageTypes::Register();
    Mm::Scripts::UI::PpCardPageTypes::Register();
    Mm::Scripts::UI::PpCardButtonPlacement::Install();
    TemplateDialogSeams::mmCanvas = []() -> Engine::SceneObject* {
        MmUIToolCtrl* tool = MmUIToolCtrl::Instance();
        // Null when the tool controller is absent, and also when it has no root to give; the
        // caller has to check before placing a page under it.
        return tool != nullptr ? tool->MmRootUI() : nullptr;
    };
    TemplateDialogSeams::openTemplate = [](std::string_view path) -> Engine::SceneObject* {
        return MmUIToolCtrl::OpenTemplate(path);
    };
}

// The common globals read the card value the money module collects.
void FillCommonGlobalSeams() {
    CommonGlobalSeams::totalGooglePlayCard = [] {
        // A dynamic_cast of a null pointer gives null, so a model that is not registered and one
        // of another type both end in the 0.0f fallback.
        const auto* model = dynamic_cast<const GPCardExchangeModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("GPCardExchangeModel"));
        return model != nullptr ? model->TotalGooglePlayCard() : 0.0f;
    };
}

}  // namespace

// The lobby and the title bar reach the money module and the reward flights' anchors.
void FillShellSeams() {
    // Static functions of the money module are assigned directly. Lambdas are used below where a
    // flag has to be written or an instance looked up.
    ShellSeams::giftSwitch = &MMGlobal::GiftSwitch;
    ShellSeams::isLessTargetTime = &MMGlobal::IsLessTargetTime;
    ShellSeams::signCheck = &MMGlobal::SignCheck;
    // Writes the same static flag that the RewardCashGate hook reads, so a change made by the
    // shell reaches the reward code at once.
    ShellSeams::setIsGameScence = [](bool value) { MMGlobal::IsGameScence = value; };
    ShellSeams::initLobbyUI = [](MainUI& lobby) {
        if (MMCtrl* money = MMCtrl::Instance()) {
            money->InitUI(&lobby);
        }
    };
    ShellSeams::curReward = &GpCardCtrl::CurReward;
    ShellSeams::rupiahText = &MMCtrl::GetString;
    ShellSeams::mainSceneLoader = [] { return MainScene::CurrentLoader(); };
    ShellSeams::storeRewardAnchors = [](const TitleBarAnchors& anchors) {
        // Later flights use whatever was stored last, so storing the anchors again redirects them.
        // For each counter one title-bar object fills two roles, the highest object and the scaled
        // one.
        RewardConst::CreditsPos = anchors.creditsPos;
        RewardConst::PhonePos = anchors.phonePos;
        RewardConst::GpCardPos = anchors.gpCardPos;
        RewardConst::CreditsText = anchors.creditsText;
        RewardConst::PhoneText = anchors.phoneText;
        RewardConst::GpCardText = anchors.gpCardText;
        RewardConst::CreditsHighestObj = anchors.credits;
        RewardConst::CreditsScaleObj = anchors.credits;
        RewardConst::PhoneHighestObj = anchors.phone;
        RewardConst::PhoneScaleObj = anchors.phone;
        RewardConst::GpCardHighestObj = anchors.gpCard;
        RewardConst::GpCardScaleObj = anchors.gpCard;
    };
}

// The login's update prompts and the new-install flag belong to the application object.
void FillLoginSeams() {
    LoginSeams::isNewInstall = [] {
        const ProjectApplication* application = ProjectApplication::Current();
        // With no application object the answer is false, so the login treats the install as an
        // existing one.
        return application != nullptr && application->IsNewInstall;
    };
    LoginSeams::showMustUpdateUI = [](const Protocol::Update& update) {
        // The forced prompt takes no cancel handler, whereas the optional one below passes the
        // caller's handler on.
        QuorelCore::AppHelper::ShowMustUpdateUI(update);
    };
    LoginSeams::showNeedUpdateUI = [](const Protocol::Update& update,
                                      std::function<void()> cancelFunc) {
        QuorelCore::AppHelper::ShowNeedUpdateUI(update, std::move(cancelFunc));
    };
}

// The advert facade counts each rewarded video in the money module and the puzzle's prop limits,
// asks the purchases whether the player is a VIP before an interstitial and records the install
// channel; the callback handlers count tasks.
void FillAdvertSeams() {
    // These three take plain function addresses and need no null test here; the prop and session
    // hooks below test their controller and skip the call when it is absent.
    AdvertSeams::isVIP = &LogicConst::IsVIP;
    AdvertSeams::addNewVarietyVideo = &MMCtrl::AddNewVarietyVideo;
    AdvertSeams::addVideoCount = &MMCtrl::AddVideoCount;
    AdvertSeams::addPropUseCount = [] {
        if (PropLimitCtrl* limits = PropLimitCtrl::instance()) {
            limits->addPropUseCount();
        }
    };
    AdvertSeams::saveTaskOffset = [](std::string_view taskKey, int32_t amount) {
        TaskAchievementGlobal::Instance()->SaveTaskOffset(taskKey, amount);
    };
    AdvertSeams::statisticState = [](std::string_view key, std::string_view value) {
        if (UserSessionCtrl* session = UserSessionCtrl::Instance()) {
            // A state reported before a session controller exists is dropped and not queued.
            session->StatisticState(key, value);
        }
    };
}

// Must run before any code calls one of these hooks. No hook is assigned by two groups, so the
// assignments themselves do not depend on the order of the calls. A second run would assign the
// same hooks again but would also repeat the page registrations.
void LayerSeams::Fill() {
    FillAdvertSeams();
    FillLoginSeams();
    FillShellSeams();
    FillFrameworkHooks();
    FillConfigLoadHooks();
    FillPlayerStateHooks();
    FillPuzzleHooks();
    FillRewardCashHooks();
    FillRewardFlightSeams();
    FillSharedWindowSeams();
    FillMmPageSeams();
    FillTemplateDialogSeams();
    FillCommonGlobalSeams();
}

}  // namespace ProjectApp
