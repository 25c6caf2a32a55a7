/*
 * Runs the cash-out side of the game: a timed payout that falls due when a counted period ends,
 * and a list of orders that pass through waiting states. Game start brings the stored orders in
 * line with the card table, then starts a one-second tick that advances one of three clocks: the
 * period, the video phase after the payout, or the orders' own clocks. Time spent offline is fed
 * through the same clock methods as a lump of seconds. Both kinds of cash-out share a single
 * waiting slot, filled before the request is sent and emptied by the reply, a failed send or a
 * lost connection. Progress lives in the stored preferences, so nearly every method starts by
 * checking that they are available.
 */
#include "money/model/MMCtrl.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/app/AppObjConst.h"
#include "core/app/Settings.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "data/tables/money/PpCardConstVOStatic.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/SceneObject.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/screens/PaypalByTimerUI.h"
#include "native/AdsConst.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "net/protocol/C2S_redeem_spec_coin.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/screens/UIInfo.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/GamePlayWorld.h"
#include "shell/MainUI.h"
#include "util/log/LogUtil.h"
#include "util/text/UnitConvertUtil.h"

namespace ProjectApp {

namespace {

using Data::OtherRedeemData;
using Data::PaypalRedeemData;

// Gives the manager only when its preferences exist too, so one null check by the caller covers
// both.
PreferencesMgr* Prefs() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr && prefs->GetPreferences() != nullptr ? prefs : nullptr;
}

// Widens to 64 bits before multiplying. At 86400 seconds a day, 24856 days would already exceed
// what an int32_t holds.
int64_t Days(int32_t days) {
    return static_cast<int64_t>(days) * Data::MMGpcardTables::SecondsPerDay;
}

// The result points into the table's own list rather than at a copy. It is null without a table,
// and a loaded table may still be empty, so callers test for both.
const std::vector<Data::PpCardVO>* CardRows() {
    const Data::PpCardVOModel* table = Data::PpCardVOModel::Instance();
    return table != nullptr ? &table->GetVOList() : nullptr;
}

// Must cover the same fields as CopyRow: a field copied there but not compared here would never
// trigger a refresh when only it changes. The reward goes through the same float cast in both, so
// an unchanged row compares equal.
bool SameAsRow(const PaypalRedeemData& order, const Data::PpCardVO& row) {
    return order.id == row.id && order.vedioCount == row.propUseCount &&
           order.reward == static_cast<float>(row.reward) && order.rewardType == row.type &&
           order.processing_vedioCountByVo == row.proccessingCount &&
           order.pending_vedioCountByVo == row.pendingCount;
}

// Touches only what comes from the table. State, clock, watched videos and contact details of the
// order stay as they are.
void CopyRow(PaypalRedeemData& order, const Data::PpCardVO& row) {
    order.id = row.id;
    order.vedioCount = row.propUseCount;
    order.reward = static_cast<float>(row.reward);
    order.rewardType = row.type;
    order.processing_vedioCountByVo = row.proccessingCount;
    order.pending_vedioCountByVo = row.pendingCount;
}

std::string LocalTimeText() {
    return QuorelCore::DateTimeMgr::TimestampToString(QuorelCore::DateTimeMgr::GetCurrTimestamp());
}

void SendStatistic(std::string_view name) {
    if (StatisticCtrl* statistics = StatisticCtrl::Instance()) {
        statistics->Redeem_State(name);
    }
}

void ToastFailure() {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    const std::string_view key = Data::LanguageVOSKey::For_failure;
    MMGlobal::ShowToast(language != nullptr ? language->Get(key) : std::string(key));
}

// True means only that the request was sent; the server's verdict arrives later in
// OnRedeemSpecCoin. The player's own contact travels in the mobile field, while redeem_email comes
// from the settings. The timed payout passes item id 0, an order its row id.
bool SendCashOut(float amount, int32_t itemId, const std::string& mobile) {
    Protocol::C2S_redeem_spec_coin request;
    request.data.amount = amount;
    request.data.redeem_email = Settings::Current().RedeemEmail;
    request.data.mobile = mobile;
    request.data.type = "PP";
    request.data.redeem_type = "PP";
    request.data.country = "US";
    request.data.item_id = itemId;
    return QuorelCore::RequestSender::Send(request);
}

// An order's state changes with its clock back to 0; the order list redraws before the events.
void SetRedeemData(PaypalRedeemData& order, int32_t state) {
    // State and clock are both written before the dispatch, so a listener that reads the order
    // finds the new state with its clock at 0.
    order.finishTask = state;
    order.time = 0;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_UpdatePPK);
}

