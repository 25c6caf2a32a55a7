/*
 * Keeps the opening counts and refill clocks of two chests in the preferences and pays out what an
 * opening draws. Once the game has started, a one-second timer steps both clocks; time spent away
 * and a new server day change the same four stored values in one go. An opening spends a count,
 * saves, redraws, and only then draws and pays the reward. The view exists only between the bind
 * and unbind messages, so the clocks run without it and UpdateView does nothing when it is absent.
 */
#include "activities/offers/SpecialChestUICtrl.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string>

#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/offers/SpecialChestModel.h"
#include "activities/offers/SpecialChestUI.h"
#include "activities/spin/SpinModel.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/OtherRewardConstVOModel.h"
#include "engine/app/Random.h"
#include "money/flight/RewardConst.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "util/log/LogUtil.h"
#include "util/text/StrExt.h"

namespace ProjectApp {
namespace {

PreferencesMgr& Prefs() {
    return *PreferencesMgr::Instance();
}

// The entry points that touch the stored values ask this first, since ticks and messages can
// arrive before the preferences are loaded.
bool HasPreferences() {
    return PreferencesMgr::Instance()->GetPreferences() != nullptr;
}

void ToastNotEnough() {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    const std::string key = SpecialChestUICtrl::NotEnoughKey;
    // Without the language table the key itself is shown, as it is readable text.
    MMGlobal::ShowToast(language != nullptr ? language->Get(key) : key);
}

}  // namespace

SpecialChestUICtrl::SpecialChestUICtrl() = default;
SpecialChestUICtrl::~SpecialChestUICtrl() = default;

void SpecialChestUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SpecialChestModel*>(moduleMgr->GetModel("SpecialChestModel"));
    }
    // Gives the clocks their periods from the start; OnReadData and OnGameStart read them again
    // later.
    ReadRules();
}

void SpecialChestUICtrl::OnDispose() {
    // The timer's callback holds a bare this, so the task has to be removed before the controller
    // goes away.
    if (refreshTask != nullptr) {
        if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
            timer->RemoveTimer(refreshTask);
        }
        refreshTask = nullptr;
    }
    ui.reset();
}

void SpecialChestUICtrl::AddListener() {
    // Bind and unbind come over the UI bus from the offers panel; the other three messages come
    // over the controller bus and work with the panel closed.
    listeners.Add<&SpecialChestUICtrl::OnBind>(uiCtrlDispatcher, UICtrlMsg::MM_SpecialChestUI_Bind,
                                               this);
    listeners.Add<&SpecialChestUICtrl::OnUnBind>(uiCtrlDispatcher,
                                                 UICtrlMsg::MM_SpecialChestUI_UnBind, this);
    listeners.Add<&SpecialChestUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&SpecialChestUICtrl::OfflineTime>(ctrlDispatcher, CtrlMsg::OfflineTime_Inform,
                                                    this);
    listeners.Add<&SpecialChestUICtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays,
                                                        this);
}

void SpecialChestUICtrl::ReadRules() {
    rules = SpecialChestRules::FromTable();
}

// Takes the amount already multiplied by 100: 53.7 becomes 54 and returns 0.54, while 12.5 becomes
// 12 and returns 0.12.
float SpecialChestUICtrl::WholeCents(float hundredfold) {
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(hundredfold) / 100.0f;
}

// --- The view ---

void SpecialChestUICtrl::OnBind(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The sender must box exactly this pointer type; a derived pointer would not match.
    auto* const* component =
        std::any_cast<UI::MM506_SpecialOffersPanel::com_specialChest*>(&payload);
    if (component == nullptr || *component == nullptr) {
        LogUtil::LogWarning("[SpecialChestUICtrl]Bind without a chest component");
        return;
    }
    // A second bind replaces the earlier view. The new view draws itself in its constructor, so no
    // UpdateView is needed.
    ui = std::make_unique<SpecialChestUI>(*component, *this, model);
}

void SpecialChestUICtrl::OnUnBind(const QuorelCore::Payload& /*payload*/) {
    ui.reset();
}

void SpecialChestUICtrl::UpdateView() {
    if (ui != nullptr) {
        ui->UpdateUI();
    }
}

// --- The clocks ---

void SpecialChestUICtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    // A repeated start message must not add a second timer: both clocks would then gain two
    // seconds per second.
    if (refreshTask != nullptr) {
        return;
    }
    ReadRules();
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        // StepFreeClock and StepVideoClock count calls, not measured time, so the interval has to
        // stay at one second.
        refreshTask = timer->AddRepeatTimer(QuorelCore::Timer::INFINITE_LOOP, 1.0f,
                                            [this](QuorelCore::TimerTask&) { RefreshTime(); });
    }
}

