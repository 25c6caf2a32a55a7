/*
 * Runs one spin from the button to the payment and keeps the stored supply of charges.
 * StartRotation spends a charge or plays a video, StartSpin has the model draw the cell and turns
 * the wheel to it, and 5.5 s later ShowReward acts on the drawn value. The supply is a pair of
 * stored numbers, spinHealf for the charges and spinAllTime for the refill seconds, in which one
 * charge equals RefreshSeconds; code that moves one has to keep the other in step. The one-second
 * timer, the time away and a new server day all write this pair.
 */
#include "activities/spin/SpinUICtrl.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "activities/spin/SpinModel.h"
#include "activities/spin/SpinUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/player/PreferencesField.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/MMSpinConstVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/OtherRewardConstVOModel.h"
#include "money/flight/RewardConst.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "toolkit/Tweener.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using Btn = CongratulationBuilder::Btn;
using WindowCtrl = CongratulationBuilder::Ctrl;

constexpr float CountDownSeconds = 0.5f;

// Returned unchecked: RefreshTime, OfflineTime and OnServerNewDays test the instance and its
// preferences themselves before they touch a field.
PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

std::string Whole(int64_t value) {
    return QuorelCore::TextFormat::Of("{0}", value);
}

// Writes nothing when the window has no screen; the payment that follows does not depend on it.
void ShowBoxOpen(WindowCtrl& window, std::string_view text) {
    if (CommonCongratulationUI* screen = window.ui()) {
        screen->SetRewardUrl(SpinUICtrl::OpenBoxUrl);
        screen->SetRewardText(text);
    }
}

}  // namespace

// The static cast relies on MakeUI, which creates a SpinUI and nothing else.
SpinUI* SpinUICtrl::ui() const {
    return static_cast<SpinUI*>(HeldUI());
}

bool SpinUICtrl::IsOpen() const {
    return HeldUI() != nullptr && !HeldUI()->isClose;
}

std::shared_ptr<QuorelCore::BaseUI> SpinUICtrl::MakeUI() {
    return CreateUI<SpinUI>();
}

// The model can stay null here. StartSpin then frees the button without a turn, and ShowReward
// looks the model up once more.
void SpinUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SpinModel*>(moduleMgr->GetModel("SpinModel"));
    }
}

// The timer callback holds a bare this, so the task has to end with the controller.
void SpinUICtrl::OnDispose() {
    if (refreshTask) {
        refreshTask->Dispose();
        refreshTask.reset();
    }
}

void SpinUICtrl::AddListener() {
    // Two messages on two buses lead to the same open; OpenUI returns early when the screen is
    // already up, so receiving both does not build a second one.
    listeners.Add<&SpinUICtrl::OnOpenUI>(ctrlDispatcher, CtrlMsg::MM_EnterSpinGame, this);
    listeners.Add<&SpinUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_SpinUI_Open, this);
    listeners.Add<&SpinUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_SpinUI_Close, this);
    listeners.AddPriority<&SpinUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
    listeners.Add<&SpinUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&SpinUICtrl::OfflineTime>(ctrlDispatcher, CtrlMsg::OfflineTime_Inform, this);
    listeners.Add<&SpinUICtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
    listeners.Add<&SpinUICtrl::OnGiftSwitchChange>(ctrlDispatcher, CtrlMsg::Module_GiftSwitchChange,
                                                   this);
}

// Callers divide by this value and take remainders with it, so it must never be 0. It also sets
// the top of the clock: with 5400 s and five charges, spinAllTime ends at 27000.
int64_t SpinUICtrl::RefreshSeconds() {
    const int32_t seconds = Data::MMSpinConstVOStatic::spinRewardRefreshTime;
    if (seconds < 1) {
        LogUtil::LogWarningFormat("[SpinUICtrl]spinRewardRefreshTime {0} is not positive: 5400",
                                  seconds);
        return 5400;
    }
    return seconds;
}

void SpinUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (IsOpen()) {
        return;
    }
    m_ui = MakeUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void SpinUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (!IsOpen()) {
        return;
    }
    // m_ui is emptied before Close runs, and the local keeps the screen alive until Close returns.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

// The main screen opens from here only when the spin screen was open. The bus pointer is copied
// first, so nothing is read from this object after the close.
void SpinUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    if (!IsOpen()) {
        return;
    }
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

void SpinUICtrl::OnGiftSwitchChange(const QuorelCore::Payload& /*arg*/) {
    if (IsOpen()) {
        ui()->InitSpin();
    }
}