// The end-of-state check; true when the order changed state.
bool IsContinue(PaypalRedeemData& order, int64_t target) {
    if (order.time < target) {
        return false;
    }
    // Videos are judged only once the clock has reached the target. With 5 videos required, 4
    // watched end the order in failure and 5 move it on to pending; watching the fifth early does
    // not shorten the wait.
    if (order.finishTask == MMCtrl::StateProcessing) {
        if (order.processing_videoCount < order.processing_vedioCountByVo) {
            SetRedeemData(order, MMCtrl::StateFailure);
            SendStatistic("Failure_reach");
        } else {
            SetRedeemData(order, MMCtrl::StatePending);
            SendStatistic("processing_complete");
            SendStatistic("pending_reach");
        }
        return true;
    }
    // Pending has its own video counter and requirement, so videos watched while processing do not
    // count here.
    if (order.finishTask == MMCtrl::StatePending) {
        if (order.pending_videoCount < order.pending_vedioCountByVo) {
            SetRedeemData(order, MMCtrl::StateFailure);
            SendStatistic("Failure_reach");
        } else {
            SetRedeemData(order, MMCtrl::StateSending);
            SendStatistic("pending_complete");
            SendStatistic("sending_reach");
        }
        return true;
    }
    return false;
}

}  // namespace

// --- Life ---

void MMCtrl::OnInit() {
    // The models are looked up once and may stay null without a module manager or under another
    // type, which is why later uses test them.
    s_instance = this;
    if (moduleMgr != nullptr) {
        loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    }
}

void MMCtrl::OnDispose() {
    // The tick holds this controller; it must not outlive it.
    if (m_tick) {
        m_tick->Dispose();
        m_tick.reset();
    }
    m_cashOut.reset();
    // Clears the shared pointer only while it still names this object, so disposing an older
    // controller cannot unregister a newer one.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MMCtrl::AddListener() {
    listeners.Add<&MMCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&MMCtrl::OnEnterCoreGame>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&MMCtrl::OnExitCoreGame>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
    listeners.Add<&MMCtrl::OnOfflineTime>(ctrlDispatcher, CtrlMsg::OfflineTime_Inform, this);
    // The only listener here registered with priority.
    listeners.AddPriority<&MMCtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
    listeners.Add<&MMCtrl::OnDisconnect>(QuorelCore::AppDispatcher::Instance(),
                                         QuorelCore::AppMsg::WebSocketServer_Disconnect, this);
    // The money facade takes the preferences once they are ready.
    listeners.Add(
        ctrlDispatcher, CtrlMsg::Preferences_InitComplete,
        QuorelCore::CtrlDispatcher::ListenerType::FromFunction([](const QuorelCore::Payload&) {
            MMGlobal::Instance()->Init(PreferencesMgr::Instance());
        }));
}

void MMCtrl::AddServerListener() {
    listeners.Add<&MMCtrl::OnRedeemSpecCoin>(wsNetDispatcher, "S2C_redeem_spec_coin", this);
}

// --- Accessors ---

const Protocol::Basic* MMCtrl::basic() const {
    // Null until the info model holds data. The record belongs to that model, so callers should
    // read it at once and not keep the pointer.
    if (infoModel == nullptr || infoModel->infoData == nullptr) {
        return nullptr;
    }
    return infoModel->infoData->basic.get();
}