// Brings the four stored values into the ranges the step and offline arithmetic assumes. It runs
// before each tick and each offline credit, because a negative or oversized clock would upset the
// remainders and divisions there.
void SpecialChestUICtrl::ClampStored() {
    PreferencesMgr& prefs = Prefs();
    const auto clamp = [](const char* name, auto value, auto lo, auto hi) {
        // The explicit type lets the bounds be given as plain ints beside a 64-bit value; the
        // lower bound must not exceed the upper one.
        const auto fixed = std::clamp<decltype(value)>(value, lo, hi);
        if (fixed != value) {
            LogUtil::LogWarningFormat(
                "[SpecialChestUICtrl]{0} {1} is outside [{2}, {3}]; {4} is "
                "kept",
                name, value, lo, hi, fixed);
        }
        return fixed;
    };
    // The video clock covers all openings in a row: 600 seconds and a maximum of 5 give a top of
    // 3000. Widening before the multiplication keeps the product from overflowing 32 bits.
    const int64_t videoSpan = int64_t{rules.videoRefreshTime} * rules.videoMaxCount;
    const int32_t free = clamp("freeRewardCount", prefs.freeRewardCount(), 0, 1);
    const int64_t freeTime = clamp("freeRefreshTime", prefs.freeRefreshTime(), int64_t{0},
                                   int64_t{rules.freeRefreshTime});
    const int32_t video =
        clamp("videoRewardCount", prefs.videoRewardCount(), 0, rules.videoMaxCount);
    const int64_t videoTime =
        clamp("videoRefreshTime", prefs.videoRefreshTime(), int64_t{0}, videoSpan);
    prefs.Set(PreferencesField::freeRewardCount, free);
    prefs.Set(PreferencesField::freeRefreshTime, freeTime);
    prefs.Set(PreferencesField::videoRewardCount, video);
    prefs.Set(PreferencesField::videoRefreshTime, videoTime);
}

void SpecialChestUICtrl::StepFreeClock(bool& countChanged) {
    PreferencesMgr& prefs = Prefs();
    // The clock stands still while an opening is waiting, so at most one free opening is ever
    // saved up by it.
    if (prefs.freeRewardCount() > 0) {
        return;
    }
    const int64_t waited = prefs.freeRefreshTime() + 1;
    // With a period of 3600, a stored 3599 becomes 3600 here and grants the opening. The clock
    // then rests at 3600 until OpenFreeChest sets it back to zero.
    if (waited % rules.freeRefreshTime == 0) {
        prefs.Set(PreferencesField::freeRewardCount, prefs.freeRewardCount() + 1);
        countChanged = true;
    }
    prefs.Set(PreferencesField::freeRefreshTime,
              std::clamp<int64_t>(waited, 0, rules.freeRefreshTime));
}

void SpecialChestUICtrl::StepVideoClock(bool& countChanged) {
    PreferencesMgr& prefs = Prefs();
    // A full stock stops the clock, and it resumes from the same value once an opening is used.
    if (prefs.videoRewardCount() >= rules.videoMaxCount) {
        return;
    }
    const int64_t waited = prefs.videoRefreshTime() + 1;
    // The clock is not reset at a refill but runs on through the multiples: with 600 seconds per
    // opening, one is added at 600, the next at 1200. OnVideoChestEarned takes one period off
    // again for each opening used.
    if (waited % rules.videoRefreshTime == 0) {
        prefs.Set(PreferencesField::videoRewardCount, prefs.videoRewardCount() + 1);
        countChanged = true;
    }
    prefs.Set(
        PreferencesField::videoRefreshTime,
        std::clamp<int64_t>(waited, 0, int64_t{rules.videoRefreshTime} * rules.videoMaxCount));
}

// The seconds ride on the regular save; only a regained opening is sent at once.
void SpecialChestUICtrl::RefreshTime() {
    if (!HasPreferences()) {
        return;
    }
    ClampStored();
    bool countChanged = false;
    StepFreeClock(countChanged);
    StepVideoClock(countChanged);
    // A flag shared by both steps means that two openings regained in the same second cause one
    // send, not two.
    if (countChanged) {
        Prefs().ImmediateSendSave();
    }
    UpdateView();
}