// Run before the stored pair is used for a spin, a tick or the time away. With a refill of 5400 s,
// 7 charges become 5 and 30000 s become 27000. The upper limit follows the table, so a shorter
// refill time also cuts a clock that was in range before.
void SpinUICtrl::ClampStored() {
    PreferencesMgr* prefs = Prefs();
    const int32_t healf = prefs->spinHealf();
    if (healf < 0 || healf > MaxHealf) {
        LogUtil::LogWarningFormat("[SpinUICtrl]spinHealf {0} is outside 0 to 5: clamped", healf);
        prefs->Set(PreferencesField::spinHealf, std::clamp(healf, 0, MaxHealf));
    }
    const int64_t full = MaxHealf * RefreshSeconds();
    const int64_t seconds = prefs->spinAllTime();
    if (seconds < 0 || seconds > full) {
        LogUtil::LogWarningFormat("[SpinUICtrl]spinAllTime {0} is outside 0 to {1}: clamped",
                                  seconds, full);
        prefs->Set(PreferencesField::spinAllTime, std::clamp<int64_t>(seconds, 0, full));
    }
}

// Picks how the spin is paid for: a stored charge first, then a video while the day's count is
// below the table's limit, otherwise only a toast. A call during a running spin is dropped, even
// if the screen was closed and opened again meanwhile.
void SpinUICtrl::StartRotation() {
    if (!IsOpen() || isSpinning) {
        return;
    }
    PreferencesMgr* prefs = Prefs();
    ClampStored();
    ui()->SetBtnSpin(false);
    if (prefs->spinHealf() > 0) {
        // The charge is taken and sent for saving before the cell is drawn, so closing the screen
        // during the turn does not give it back.
        UpdateHealf(-1);
        StartSpin();
        return;
    }
    if (prefs->spinVideoRewardMaxCount() < Data::MMSpinConstVOStatic::spinVideoRewardMaxCount) {
        // The button stays off while the video plays and, once earned, until the reward shows.
        isSpinning = true;
        ChannelMgr::Instance()->ShowMMVideoAd(
            [this](bool isEarned) {
                // An unearned video costs nothing: the day's count stays as it was and the button
                // comes back.
                if (!isEarned) {
                    EnableSpinButton();
                    return;
                }
                PreferencesMgr* store = Prefs();
                // The video is counted and saved before the spin starts. This path leaves the
                // charges and the clock alone.
                store->Set(PreferencesField::spinVideoRewardMaxCount,
                           store->spinVideoRewardMaxCount() + 1);
                store->ImmediateSendSave();
                StartSpin();
            },
            std::string(SpinVideoParam));
        return;
    }
    MMGlobal::ShowToast(VideoLimitToast);
    EnableSpinButton();
}

void SpinUICtrl::StartSpin() {
    isSpinning = true;
    if (model == nullptr) {
        EnableSpinButton();
        return;
    }
    // The cell is drawn before the wheel moves; the turn only displays a result that is already
    // fixed, and ShowReward later reads the same rewardID.
    model->SetRewardID();
    if (IsOpen()) {
        ui()->RotateTo(model->rewardID);
    }
    // The reward belongs to the spin, not to the wheel: it shows on time even when the screen
    // closes during the turn.
    QuorelCore::RoutineMgr::Instance()->StartRoutine(RewardAfterTurn());
}

Engine::Routine SpinUICtrl::RewardAfterTurn() {
    // 5.0 s of turn plus 0.5 s of delay gives 5.5 s. isSpinning stays true for the whole wait, so
    // rewardID is not drawn anew by another StartRotation.
    co_await Engine::Wait::Seconds{TurnSeconds + RewardDelaySeconds};
    ShowReward();
}

void SpinUICtrl::EnableSpinButton() {
    isSpinning = false;
    if (IsOpen()) {
        ui()->SetBtnSpin(true);
    }
}

// Spending a charge also takes one refill time off the clock, which keeps the progress towards the
// next charge. At 5400 s per refill, 3 charges with 17000 s become 2 with 11600 s, still 800 s
// into the next refill. A positive delta leaves the clock alone: the caller has either reached the
// boundary already or adds the seconds itself.
void SpinUICtrl::UpdateHealf(int32_t delta) {
    PreferencesMgr* prefs = Prefs();
    prefs->Set(PreferencesField::spinHealf, std::clamp(prefs->spinHealf() + delta, 0, MaxHealf));
    if (delta < 0) {
        const int64_t full = MaxHealf * RefreshSeconds();
        prefs->Set(PreferencesField::spinAllTime,
                   std::clamp<int64_t>(prefs->spinAllTime() + delta * RefreshSeconds(), 0, full));
    }
    prefs->ImmediateSendSave();
    if (IsOpen()) {
        ui()->SetRemainDiamondCount(prefs->spinHealf());
    }
}

