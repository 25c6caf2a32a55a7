#include "core/startup/LayerSeams.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/app/QCApplication.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/launch/EngineLauncher.h"
#include "data/config/ConfigLoadHooks.h"
#include "data/state/PlayerStateHooks.h"
#include "engine/app/LogViewer.h"
#include "native/Channel.h"
#include "native/FBMoneyType.h"
#include "native/FBStatisticUtil.h"
#include "native/PlatformOS.h"
#include "net/LoginLocalCache.h"
#include "net/NetConst.h"
#include "net/ProtoLogMask.h"
#include "net/WSNetMgr.h"
#include "net/WSNetState.h"
#include "net/WeakNetworkCtrl.h"
#include "net/protocol/RequestSender.h"
#include "presentation/media/TweenHelper.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"

namespace ProjectApp {

namespace {

using QuorelCore::WSNetMgr;

void FillFrameworkHooks() {
    QuorelCore::EncryptConst::ReadFirstValues = [](std::string& key, std::string& iVector) {
        key = QuorelCore::AppFacade_Frame::AESKey;
        iVector = QuorelCore::AppFacade_Frame::AESIVector;
    };
    QuorelCore::WSNetDispatcher::IsDisplayLog = &WSNetMgr::IsDisplayLog;
    QuorelCore::WSNetDispatcher::LogText = &QuorelCore::ProtoLogMask::Mask;
    QuorelCore::JsonEncryptUtil::PackageName = []() -> const std::string& {
        return QuorelCore::AppConst::PackageName;
    };
    QuorelCore::AppGlobal::IsConnectionLive = [] {
        return WSNetMgr::Instance()->isConnected && QuorelCore::NetConst::IsNetAvailable();
    };
    QuorelCore::QCApplication::InitNativePlatform = [] { QuorelCore::PlatformOS::Init(); };
    QuorelCore::QCApplication::KillAllTweens = &QuorelCore::TweenHelper::KillAll;
    QuorelCore::Channel::FindLogsViewer = []() -> Engine::LogViewer* {
        QuorelPlugin::EngineLauncher* launcher = QuorelPlugin::EngineLauncher::Instance();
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
        return weakNetwork != nullptr ? weakNetwork->IsOffline()
                                      : !QuorelCore::AppGlobal::IsLoginSucceed();
    };
    PlayerStateHooks::ReportCreditsSpent = [](std::string_view contentId, double value) {
        FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Credit, contentId, value);
    };
    PlayerStateHooks::HasGameDataCache = &LoginLocalCache::IsExistLocalGameDataCache;
    PlayerStateHooks::ReadGameDataCache = &LoginLocalCache::ReadLocalGameDataCache;
    PlayerStateHooks::SaveGameDataCache = &LoginLocalCache::SaveLocalGameDataCache;
}

}  // namespace

void LayerSeams::Fill() {
    FillFrameworkHooks();
    FillConfigLoadHooks();
    FillPlayerStateHooks();
}

}  // namespace ProjectApp