void SpecialChestUICtrl::OfflineTime(const QuorelCore::Payload& payload) {
    const auto* boxed = std::any_cast<int64_t>(&payload);
    if (boxed == nullptr || *boxed < 0) {
        LogUtil::LogWarning(
            "[SpecialChestUICtrl]Offline time without a non-negative span: ignored");
        return;
    }
    const int64_t away = *boxed;
    // Passed on before the preferences check, so the spin model gets the span even when the chests
    // can't be credited yet.
    SpinModel::offlineTime = away;
    if (!HasPreferences()) {
        return;
    }
    ClampStored();
    PreferencesMgr& prefs = Prefs();
    // A waiting free opening leaves its clock alone, as in StepFreeClock. Otherwise a stored 100
    // plus 4000 away is capped at a period of 3600 and grants one opening.
    if (prefs.freeRewardCount() == 0) {
        const int64_t waited =
            std::clamp<int64_t>(prefs.freeRefreshTime() + away, 0, rules.freeRefreshTime);
        prefs.Set(PreferencesField::freeRefreshTime, waited);
        prefs.Set(PreferencesField::freeRewardCount, waited >= rules.freeRefreshTime ? 1 : 0);
    }
    const int32_t most = rules.videoMaxCount;
    if (prefs.videoRewardCount() < most) {
        // The openings the 1-s clock would have added: one per multiple of Rv passed.
        const int64_t span = int64_t{rules.videoRefreshTime} * most;
        const int64_t before = prefs.videoRefreshTime();
        const int64_t after = std::min(before + away, span);
        // Subtracting the two quotients counts the multiples crossed and includes the part period
        // already waited. With 600 per opening, 900 before and 400 away give 1300, so 2 - 1 = 1
        // opening, where 400 / 600 alone would give none.
        const int64_t gained = after / rules.videoRefreshTime - before / rules.videoRefreshTime;
        // Reaching the end of the span means a full stock; below it, the sum is still capped at
        // the maximum.
        const int64_t count =
            after >= span ? most : std::min<int64_t>(most, prefs.videoRewardCount() + gained);
        prefs.Set(PreferencesField::videoRefreshTime, after);
        prefs.Set(PreferencesField::videoRewardCount, static_cast<int32_t>(count));
    }
    prefs.ImmediateSendSave();
    UpdateView();
}

void SpecialChestUICtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    InitFreeData();
}

void SpecialChestUICtrl::InitFreeData() {
    if (!HasPreferences()) {
        return;
    }
    PreferencesMgr& prefs = Prefs();
    // All four values are overwritten, so nothing needs clamping first. Unused openings from the
    // day before are not added on top.
    prefs.Set(PreferencesField::freeRefreshTime, int64_t{0});
    prefs.Set(PreferencesField::freeRewardCount, 1);
    prefs.Set(PreferencesField::videoRefreshTime, int64_t{0});
    prefs.Set(PreferencesField::videoRewardCount, rules.videoMaxCount);
    prefs.ImmediateSendSave();
    UpdateView();
}

// --- The openings ---

void SpecialChestUICtrl::OpenFreeChest() {
    if (!HasPreferences()) {
        return;
    }
    PreferencesMgr& prefs = Prefs();
    // The button stays tappable while the countdown runs, so an empty stock is answered with a
    // toast here.
    if (prefs.freeRewardCount() <= 0) {
        ToastNotEnough();
        return;
    }
    // The opening is spent and sent before the reward is drawn, so a second tap during the reward
    // window finds the count at zero.
    prefs.Set(PreferencesField::freeRewardCount, prefs.freeRewardCount() - 1);
    prefs.Set(PreferencesField::freeRefreshTime, int64_t{0});
    prefs.ImmediateSendSave();
    UpdateView();
    PlayRewardAnim(Engine::Random::Range(rules.freeRewardMin, rules.freeRewardMax), false);
}

void SpecialChestUICtrl::OpenVideoChest() {
    if (!HasPreferences()) {
        return;
    }
    // This only checks the count. It is spent in OnVideoChestEarned, so an ad that ends without a
    // reward costs no opening.
    if (Prefs().videoRewardCount() <= 0) {
        ToastNotEnough();
        return;
    }
    ChannelMgr::Instance()->ShowMMVideoAd(
        [this](bool earned) {
            if (earned) {
                OnVideoChestEarned();
            }
        },
        std::string(VideoParam));
}