// Each second only queues the seconds for the regular save; a new charge is sent at once.
void SpinUICtrl::RefreshTime() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return;
    }
    ClampStored();
    // The clock stands still at five charges. The next spend takes it from 27000 to 21600 at 5400
    // s per refill, so a full refill has to pass again.
    if (prefs->spinHealf() >= MaxHealf) {
        return;
    }
    if (IsOpen()) {
        ui()->UpdateBtnState();
    }
    const int64_t seconds = prefs->spinAllTime() + 1;
    prefs->Set(PreferencesField::spinAllTime, seconds);
    // A charge falls due on each whole multiple of the refill time: at 5400 s, the tick from 16199
    // to 16200 brings the third. This works only because the clock moves in steps of exactly one
    // second.
    if (seconds % RefreshSeconds() == 0) {
        UpdateHealf(1);
    }
}

void SpinUICtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    // A repeated Game_Start keeps the first task; a second one would run the clock at double
    // speed.
    if (refreshTask) {
        return;
    }
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        refreshTask =
            timer->AddRepeatTimer(-1, 1.0f, [this](QuorelCore::TimerTask&) { RefreshTime(); });
    }
}

// Turns the seconds away into charges. The count is recomputed from the clock, not added to: at
// 5400 s per refill, 6000 s stored plus 10000 s away make 16000 s, which is 2 charges with 5200 s
// towards the third.
void SpinUICtrl::OfflineTime(const QuorelCore::Payload& arg) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return;
    }
    // The any_cast matches the exact type only, so a sender has to box an int64_t; a plain int is
    // refused with the warning.
    const int64_t* away = std::any_cast<int64_t>(&arg);
    if (away == nullptr || *away < 0) {
        LogUtil::LogWarning("[SpinUICtrl]An offline time that is not 0 or more seconds: ignored");
        return;
    }
    ClampStored();
    if (prefs->spinHealf() >= MaxHealf) {
        return;
    }
    SpinModel::offlineTime = *away;
    const int64_t full = MaxHealf * RefreshSeconds();
    // The time away is cut to a full clock before the addition, so a huge value cannot overflow
    // the sum.
    const int64_t seconds = prefs->spinAllTime() + std::min(*away, full);
    prefs->Set(PreferencesField::spinAllTime, std::clamp<int64_t>(seconds, 0, full));
    const int64_t charges = prefs->spinAllTime() / RefreshSeconds();
    prefs->Set(PreferencesField::spinHealf,
               static_cast<int32_t>(std::clamp<int64_t>(charges, 0, MaxHealf)));
    prefs->ImmediateSendSave();
}

void SpinUICtrl::OnServerNewDays(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return;
    }
    // Charges and clock are filled together; a full count with a low clock would break the tie
    // between them.
    prefs->Set(PreferencesField::spinHealf, MaxHealf);
    prefs->Set(PreferencesField::spinAllTime, MaxHealf * RefreshSeconds());
    prefs->Set(PreferencesField::spinVideoRewardMaxCount, 0);
    prefs->ImmediateSendSave();
}

// Also runs when the screen has been closed, so the payments must not need it. The two special
// values are tested before the cash and coin cases, and all paths end in EnableSpinButton.
void SpinUICtrl::ShowReward() {
    if (model == nullptr && moduleMgr != nullptr) {
        model = dynamic_cast<SpinModel*>(moduleMgr->GetModel("SpinModel"));
    }
    if (model == nullptr) {
        EnableSpinButton();
        return;
    }
    const int32_t value = model->GetReward();
    if (value == SpinModel::RewardAgain) {
        MMGlobal::ShowToast(AgainToast);
        UpdateHealf(1);
        PreferencesMgr* prefs = Prefs();
        // UpdateHealf(1) moved only the count, so the clock gets its refill time here. At 5400 s,
        // 2 charges with 11600 s become 3 with 17000 s.
        const int64_t full = MaxHealf * RefreshSeconds();
        prefs->Set(PreferencesField::spinAllTime,
                   std::clamp<int64_t>(prefs->spinAllTime() + RefreshSeconds(), 0, full));
        prefs->ImmediateSendSave();
    } else if (value == SpinModel::RewardNone) {
        MMGlobal::ShowToast(NoneToast);
    } else if (model->IsPpkReward()) {
        ShowCashReward(value);
    } else if (value > 0) {
        ShowCoinReward(value);
    } else {
        LogUtil::LogWarningFormat("[SpinUICtrl]Cell {0} has no reward: nothing paid",
                                  model->rewardID);
    }
    EnableSpinButton();
}