bool MMCtrl::giftSwitch() const {
    const Protocol::Basic* record = basic();
    // A missing record counts as switched off.
    return record != nullptr && record->gifts_switch != 0;
}

// --- Game start ---

void MMCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        LogUtil::LogWarning("[MMCtrl]Game start without preferences");
        return;
    }
    // Enrolment is written for new users only; others keep the stored value, which OnTick and
    // Redeem later read to choose their path.
    if (loginModel != nullptr && loginModel->isNewUser) {
        prefs->Set(PreferencesField::isOpenThisModel, Data::MMPaypalConstVOStatic::IsOpenThisModel);
        prefs->ImmediateSendSave();
    }
    QuorelCore::UIInfoConst::DefaultUIMaskColor = Engine::Color{0, 0, 0, MaskAlpha};
    // Must come before lastQuitTimeStamp is overwritten below: it compares the stored time with
    // today, and with a fresh stamp the two days would always match.
    StartNewDay();
    prefs->Set(PreferencesField::lastQuitTimeStamp,
               QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp());
    ChannelMgr* channel = ChannelMgr::Instance();
    channel->PreloadVideoAd(AdsConst::IndexReward_VideoAdId);
    channel->PreloadMMGameBackInterstitialAd();
    // The order of these two calls matters. UpdateServerDate appends missing rows to a list that
    // has entries, so InitRedeemNew afterwards finds only an empty list too short. The other way
    // round, a table grown by one row would make InitRedeemNew clear the list, placed orders
    // included.
    UpdateServerDate();
    InitRedeemNew();
    InitTimer();
    // Comes last to catch a period that had already ended before this start, for which the tick no
    // longer calls UpdateTimerDate.
    Redeem();
}

// The first start on another server day than the last one resets the day's play rewards.
void MMCtrl::StartNewDay() {
    // Relies on OnGameStart having checked the preferences; they are used here without a test.
    PreferencesMgr* prefs = Prefs();
    const int64_t quitTime = prefs->lastQuitTimeStamp();
    // Zero means no earlier start was stored, so there is no previous day to close.
    if (quitTime == 0) {
        return;
    }
    using std::chrono::days;
    using std::chrono::floor;
    const QuorelCore::DateTime quit = QuorelCore::DateTimeMgr::GetDateTime(quitTime);
    const QuorelCore::DateTime now = QuorelCore::DateTimeMgr::Instance()->GetServerCurrDateTime();
    // Compares calendar days, not elapsed hours: a stored time of 23:59 and a start at 00:01 count
    // as different days, while 00:01 and 23:59 of one date do not.
    if (floor<days>(quit) == floor<days>(now)) {
        return;
    }
    prefs->Set(PreferencesField::configFlag, prefs->credit < 20000);
    LogUtil::Log("NewDayStart");
    ctrlDispatcher->Dispatch(CtrlMsg::MM_NewDayStart, QuorelCore::Payload());
    prefs->Set(PreferencesField::goldBlockReward, 0);
    // The list is emptied in place through a pointer, so the field has to be saved by name
    // afterwards.
    prefs->Get(PreferencesField::fetchedPassRewardLevel)->clear();
    prefs->Save(PreferencesField::fetchedPassRewardLevel);
}

// Only the table's fields are filled in; the rest keep the defaults of a fresh order, which is not
// yet placed.
PaypalRedeemData MMCtrl::NewRedeemData(const Data::PpCardVO& row) {
    PaypalRedeemData order;
    CopyRow(order, row);
    return order;
}