void SpecialChestUICtrl::OnVideoChestEarned() {
    PreferencesMgr& prefs = Prefs();
    // The count is checked again because time passes between the tap and the end of the ad.
    // Without this, two ads finishing for one opening would take the count below zero.
    if (!HasPreferences() || prefs.videoRewardCount() <= 0) {
        return;
    }
    prefs.Set(PreferencesField::videoRewardCount, prefs.videoRewardCount() - 1);
    // Taking off one whole period keeps the progress towards the next opening: with 600 per
    // period, 900 becomes 300, and 300 seconds remain either way. A clock below one period stops
    // at zero.
    prefs.Set(PreferencesField::videoRefreshTime,
              std::clamp<int64_t>(prefs.videoRefreshTime() - rules.videoRefreshTime, 0,
                                  int64_t{rules.videoRefreshTime} * rules.videoMaxCount));
    // A used opening is a count change: it is sent at once, as a regained one is.
    prefs.ImmediateSendSave();
    UpdateView();
    // Coins and cash are both drawn, though only one of them is paid.
    const int32_t coins = Engine::Random::Range(rules.videoCoinMin, rules.videoCoinMax);
    const float cash =
        WholeCents(Engine::Random::Range(rules.videoPpkMin, rules.videoPpkMax) * 100.0f);
    const float chance = Engine::Random::Value();
    // Cash needs both the draw and the gift switch. With a probability of 0.3, a draw of 0.25 pays
    // cash while the switch is on and coins while it is off.
    if (chance <= rules.videoProbability && MMGlobal::GiftSwitch()) {
        PlayRewardAnim(cash, true);
    } else {
        PlayRewardAnim(coins, false);
    }
}

// --- Paying ---

void SpecialChestUICtrl::PlayRewardAnim(double amount, bool isCash) {
    // A double holds any 32-bit integer and any float exactly, so the casts back lose nothing for
    // the amounts passed in this file. A fractional coin amount would be cut: 12.9 pays 12.
    if (isCash) {
        PayCash(static_cast<float>(amount));
    } else {
        PayCoins(static_cast<int32_t>(amount));
    }
}

// The dollars go straight to the congratulation window; unlike PayCoins, this reads no table row
// and touches no stored balance.
void SpecialChestUICtrl::PayCash(float dollars) {
    MMGlobal::BuildCongratulation(std::string())
        .WithGpCard(true, false, nullptr, false)
        .Show({}, 0.0f, dollars);
}

// Runs as a chain of callbacks: the window opens, its button starts an interstitial ad, the end of
// the ad starts the coin animation, and the end of the animation closes the window and saves the
// credit.
void SpecialChestUICtrl::PayCoins(int32_t coins) {
    const Data::OtherRewardConstVO* row =
        Data::OtherRewardConstVOModel::Instance()->GetVOByStaticKey(ChestRangeKey);
    if (row == nullptr) {
        // Without the row the server could not justify the coins: nothing is offered.
        LogUtil::LogError(
            "[SpecialChestUICtrl]No OtherRewardConst row specialChestRange: the "
            "chest pays nothing");
        return;
    }
    // The balance is noted before the window opens, so the animation counts up from what the
    // player had then.
    lastCredit = Prefs().credit;
    const int32_t start = lastCredit;
    // The flag lives on the heap because std::function may copy the callback; the copies must
    // share one flag, not each hold their own.
    auto collected = std::make_shared<bool>(false);
    auto collect = [coins, start, row, collected](CommonCongratulationUICtrl& window) {
        // Repeated presses of the button end here. Otherwise each press would show another ad and
        // save the coins again.
        if (*collected) {
            return;
        }
        *collected = true;
        CommonCongratulationUICtrl* target = &window;
        // The callback ignores whether an ad was shown, so the coins are paid in both cases.
        ChannelMgr::Instance()->ShowMMGameBackInterstitialAd([=](bool /*shown*/) {
            // If the window's screen is already gone, only the change to the opened chest picture
            // is skipped; the payment goes on.
            if (CommonCongratulationUI* shown = target->ui()) {
                shown->SetRewardUrl(OpenedChestUrl);
            }
            MMGlobal::BuildRewardAni()
                .Credits(start, static_cast<double>(start) + coins)
                .Start(RewardConst::CongratulationChestPos.x, RewardConst::CongratulationChestPos.y)
                .TransparentMask()
                .Show([coins, row] {
                    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
                        UICtrlMsg::CongratulationUI_Close);
                    // The table row found above goes along with the coins, which is why a missing
                    // row stops the payment before the window opens.
                    Prefs().SaveCredit(coins, *row, "staticValue");
                });
        });
    };
    MMGlobal::BuildCongratulation(QuorelCore::StrExt::Format("{0}", coins))
        .AddFirstBtn(CongratulationBuilder::Btn::NormalBtn(std::move(collect), "COLLECT"))
        .Show();
}

}  // namespace ProjectApp