void SpinUICtrl::ShowCashReward(int32_t dollars) {
    MMGlobal::BuildCongratulation(std::string())
        .WithGpCard(true, false, nullptr, true)
        .Show({}, static_cast<float>(dollars), 0.0f);
}

// One payment per window: the first button that pays takes it.
void SpinUICtrl::ShowCoinReward(int32_t coins) {
    // Both button callbacks share this flag through the pointer, which outlives this call.
    auto taken = std::make_shared<bool>(false);
    const LanguageCtrl* language = LanguageCtrl::Instance();
    std::string doubleTitle =
        language != nullptr ? language->Get("DOUBLE COLLECT") : std::string("DOUBLE COLLECT");
    const auto doubled = Btn::VideoBtn(
        [this, coins, taken](WindowCtrl& window) {
            if (*taken) {
                return;
            }
            *taken = true;
            ShowBoxOpen(window, Whole(2 * int64_t{coins}));
            // The amount is doubled here, and FetchDoubleReward pays what it is given without
            // doubling again.
            PlayRewardAni(2 * coins, [this](int32_t n) { FetchDoubleReward(n); });
        },
        std::move(doubleTitle), std::string(DoubleVideoParam));
    const auto single = Btn::NormalBtn(
        [this, coins, taken](WindowCtrl& window) {
            // Without the open spin screen this button does nothing and leaves the flag unset, so
            // the video button can still pay.
            if (*taken || !IsOpen()) {
                return;
            }
            *taken = true;
            WindowCtrl* target = &window;
            ChannelMgr::Instance()->ShowMMGameBackInterstitialAd([this, coins, target](bool) {
                EnableSpinButton();
                // The window opened with the doubled amount, so a single collect counts down to
                // what is paid: for 300 coins the text runs from 600 to 300 in half a second, cut
                // to whole numbers.
                Toolkit::Tweens::To(static_cast<float>(2 * coins), static_cast<float>(coins),
                                    CountDownSeconds)
                    ->OnUpdate([target](Toolkit::Tweener& tween) {
                        if (CommonCongratulationUI* screen = target->ui()) {
                            screen->SetRewardText(
                                Whole(static_cast<int64_t>(std::trunc(tween.Value()))));
                        }
                    });
                if (CommonCongratulationUI* screen = target->ui()) {
                    screen->SetRewardUrl(OpenBoxUrl);
                }
                PlayRewardAni(coins, [this](int32_t n) { FetchReward(n); });
            });
        },
        "COLLECT");
    MMGlobal::BuildCongratulation(Whole(2 * int64_t{coins}))
        .AddFirstBtn(doubled)
        .AddSecondBtn(single)
        .Show();
}

// The payment waits for the animation's callback, which first runs the action with the amount and
// then closes the window. The bus is captured by itself, so the closing step does not go through
// this.
void SpinUICtrl::PlayRewardAni(int32_t amount, std::function<void(int32_t)> action) {
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    MMGlobal::BuildRewardAni()
        .Credits(amount)
        .TransparentMask()
        .Start(RewardConst::CongratulationChestPos.x, RewardConst::CongratulationChestPos.y)
        .Show([amount, action = std::move(action), uiBus] {
            if (action) {
                action(amount);
            }
            uiBus->Dispatch(UICtrlMsg::CongratulationUI_Close);
        });
}

// The single amount is saved against the bigRewardRange row and the doubled one against
// spinRewardRange. Without its row a payment is dropped with an error in the log.
void SpinUICtrl::FetchReward(int32_t amount) {
    const Data::OtherRewardConstVO* row =
        Data::OtherRewardConstVOModel::Instance()->GetVO("bigRewardRange");
    if (row == nullptr) {
        LogUtil::LogError("[SpinUICtrl]OtherRewardConst has no bigRewardRange row: not paid");
        return;
    }
    Prefs()->SaveCredit(amount, *row, "staticValue");
}

void SpinUICtrl::FetchDoubleReward(int32_t amount) {
    const Data::OtherRewardConstVO* row =
        Data::OtherRewardConstVOModel::Instance()->GetVO("spinRewardRange");
    if (row == nullptr) {
        LogUtil::LogError("[SpinUICtrl]OtherRewardConst has no spinRewardRange row: not paid");
        return;
    }
    Prefs()->SaveCredit(amount, *row, "staticValue");
}

}  // namespace ProjectApp