// Placed orders keep the amounts they were placed with: the server accepted those.
void MMCtrl::UpdateServerDate() {
    PreferencesMgr* prefs = Prefs();
    const std::vector<Data::PpCardVO>* rows = CardRows();
    if (prefs == nullptr || rows == nullptr || rows->empty()) {
        return;
    }
    auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    if (orders.empty()) {
        return;
    }
    // Rows and orders are paired by position, not by id. With 3 orders and 5 rows, the first 3 are
    // compared and rows 4 and 5 are appended. Orders beyond the table's length are left alone.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const Data::PpCardVO& row = (*rows)[i];
        if (i >= orders.size()) {
            // An iconType of 0 marks an order not yet placed; OnOrderReply sets it to 1 on
            // acceptance, and from then on table changes no longer reach it.
            orders.push_back(NewRedeemData(row));
        } else if (orders[i].iconType == 0 && !SameAsRow(orders[i], row)) {
            CopyRow(orders[i], row);
        }
    }
    prefs->Save(PreferencesField::paypalRedeemDataList);
}

void MMCtrl::InitRedeemNew() {
    PreferencesMgr* prefs = Prefs();
    const std::vector<Data::PpCardVO>* rows = CardRows();
    if (prefs == nullptr || rows == nullptr || rows->empty()) {
        return;
    }
    auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    // A list at least as long as the table is kept whole, so progress survives restarts.
    if (orders.size() >= rows->size()) {
        return;
    }
    orders.clear();
    for (const Data::PpCardVO& row : *rows) {
        orders.push_back(NewRedeemData(row));
    }
    prefs->Save(PreferencesField::paypalRedeemDataList);
}

// --- The tick ---

void MMCtrl::InitTimer() {
    // A second game start must not add a second tick, or each clock would run at double speed. If
    // no timer was available, m_tick stays empty and the next game start tries again.
    if (m_tick) {
        return;
    }
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        LogUtil::LogWarning("[MMCtrl]No timer for the one-second tick");
        return;
    }
    m_tick = timer->AddRepeatTimer(QuorelCore::Timer::INFINITE_LOOP, 1.0f,
                                   [this](QuorelCore::TimerTask&) { OnTick(); });
}

// Advances at most one kind of clock per second. An enrolled player runs the period first, then
// the video phase until it is finished, then the order clocks. A player with enrolment 0 goes
// straight to the order clocks, and other values advance nothing. In the middle phase nothing
// moves until the timed payout has been paid, because UpdateNewVarietyTime checks that itself.
void MMCtrl::OnTick() {
    const PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    const int32_t enrolled = prefs->isOpenThisModel();
    const bool inPeriod = MMGlobal::IsLessTargetTime();
    if (inPeriod && enrolled == 1) {
        UpdateTimerDate(0);
    } else if (!prefs->finishTaskByVideo() && enrolled == 1) {
        UpdateNewVarietyTime(0);
    } else if ((!inPeriod && enrolled == 1) || enrolled == 0) {
        UpdatePaypalTimerDate(0);
    }
}

// The period's seconds are queued for the delayed save; only its end sends at once.
void MMCtrl::UpdateTimerDate(int64_t offlineSeconds) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || isTimeOver) {
        return;
    }
    // The sum is formed in 64 bits and held at INT32_MAX, so a long absence cannot wrap the stored
    // counter to a negative value. A tick passes 0 and therefore adds exactly one second.
    const int64_t counted =
        std::clamp<int64_t>(prefs->newTime() + offlineSeconds + 1, 0, INT32_MAX);
    prefs->Set(PreferencesField::newTime, static_cast<int32_t>(counted));
    const int64_t all = MMGlobal::AllTime();
    PushCountdown(
        QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(std::clamp<int64_t>(all - counted, 0, all)));
    // Checked after the new count is stored. Until every condition holds, isTimeOver stays false
    // and counting goes on, so a gift switch turned on late still leads to the payout.
    if (!MMGlobal::IsLessTargetTime() && prefs->isOpenThisModel() == 1 && !prefs->isGetPaypal() &&
        MMGlobal::GiftSwitch()) {
        prefs->ImmediateSendSave();
        Redeem();
        isTimeOver = true;
    }
}

void MMCtrl::PushCountdown(const std::string& text) {
    // Screens may be closed at any time; one that is gone, or is of another type, yields null and
    // is skipped.
    if (auto* lobby = dynamic_cast<MainUI*>(m_lobby.lock().get())) {
        lobby->UpdateTimer(text);
    }
    if (auto* timerUI = dynamic_cast<PaypalByTimerUI*>(m_timerUI.lock().get())) {
        timerUI->UpdateTimer(text);
    }
}

