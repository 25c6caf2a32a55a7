/*
 * Picks a reward table row by the balance, draws an amount from it and sends that amount to the
 * server as a change request. NextReward has to run before the one-argument FetchReward, which
 * pays whatever nextReward holds. Counts live in PreferencesMgr and the balance in InfoModel, so
 * the static methods need no instance and read both afresh. Sending a request leaves the balance
 * alone; OnSpecCoinUpdate stores the server's figure and then announces it. OnServerNewDays
 * restarts the daily counts.
 */
#include "money/cash/GpCardCtrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/money/BaseMMGpcardVO.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "data/tables/money/MMGpcardTables.h"
#include "engine/app/Random.h"
#include "money/config/AdsConfig.h"
#include "money/model/MMGlobal.h"
#include "money/utils/MmUtils.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/session/InfoModel.h"
#include "shell/LogTool.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using Data::AppCommonVOStatic;
using Data::MMGpCardConstVOStatic;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The position's elements as text joined by "_" (MMGpCardConst_3_staticValue).
std::string JoinedPosition(const Protocol::ConfPos& position) {
    std::string joined;
    if (!position) {
        return joined;
    }
    for (const auto& element : *position) {
        if (!joined.empty()) {
            joined += '_';
        }
        // Strings go in without quotes and other elements as JSON text, so the elements
        // "MMGpCardConst", 3 and "staticValue" give the example above.
        joined += element.is_string() ? element.get<std::string>()
                                      : QuorelCore::SerializeUtil::Dump(element);
    }
    return joined;
}

PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

// Without preferences a field reads as 0, so counts look unused and the grade looks undeclined
// rather than the call failing.
template <class Field>
int32_t PrefInt(const Field& field) {
    const PreferencesMgr* prefs = Prefs();
    return prefs != nullptr ? prefs->Get(field) : 0;
}

// Without preferences the value is silently dropped.
template <class Field>
void SetPrefInt(const Field& field, int32_t value) {
    if (PreferencesMgr* prefs = Prefs()) {
        prefs->Set(field, value);
    }
}

InfoModel* Info() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    // The cast also gives null when the registered model is of another type, so callers have to
    // test the result.
    return modules != nullptr ? dynamic_cast<InfoModel*>(modules->GetModel("InfoModel")) : nullptr;
}

}  // namespace

// --- Counters ---

int32_t GpCardCtrl::TodayRewardCount() {
    return PrefInt(PreferencesField::gpCardTodayRewardCount);
}

void GpCardCtrl::SetTodayRewardCount(int32_t value) {
    SetPrefInt(PreferencesField::gpCardTodayRewardCount, value);
}

int32_t GpCardCtrl::RewardCount() {
    return PrefInt(PreferencesField::gpCardRewardCount);
}

void GpCardCtrl::SetRewardCount(int32_t value) {
    SetPrefInt(PreferencesField::gpCardRewardCount, value);
}

int32_t GpCardCtrl::GameRewardCount() {
    return PrefInt(PreferencesField::gpCardGameRewardCount);
}

void GpCardCtrl::SetGameRewardCount(int32_t value) {
    SetPrefInt(PreferencesField::gpCardGameRewardCount, value);
}

// Each link from the model down to SPEC_COIN may be missing, for instance before user info
// arrives, and then the balance counts as 0.
double GpCardCtrl::CurReward() {
    const InfoModel* info = Info();
    const Protocol::Basic* basic =
        info != nullptr && info->infoData != nullptr ? info->infoData->basic.get() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? static_cast<double>(basic->SPEC_COIN->PP) : 0.0;
}

// --- The table and the row in force ---

std::vector<const GpCardCtrl::Row*> GpCardCtrl::GetVoList() {
    const PreferencesMgr* prefs = Prefs();
    const int32_t open = prefs != nullptr ? prefs->isOpenThisModel() : 0;
    const int32_t seconds = prefs != nullptr ? prefs->newTime() : 0;
    return Data::MMGpcardTables::RowsInForce(open, seconds, static_cast<float>(CurReward()));
}

// Looked up anew on each call, so the row can change between two calls when the balance or the
// grade does.
const GpCardCtrl::Row* GpCardCtrl::CurLevelConfData() {
    return RowInForce(GetVoList(), static_cast<float>(CurReward()),
                      PrefInt(PreferencesField::gpcardGrade));
}

