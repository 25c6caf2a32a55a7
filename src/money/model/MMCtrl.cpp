#include "money/model/MMCtrl.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "core/app/AppObjConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MMGlobal.h"
#include "native/AdsConst.h"
#include "native/ChannelMgr.h"
#include "puzzle/board/GamePlayWorld.h"
#include "shell/MainUI.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"
#include "util/text/UnitConvertUtil.h"

namespace ProjectApp {

void MMCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MMCtrl::AddListener() {
    listeners.Add<&MMCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&MMCtrl::OnEnterCoreGame>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&MMCtrl::OnExitCoreGame>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
    // The money facade takes the preferences once they are ready.
    listeners.Add(
        ctrlDispatcher, CtrlMsg::Preferences_InitComplete,
        QuorelCore::CtrlDispatcher::ListenerType::FromFunction([](const QuorelCore::Payload&) {
            MMGlobal::Instance()->Init(PreferencesMgr::Instance());
        }));
}

void MMCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const int64_t quitTime = prefs->lastQuitTimeStamp();
    if (quitTime > 0) {
        using std::chrono::days;
        using std::chrono::floor;
        const QuorelCore::DateTime quit = QuorelCore::DateTimeMgr::GetDateTime(quitTime);
        const QuorelCore::DateTime now =
            QuorelCore::DateTimeMgr::Instance()->GetServerCurrDateTime();
        if (floor<days>(quit) != floor<days>(now)) {
            ctrlDispatcher->Dispatch(CtrlMsg::MM_NewDayStart, QuorelCore::Payload());
        }
    }
    ChannelMgr* channel = ChannelMgr::Instance();
    channel->PreloadVideoAd(AdsConst::IndexReward_VideoAdId);
    channel->PreloadMMGameBackInterstitialAd();
}

void MMCtrl::AddNewVarietyVideo() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->GetPreferences() == nullptr || !prefs->isGetPaypal()) {
        return;
    }
    prefs->Set(PreferencesField::videoVariety, prefs->videoVariety() + 1);
    prefs->ImmediateSendSave();
}

void MMCtrl::AddVideoCount() {
    constexpr int32_t Processing = 0;
    constexpr int32_t Pending = 1;
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->GetPreferences() == nullptr) {
        return;
    }
    const auto& orders = prefs->Get(PreferencesField::paypalRedeemDataList);
    for (Data::PaypalRedeemData& order : *orders) {
        if (order.finishTask == Processing) {
            ++order.processing_videoCount;
        } else if (order.finishTask == Pending) {
            ++order.pending_videoCount;
        }
    }
    prefs->Save(PreferencesField::paypalRedeemDataList);
}

void MMCtrl::OnEnterCoreGame(const QuorelCore::Payload& /*payload*/) {
    using QuorelCore::AppObjConst;
    if (Engine::SceneObject* gamePlay = AppObjConst::GamePlayGo.Get()) {
        gamePlay->SetActive(true);
    } else {
        Engine::SceneObject* created = Engine::SceneObject::Create(AppObjConst::GamePlayGoName);
        AppObjConst::GamePlayGo = created;
        created->AddComponent<GamePlayWorld>();
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, std::any(int32_t{2}));
}

void MMCtrl::OnExitCoreGame(const QuorelCore::Payload& /*payload*/) {
    if (Engine::SceneObject* gamePlay = QuorelCore::AppObjConst::GamePlayGo.Get()) {
        gamePlay->SetActive(false);
    }
}

void MMCtrl::InitUI(MainUI* lobby) {
    if (lobby != nullptr) {
        m_lobby = lobby->shared_from_this();
    }
    CountdownStep();
}

void MMCtrl::CountdownStep() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr) {
        return;
    }
    const int64_t length = static_cast<int64_t>(Data::MMPaypalConstVOStatic::ActiveTime) *
                           Data::MMGpcardTables::SecondsPerDay;
    const int64_t left = std::max<int64_t>(0, length - prefs->newTime());
    if (auto* lobby = dynamic_cast<MainUI*>(m_lobby.lock().get())) {
        lobby->UpdateTimer(QuorelCore::TextFormat::Format(
            "{0:00}:{1:00}:{2:00}", {left / 3600, left % 3600 / 60, left % 60}));
    }
    if (prefs->isOpenThisModel() == 1 && MMGlobal::IsLessTargetTime()) {
        prefs->Set(PreferencesField::newTime, prefs->newTime() + 1);
    }
}

const Data::CardLocalVO* MMCtrl::GetCardVO() {
    const Data::CardLocalVOModel* table = Data::CardLocalVOModel::Instance();
    const Data::CardLocalVO* row = table != nullptr ? table->GetRateVO() : nullptr;
    if (row == nullptr) {
        LogUtil::LogError("vo is null");
    }
    return row;
}

float MMCtrl::GetValue(float dollars) {
    const Data::CardLocalVO* row = GetCardVO();
    const float rate = row != nullptr ? row->Value : static_cast<float>(DefaultRupiahPerDollar);
    return rate * dollars;
}

std::string MMCtrl::GetString(double dollars) {
    const float rupiah = std::trunc(GetValue(static_cast<float>(dollars)));
    return QuorelCore::UnitConvertUtil::ConverLong(static_cast<int64_t>(rupiah));
}

double MMCtrl::CoinsToDollars(double coins, double useRate) {
    const double dollars = coins / CoinsPerDollar / useRate;
    // A server rate of 0 would give no amount at all rather than an infinite one.
    if (!std::isfinite(dollars)) {
        return 0.0;
    }
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(dollars * 100.0) / 100.0;
}

}  // namespace ProjectApp