void MMCtrl::InitUI(MainUI* lobby, QuorelCore::BaseUI* /*titleBar*/, PaypalByTimerUI* timerUI,
                    QuorelCore::BaseUI* /*videoUI*/) {
    // A null argument leaves the screen already held in place.
    if (lobby != nullptr) {
        m_lobby = lobby->shared_from_this();
    }
    if (timerUI != nullptr) {
        m_timerUI = timerUI->shared_from_this();
    }
    // Fills in the countdown text at once instead of waiting for the next tick; once the period is
    // over, nothing is pushed.
    UpdateTimerDate(0);
}

// The phase's seconds are queued for the delayed save; only its end sends at once.
void MMCtrl::UpdateNewVarietyTime(int64_t offlineSeconds) {
    PreferencesMgr* prefs = Prefs();
    // The phase starts only when the timed payout has been paid, so its clock stands still until
    // then.
    if (prefs == nullptr || !prefs->isGetPaypal()) {
        return;
    }
    const int64_t counted =
        std::clamp<int64_t>(prefs->newVarietyTime() + offlineSeconds + 1, 0, INT32_MAX);
    prefs->Set(PreferencesField::newVarietyTime, static_cast<int32_t>(counted));
    if (counted < Days(Data::MMPaypalConstVOStatic::paypalRedeemTime)) {
        return;
    }
    // The flag is sent before the event and the screen's closing. It ends this phase in OnTick and
    // lets PayoutHistoryState judge the videos.
    prefs->Set(PreferencesField::finishTaskByVideo, true);
    prefs->ImmediateSendSave();
    SendStatistic(VideoPhaseCompleteEvent);
    QuorelCore::UIMgr* screens = QuorelCore::UIMgr::Instance();
    if (screens != nullptr && screens->IsExistUI("VideoByRedeemUI")) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::VideoByRedeemUI_Close);
    }
}

void MMCtrl::UpdatePaypalTimerDate(int64_t offlineSeconds) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    bool moved = false;
    for (PaypalRedeemData& order : *prefs->Get(PreferencesField::paypalRedeemDataList)) {
        // TickOrderClock stands left of the || on purpose: the other way round, the first order
        // that moved would short-circuit the rest and their clocks would stop.
        moved = TickOrderClock(order, offlineSeconds) || moved;
    }
    // An order list no clock moved is what the server already holds: it is not sent again.
    if (moved) {
        prefs->Save(PreferencesField::paypalRedeemDataList);
    }
}

// Moves one order by one second, or by the offline lump, and tells whether anything worth saving
// changed. Orders not placed and orders already sending have no clock.
bool MMCtrl::TickOrderClock(PaypalRedeemData& order, int64_t offlineSeconds) {
    if (order.finishTask == StateNone || order.finishTask == StateSending) {
        return false;
    }
    // This copy is the reference for the comparison at the end, since IsContinue may change the
    // state and reset the clock on the way.
    const PaypalRedeemData before = order;
    const int64_t target = Days(order.finishTask == StateProcessing
                                    ? Data::PpCardConstVOStatic::paypalStateByProcessing
                                    : Data::PpCardConstVOStatic::paypalStateByPending);
    // The lump is capped at the target, so one report moves an order by one state at most. With a
    // target of 300, a time of 100 and 500 seconds offline, the clock becomes 300, the state
    // changes, the clock restarts at 0 and the other 300 seconds are dropped.
    if (offlineSeconds != 0) {
        order.time = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(order.time) + offlineSeconds, 0, target));
    }
    // The target is tested before the second is added. At 299 of 300 this tick brings the clock to
    // 300 and the text to zero; the state changes on the following tick. After a change the text
    // is left until the next tick.
    if (!IsContinue(order, target)) {
        if (offlineSeconds == 0) {
            order.time = static_cast<int32_t>(
                std::clamp<int64_t>(static_cast<int64_t>(order.time) + 1, 0, target));
        }
        order.timeText = QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(
            std::clamp<int64_t>(target - order.time, 0, target));
    }
    return order.finishTask != before.finishTask || order.time != before.time ||
           order.timeText != before.timeText;
}