const GpCardCtrl::Row* GpCardCtrl::RowInForce(const std::vector<const Row*>& rows, float balance,
                                              int32_t grade) {
    // The first row whose level is not below the balance wins. With levels 10, 20 and 30, a
    // balance of 20 takes the second row and 20.5 the third; above 30 there is no row, which
    // callers treat as no reward.
    const auto first = std::find_if(rows.begin(), rows.end(), [balance](const Row* row) {
        return row != nullptr && row->level >= balance;
    });
    if (first == rows.end()) {
        return nullptr;
    }
    const auto i = static_cast<int32_t>(first - rows.begin());
    if (i == 0) {
        return rows[0];
    }
    // Declined offers step down the table, but never to the first row.
    if (balance < AppCommonVOStatic::gpGetFreeRewardByMax) {
        // With i = 3, a grade of 1 gives row 2, and a grade of 5 gives max(1, -2) = row 1. From
        // gpGetFreeRewardByMax upward the grade has no effect.
        return rows[static_cast<std::size_t>(std::max(1, i - grade))];
    }
    return rows[static_cast<std::size_t>(i)];
}

// --- The draw ---

float GpCardCtrl::RoundToCents(float dollars) {
    // For example 0.125 becomes 12.5 cents and then 0.12, while 0.375 becomes 37.5 cents and then
    // 0.38.
    const float cents = dollars * 100.0f;
    // nearbyint rounds in the default mode: halves go to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(cents))) / 100.0f;
}

float GpCardCtrl::DrawFromRow(const Row& row) {
    // An empty range draws from 0 to 0, and a single value serves as both ends.
    const float min = row.rewardRange.size() > 0 ? row.rewardRange[0] : 0.0f;
    const float max = row.rewardRange.size() > 1 ? row.rewardRange[1] : min;
    const float avg = row.rewardAverage;
    // The strict comparisons also guarantee that max - min is above zero for the division below.
    // An average on or outside the ends falls through to one draw over the whole range.
    if (min < avg && avg < max) {
        // The lower half's share that keeps the mean of the draw at the average.
        const float lower = (1.0f - (avg - min) / (max - min)) * 100.0f;
        return MM::Utils::MmUtils::IsHitProbability(lower) ? Engine::Random::Range(min, avg)
                                                           : Engine::Random::Range(avg, max);
    }
    return Engine::Random::Range(min, max);
}

float GpCardCtrl::NextReward() {
    // Cleared first, so that a failed lookup leaves 0 and not an earlier draw for FetchReward to
    // pay.
    nextReward = 0.0f;
    const Row* row = CurLevelConfData();
    if (row == nullptr) {
        LogTool::LogU(SpecCoinTag, "curLevelConf is null");
        return 0.0f;
    }
    nextReward = RoundToCents(DrawFromRow(*row));
    return nextReward;
}

// --- May cash be given ---

bool GpCardCtrl::IsExceedReward() {
    // Having no row in force counts as exceeded too, which blocks rewards when the table has
    // nothing for the balance.
    return CurLevelConfData() == nullptr || CurReward() >= MMGpCardConstVOStatic::maxReward;
}

bool GpCardCtrl::TodayIsCanFetchReward() {
    return MMGlobal::GiftSwitch() && !IsExceedReward() &&
           TodayRewardCount() < MMGpCardConstVOStatic::dayLimitRewardCount;
}

// Rolls the row's chance on each call, so two calls in a row may disagree; callers should ask once
// and keep the answer.
bool GpCardCtrl::IsCanRewardCard() {
    if (!TodayIsCanFetchReward()) {
        return false;
    }
    const Row* row = CurLevelConfData();
    // A zero chance has to be refused here, because a roll of exactly 0 would pass the >= test
    // below.
    if (row == nullptr || row->probability <= 0.0f) {
        return false;
    }
    const float random = Engine::Random::Range(0.0f, 100.0f);
    if (row->probability >= 100.0f || row->probability >= random) {
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->PreloadVideoAd(Mm::Scripts::AdsConfig::VideoAd_IndexReward);
        }
        LogTool::LogU(SpecCoinTag, "PreloadVideoAd probability = {0},randomvalue = {1}",
                      row->probability, random);
        return true;
    }
    LogTool::LogU(SpecCoinTag, "probability = {0},randomvalue = {1}", row->probability, random);
    return false;
}