// --- Offline catch-up and the server's new day ---

void MMCtrl::OnOfflineTime(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for any other payload type instead of throwing. New
    // users have no absence to catch up on.
    const int64_t* seconds = std::any_cast<int64_t>(&payload);
    if (seconds == nullptr || (loginModel != nullptr && loginModel->isNewUser)) {
        return;
    }
    // All three clocks receive the lump, without the choice OnTick makes; each method applies its
    // own conditions.
    UpdatePaypalTimerDate(*seconds);
    UpdateTimerDate(*seconds);
    UpdateNewVarietyTime(*seconds);
}

void MMCtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    prefs->Set(PreferencesField::isOpenModel, false);
    prefs->ImmediateSendSave();
    auto& records = *prefs->Get(PreferencesField::otherRedeemDataList);
    if (!records.empty()) {
        // Ages each payout record by one day; PayoutHistoryState derives the displayed state from
        // this number.
        for (OtherRedeemData& record : records) {
            ++record.loginDay;
        }
        prefs->Save(PreferencesField::otherRedeemDataList);
    }
    prefs->ImmediateSendSave();
    prefs->Save(PreferencesField::dayTaskDateList);
}

// --- The timed payout ---

void MMCtrl::Redeem() {
    // Called at game start and when the period runs out. It does nothing once the payout was paid,
    // before the period ends, for players not enrolled or with gifts switched off, so repeated
    // calls are harmless until all of these are met.
    const PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || prefs->isGetPaypal() || MMGlobal::IsLessTargetTime() ||
        prefs->isOpenThisModel() != 1 || !MMGlobal::GiftSwitch()) {
        return;
    }
    isTimeOver = true;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalStateRefresh);
    // A stored address allows the request to go out directly; without one the player is first
    // asked to enter it.
    if (!prefs->paypalEmail().empty()) {
        RedeemPaypal();
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputEmailUI_Open, std::any(true));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalTips);
}

bool MMCtrl::RedeemPaypal() {
    const PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return false;
    }
    redeemType = RedeemType::newpaypalModel;
    // The amount is read once and captured by value, so what gets recorded on the reply is what
    // was asked for, even if the reward changes meanwhile.
    const float amount = static_cast<float>(GpCardCtrl::CurReward());
    if (!BeginCashOut(
            TimedPayoutRoad,
            [this, amount](const std::string& err) { OnTimedPayoutReply(amount, err); },
            CashOutKind::TimedPayout)) {
        LogUtil::LogWarning("[MMCtrl]Timed payout held back: another cash-out waits");
        return false;
    }
    // The slot is taken before sending so that the reply finds its owner. If sending fails no
    // reply will come, and a slot left filled would block later cash-outs.
    if (!SendCashOut(amount, 0, prefs->paypalEmail())) {
        m_cashOut.reset();
        return false;
    }
    return true;
}

// The record and the amount are written once the server has paid, not when asking.
void MMCtrl::OnTimedPayoutReply(float amount, const std::string& err) {
    PreferencesMgr* prefs = Prefs();
    // A refusal leaves everything unwritten, so Redeem can try again. The isGetPaypal test keeps a
    // repeated reply from recording the payout twice.
    if (prefs == nullptr || !err.empty() || prefs->isGetPaypal()) {
        return;
    }
    prefs->Set(PreferencesField::newModelPaypalValue, static_cast<double>(amount));
    AddHestroy(amount);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::EmailDescUI_Open);
    prefs->Set(PreferencesField::isGetPaypal, true);
    prefs->ImmediateSendSave();
}

// Keeps a single record: with one already present nothing is added. The caller must have checked
// the preferences.
void MMCtrl::AddHestroy(float balance) {
    PreferencesMgr* prefs = Prefs();
    auto& records = *prefs->Get(PreferencesField::otherRedeemDataList);
    if (!records.empty()) {
        return;
    }
    records.push_back(OtherRedeemData{true, 1, balance, LocalTimeText()});
    prefs->Save(PreferencesField::otherRedeemDataList);
}

// Derives the text on each call instead of storing it. Until the video phase ends it is
// Processing; then too few videos give Failure, whatever the age. After that loginDay decides:
// with limits of 3 and 7, day 2 is Processing, day 3 Pending and day 7 Sending. Both limits count
// from the same start, unlike an order's clock, which restarts in each state.
std::string MMCtrl::PayoutHistoryState(const OtherRedeemData& record) {
    const PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || !prefs->finishTaskByVideo()) {
        return "Processing";
    }
    if (prefs->videoVariety() < Data::MMPaypalConstVOStatic::taskVideoCount) {
        return "Failure";
    }
    if (record.loginDay < Data::PpCardConstVOStatic::paypalStateByProcessing) {
        return "Processing";
    }
    if (record.loginDay < Data::PpCardConstVOStatic::paypalStateByPending) {
        return "Pending";
    }
    return "Sending";
}

// --- E-wallet orders ---

bool MMCtrl::RedeemOrder(int32_t rowId, const std::string& number) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return false;
    }
    const auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    const auto order = std::find_if(orders.begin(), orders.end(),
                                    [rowId](const PaypalRedeemData& o) { return o.id == rowId; });
    // The timed payout's road number is reserved and cannot be used as a row id. The end test has
    // to precede the reads through the iterator. Only an order never placed passes, so one that
    // failed cannot be placed again.
    if (rowId == TimedPayoutRoad || order == orders.end() || order->iconType != 0 ||
        order->finishTask != StateNone) {
        LogUtil::LogWarningFormat("[MMCtrl]No order to place for row {0}", rowId);
        return false;
    }
    const float amount = order->reward;
    if (!BeginCashOut(
            rowId,
            [this, rowId, number](const std::string& err) { OnOrderReply(rowId, number, err); },
            CashOutKind::Order)) {
        LogUtil::LogWarning("[MMCtrl]Order held back: another cash-out waits");
        return false;
    }
    if (!SendCashOut(amount, rowId, number)) {
        m_cashOut.reset();
        return false;
    }
    return true;
}

// Looks the order up again by id rather than keeping a reference from the request, since the list
// may have changed while waiting. Setting the state to processing with time 0 starts its clock;
// after a refusal the order is untouched and can be placed again.
void MMCtrl::OnOrderReply(int32_t rowId, const std::string& number, const std::string& err) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    if (err.empty()) {
        for (PaypalRedeemData& order : *prefs->Get(PreferencesField::paypalRedeemDataList)) {
            if (order.id == rowId && order.iconType == 0) {
                order.email = number;
                order.finishTask = StateProcessing;
                order.iconType = 1;
                order.time = 0;
                order.redeemTime = LocalTimeText();
                break;
            }
        }
        prefs->Save(PreferencesField::paypalRedeemDataList);
    }
    // The order list and its phone screen redraw from the order, placed or not.
    ctrlDispatcher->Dispatch(CtrlMsg::Module_UpdatePPK);
}

// --- The one cash-out at a time ---

bool MMCtrl::BeginCashOut(int32_t road, std::function<void(const std::string& err)> onReply,
                          CashOutKind kind) {
    // One slot for both kinds, because OnRedeemSpecCoin hands a reply to whichever cash-out waits
    // without matching its contents. A second request in flight could receive the first one's
    // answer.
    if (m_cashOut) {
        return false;
    }
    m_cashOut = CashOut{road, kind, std::move(onReply)};
    return true;
}

std::optional<int32_t> MMCtrl::WaitingCashOut() const {
    return m_cashOut ? std::optional<int32_t>(m_cashOut->road) : std::nullopt;
}