// Reaching the maximum exactly is refused: with a maximum of 100 and a balance of 99.5, an amount
// of 0.5 fails and 0.25 passes.
bool GpCardCtrl::IsCanRewardCardOfCustomReward(float amount) {
    return TodayIsCanFetchReward() &&
           CurReward() + static_cast<double>(amount) < MMGpCardConstVOStatic::maxReward;
}

// Involves no roll of the row's chance. The show count it compares is set back to 0 by
// OnServerNewDays.
bool GpCardCtrl::IsGetRewardCard() {
    return CurReward() < AppCommonVOStatic::gpGetFreeRewardByMax && TodayIsCanFetchReward() &&
           PrefInt(PreferencesField::curDayPPKShowCount) < AppCommonVOStatic::gpCardDayGetCount;
}

bool GpCardCtrl::IsFreeReward() {
    // True while the lifetime count is 0, 1 or 2.
    return RewardCount() < 3;
}

int32_t GpCardCtrl::TodayCanRewardCount() {
    // Clamped because the count can pass the limit: SpecifiedFetchReward pays without stopping at
    // it. A limit of 5 with 7 paid gives 0.
    return std::max(0, MMGpCardConstVOStatic::dayLimitRewardCount - TodayRewardCount());
}

bool GpCardCtrl::GetFreeReward() {
    if (!IsCanGetFreeReward || CurReward() >= AppCommonVOStatic::gpcardGetFreeByPPK) {
        return false;
    }
    const float value = Engine::Random::Value();
    const bool result = value < AppCommonVOStatic::gpGetFreeRewardProbability;
    // The flag takes the result of the draw: a loss clears it, so later calls answer false until
    // it is set again, and a win leaves it set.
    IsCanGetFreeReward = result;
    LogTool::LogU(FreeRewardTag, " result = {0},randomValue = {1}", result, value);
    return result;
}

// --- Payments ---

void GpCardCtrl::FetchReward(std::string_view from) {
    const Row* row = CurLevelConfData();
    if (row == nullptr) {
        LogTool::LogU(SpecCoinTag, "FetchReward config error");
        return;
    }
    const float min = row->rewardRange.size() > 0 ? row->rewardRange[0] : 0.0f;
    const float max = row->rewardRange.size() > 1 ? row->rewardRange[1] : min;
    LogTool::LogU(SpecCoinTag, "level = {0},min = {1},max = {2}", row->level, min, max);
    // The row is looked up again only to justify the payment; the amount is the one already drawn,
    // not a new draw from this row.
    FetchReward(nextReward, from, row, RangeField, false);
}

void GpCardCtrl::SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple) {
    // Callers have already shown or recorded the reward, so it goes all the same: the server
    // decides whether it may be paid.
    if (!IsCanRewardCardOfCustomReward(amount)) {
        LogUtil::LogWarning(OutOfRewardWarning);
    }
    FetchReward(amount, from, Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange"),
                StaticValueField, isFlyPayple);
}

void GpCardCtrl::FetchReward(float reward, std::string_view from,
                             const QuorelCore::Data::BaseVO* row, std::string_view field,
                             bool isFlyPayple) {
    if (row == nullptr) {
        LogTool::LogU(SpecCoinTag, "FetchReward config error");
        return;
    }
    // Nothing is counted or announced unless the request went out, so a failed send does not use
    // up one of the day's rewards.
    if (!SavePPSpecCoin(reward, *row, field, from, {})) {
        LogUtil::LogWarning(std::string(NotSentWarning) + std::string(from));
        return;
    }
    if (reward > 0 && !isFlyPayple) {
        SetTodayRewardCount(TodayRewardCount() + 1);
        SetRewardCount(RewardCount() + 1);
        if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
            statistic->PayPal_reward_success();
        }
    }
    // Sent even when the reward was not counted, as for a flight's own cash or an amount of 0.
    if (QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance()) {
        bus->Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount);
    }
}

bool GpCardCtrl::SavePPSpecCoin(float change, const QuorelCore::Data::BaseVO& row,
                                std::string_view field, std::string_view from,
                                std::string_view detail) {
    Protocol::C2S_update_spec_coin request;
    request.data.change = change;
    request.data.conf_pos = GetConfigPos(row, field);
    // The server gets a source either way: a call without one is labelled by its table position,
    // whose letter case is kept.
    request.data.from = from.empty() ? JoinedPosition(request.data.conf_pos) : Lower(from);
    if (!detail.empty()) {
        request.data.detail = Lower(detail);
    }
    return QuorelCore::RequestSender::Send(request);
}