bool MMCtrl::IsCashOutWaiting(CashOutKind kind, int32_t road) const {
    return m_cashOut && m_cashOut->kind == kind && m_cashOut->road == road;
}

// Frees the slot only for its owner: kind and road must both match, so one screen cannot cancel
// another's request. A reply arriving afterwards is logged and dropped.
void MMCtrl::EndCashOut(int32_t road, CashOutKind kind) {
    if (IsCashOutWaiting(kind, road)) {
        m_cashOut.reset();
    }
}

void MMCtrl::OnRedeemSpecCoin(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_redeem_spec_coin*>(&message);
    if (reply == nullptr) {
        return;
    }
    if (!m_cashOut) {
        LogUtil::LogWarning("[MMCtrl]S2C_redeem_spec_coin with no cash-out waiting");
        return;
    }
    // The slot is emptied before the callback runs, so the callback may begin a new cash-out
    // without being turned away, and a reset during it cannot destroy the function being executed.
    CashOut road = std::move(*m_cashOut);
    m_cashOut.reset();
    if (!reply->err.empty()) {
        LogUtil::LogWarning("[MMCtrl]Cash-out refused: " + reply->err);
        ToastFailure();
    }
    // The callback hears of refusals as well as successes, with the error text; an empty text
    // means paid.
    if (road.onReply) {
        road.onReply(reply->err);
    }
}

// No reply comes over a lost connection: the road may ask again.
void MMCtrl::OnDisconnect(const QuorelCore::Payload& /*payload*/) {
    if (m_cashOut) {
        LogUtil::LogWarningFormat("[MMCtrl]Cash-out of road {0} ends with the connection",
                                  m_cashOut->road);
        // The callback is not run, so neither an order nor the payout record changes.
        m_cashOut.reset();
    }
}

// --- Rewarded videos ---

void MMCtrl::AddNewVarietyVideo() {
    PreferencesMgr* prefs = Prefs();
    // Videos count towards the payout only after it was paid; PayoutHistoryState compares this
    // total with the required number when the phase has ended.
    if (prefs == nullptr || !prefs->isGetPaypal()) {
        return;
    }
    prefs->Set(PreferencesField::videoVariety, prefs->videoVariety() + 1);
    prefs->ImmediateSendSave();
}

void MMCtrl::AddVideoCount() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    // One video counts for each order that is waiting, not just one: with two processing and one
    // pending, all three advance. IsContinue reads these counters when a state's time is up.
    for (PaypalRedeemData& order : *prefs->Get(PreferencesField::paypalRedeemDataList)) {
        if (order.finishTask == StateProcessing) {
            ++order.processing_videoCount;
        } else if (order.finishTask == StatePending) {
            ++order.pending_videoCount;
        }
    }
    prefs->Save(PreferencesField::paypalRedeemDataList);
}

// --- The puzzle board ---

void MMCtrl::OnEnterCoreGame(const QuorelCore::Payload& /*payload*/) {
    using QuorelCore::AppObjConst;
    // The board object is created on first entry and reused afterwards, since leaving only
    // deactivates it. Creating it each time would add another GamePlayWorld.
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

// --- Rupiah ---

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
    // Fractions of a rupiah are cut off, not rounded: at a rate of 16000, 0.12345 dollars come to
    // 1975.2 and are shown as 1975.
    const float rupiah = std::trunc(GetValue(static_cast<float>(dollars)));
    return QuorelCore::UnitConvertUtil::ConverLong(static_cast<int64_t>(rupiah));
}

double MMCtrl::CoinsToDollars(double coins, double useRate) {
    // With a rate of 0, some coins give infinity and 0 coins give NaN; the finite test catches
    // both.
    const double dollars = coins / CoinsPerDollar / useRate;
    // A server rate of 0 would give no amount at all rather than an infinite one.
    if (!std::isfinite(dollars)) {
        return 0.0;
    }
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(dollars * 100.0) / 100.0;
}

}  // namespace ProjectApp