Protocol::ConfPos GpCardCtrl::GetConfigPos(const QuorelCore::Data::BaseVO& row,
                                           std::string_view field) {
    return PreferencesMgr::GetConfigPos(row, field);
}

// --- Lifecycle and listeners ---

void GpCardCtrl::OnInit() {
    s_instance = this;
}

void GpCardCtrl::OnDispose() {
    // Only the current instance clears the pointer, so disposing of an old one cannot unregister
    // its successor.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void GpCardCtrl::AddListener() {
    listeners.Add<&GpCardCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&GpCardCtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

void GpCardCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&GpCardCtrl::OnSpecCoinUpdate>(net, "S2C_update_spec_coin", this);
    listeners.Add<&GpCardCtrl::OnInfoResp>(net, "S2C_info", this);
}

void GpCardCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    LogUtil::Log("[GpCardCtrl] OnGameStart");
}

void GpCardCtrl::DispatchBalance() {
    if (QuorelCore::UICtrlDispatcher* ui = QuorelCore::UICtrlDispatcher::Instance()) {
        ui->Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateCredit,
                     QuorelCore::Payload(static_cast<float>(CurReward())));
    }
}

void GpCardCtrl::OnSpecCoinUpdate(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_spec_coin*>(&message);
    // A reply with an error, of another type or without data changes nothing and announces
    // nothing.
    if (!message.err.empty() || update == nullptr || !update->data) {
        return;
    }
    InfoModel* info = Info();
    Protocol::Basic* basic =
        info != nullptr && info->infoData != nullptr ? info->infoData->basic.get() : nullptr;
    if (basic != nullptr && basic->SPEC_COIN) {
        // Stored before the dispatches, because DispatchBalance reads the balance back through
        // CurReward and would otherwise send the old figure.
        basic->SPEC_COIN->PP = update->data->spec_coin;
    }
    DispatchBalance();
    ctrlDispatcher->Dispatch(CtrlMsg::Module_UpdatePPK);
}

void GpCardCtrl::OnInfoResp(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* info = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (!message.err.empty() || info == nullptr || !info->data || !info->data->basic ||
        !info->data->basic->SPEC_COIN) {
        return;
    }
    // The figure announced is read from InfoModel through CurReward, not taken from this message.
    DispatchBalance();
}

void GpCardCtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    SetTodayRewardCount(0);
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    prefs->Set(PreferencesField::maxCountInterstitial, 0);
    prefs->Set(PreferencesField::curDayPPKShowCount, 0);
    // Undoes the day's steps down the table, so RowInForce starts again from the row that matches
    // the balance.
    prefs->Set(PreferencesField::gpcardGrade, 0);
    prefs->Set(PreferencesField::activeDayCount, 0);
    prefs->Set(PreferencesField::bigGiftGetCoinCount, 0);
    prefs->Set(PreferencesField::bigGiftGetPayPalCount, 0);
    prefs->Set(PreferencesField::superCount, 0);
    prefs->Set(PreferencesField::isCurDayAdd, false);
    const auto& days = prefs->Get(PreferencesField::dayTaskDateList);
    // Noted before clearing, since the list is empty afterwards and the last step still has to
    // know whether it changed.
    const bool hadDays = days != nullptr && !days->empty();
    if (hadDays) {
        days->clear();
    }
    // With no activity required, the new day counts as active at once: the flag reset above is set
    // again and both day counters go up by one.
    if (AppCommonVOStatic::ActiveCount == 0) {
        prefs->Set(PreferencesField::isCurDayAdd, true);
        prefs->Set(PreferencesField::activeDay, prefs->activeDay() + 1);
        prefs->Set(PreferencesField::activeCoinDay, prefs->activeCoinDay() + 1);
    }
    prefs->ImmediateSendSave();
    if (hadDays) {
        // The list was emptied in place and not through Set, so it is saved explicitly, and only
        // if it held something.
        prefs->Save(PreferencesField::dayTaskDateList);
    }
}

}  // namespace ProjectApp
