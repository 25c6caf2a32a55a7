/*
 * Runs the seasonal event against the saved player record: a request is checked there, may have to
 * wait for a video, is recorded, and is paid through a reward flight whose landing credits the
 * points or cash. A spin has two halves: Spin counts it and lets the window animate, and PaySpin
 * later pays what the model drew. Listeners open and close the window, refresh the tasks and start
 * a new day. Videos and flights end later, so their callbacks read the record afresh and redraw
 * only a window that is still open.
 */
#include "activities/seasonal/ChristmasActivityUICtrl.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activities/seasonal/ChristmasActivityModel.h"
#include "activities/seasonal/ChristmasActivityUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/ChristmasSpinConstVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/model/RewardAniBuilder.h"
#include "native/ChannelMgr.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using Data::ChristmasSpinConstVOStatic;
using QuorelCore::Payload;

PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

}  // namespace

// The cast relies on MakeUI creating no other window type. A held window can already be closed, so
// callbacks pair this with IsOpen before they redraw.
ChristmasActivityUI* ChristmasActivityUICtrl::ui() const {
    return static_cast<ChristmasActivityUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> ChristmasActivityUICtrl::MakeUI() {
    return CreateUI<ChristmasActivityUI>();
}

// The model stays null without a module manager or when the registered object has another type.
// OpenUI and Spin then refuse, and PaySpin pays nothing.
void ChristmasActivityUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ChristmasActivityModel*>(
            moduleMgr->GetModel(std::string(ChristmasActivityModel::Name)));
    }
}

// Window requests arrive on one dispatcher and game events on the other. The task and new-day
// handlers also work with the window closed, because they change the saved record first.
void ChristmasActivityUICtrl::AddListener() {
    using Self = ChristmasActivityUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::ChristmasActivityUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::ChristmasActivityUI_Close, this);
    listeners.Add<&Self::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
    listeners.Add<&Self::UpdateTaskState>(ctrlDispatcher, CtrlMsg::MM_UpdateTask, this);
    listeners.Add<&Self::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

bool ChristmasActivityUICtrl::IsOpen() const {
    return HeldUI() != nullptr && !HeldUI()->isClose;
}

// The lobby's button decides whether the event shows; opening itself does not ask again.
void ChristmasActivityUICtrl::OpenUI(const Payload& arg) {
    // A repeated open stops here, before it can send the status messages again.
    if (IsOpen() || model == nullptr) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, Payload(int32_t{1}));
    // CloseUI sends the matching 0. The IsOpen checks in both methods keep the two messages
    // paired.
    ctrlDispatcher->Dispatch(CtrlMsg::MM_AutoUpdateIphoneState, Payload(int32_t{1}));
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->HideMMBanner();
    }
    BaseUICtrl::OpenUI(arg);
}

// A running marquee is stopped on its own (the shared routines of others go on) and its spin,
// already counted, is paid at once.
void ChristmasActivityUICtrl::CloseUI(const Payload& arg) {
    if (!IsOpen()) {
        return;
    }
    // This has to come before the base class closes the window, since the window holds the running
    // marquee. IsOpen has just shown that ui() is not null.
    ui()->StopMarquee();
    BaseUICtrl::CloseUI(arg);
    ctrlDispatcher->Dispatch(CtrlMsg::MM_AutoUpdateIphoneState, Payload(int32_t{0}));
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->ShowMMGameBackInterstitialAd(nullptr);
    }
}

void ChristmasActivityUICtrl::OnBackToMain(const Payload& /*arg*/) {
    // The message can arrive while another screen is up; without this check the main window would
    // be opened from here as well.
    if (!IsOpen()) {
        return;
    }
    CloseUI({});
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

// The count holds spins already begun today. With a maximum of 5, for example, counts 0 to 4 pass,
// and the fifth spin raises the count to 5, which refuses the next.
bool ChristmasActivityUICtrl::CanSpin() {
    return Prefs()->christmasSpinCount() < ChristmasSpinConstVOStatic::christmasSpinMaxCount;
}

// Free and video spins share one counter, so the free ones are always the first of the day.
bool ChristmasActivityUICtrl::IsFreeSpin() {
    return Prefs()->christmasSpinCount() < ChristmasSpinConstVOStatic::christmasSpinFreeCount;
}

void ChristmasActivityUICtrl::Spin(std::function<void()> start, std::function<void()> refused) {
    if (!CanSpin() || model == nullptr) {
        Toast(NoMoreTimes);
        refused();
        return;
    }
    // Shared by the free and the video path. The spin is counted and saved before start runs, so
    // closing the window in the middle of the animation does not give it back.
    auto begin = [this, start = std::move(start)] {
        model->SetMaxCount();
        PreferencesMgr* prefs = Prefs();
        prefs->Set(PreferencesField::christmasSpinCount, prefs->christmasSpinCount() + 1);
        prefs->ImmediateSendSave();
        LogUtil::LogFormat("isRotate is {0}", true);
        start();
    };
    if (IsFreeSpin()) {
        begin();
        return;
    }
    // The count is untouched until the video is earned, so an abandoned video costs no spin. The
    // callbacks are moved into the lambda because they must outlive this call.
    ChannelMgr::Instance()->ShowMMVideoAd([begin = std::move(begin), refused = std::move(refused)](
                                              bool isEarned) { isEarned ? begin() : refused(); },
                                          std::string(SpinVideoParam));
}

void ChristmasActivityUICtrl::PaySpin(float x, float y) {
    if (model == nullptr) {
        return;
    }
    // The drawn type selects both the currency and the amount. The phone branch passes true so
    // that the points also enter the spin total; any other type pays nothing.
    switch (model->GetRewardType()) {
        case Data::ChristmasSpinVO::TypeCash:
            GetSpinReward(x, y, model->GetReward(Data::ChristmasSpinVO::TypeCash));
            break;
        case Data::ChristmasSpinVO::TypePhone:
            GetPhoneReward(x, y, model->GetReward(Data::ChristmasSpinVO::TypePhone), true);
            break;
        default:
            break;
    }
}

// The claim is recorded at once, not when the flight lands, so it cannot be claimed twice.
void ChristmasActivityUICtrl::SignIn(float x, float y) {
    if (Prefs()->christmasIsSign()) {
        Toast(ComeTomorrow);
        return;
    }
    ChannelMgr::Instance()->ShowMMVideoAd(
        [this, x, y](bool isEarned) {
            PreferencesMgr* prefs = Prefs();
            // The flag is read again because time passes during the video. Two requests started
            // before either finished would otherwise both pay.
            if (!isEarned || prefs->christmasIsSign()) {
                return;
            }
            GetPhoneReward(x, y, model != nullptr ? model->GetSignReward() : 0.0f, false);
            // The day counts from 0 and serves directly as the list index: a first claim marks
            // element 0 and stores day 1.
            const int32_t day = prefs->curchristmasSignDay();
            const auto& signs = prefs->Get(PreferencesField::christmasSignsList);
            if (day >= 0 && static_cast<std::size_t>(day) < signs->size()) {
                (*signs)[static_cast<std::size_t>(day)].isFinish = true;
                // The element was changed in place through the shared list, so the list needs its
                // own save.
                prefs->Save(PreferencesField::christmasSignsList);
            }
            prefs->Set(PreferencesField::curchristmasSignDay, day + 1);
            // ResetPreferencesDate clears this flag on a new day but leaves the day index alone,
            // so progress carries on from one day to the next.
            prefs->Set(PreferencesField::christmasIsSign, true);
            prefs->ImmediateSendSave();
            if (ChristmasActivityUI* window = ui(); window != nullptr && IsOpen()) {
                window->UpdateSignState();
            }
        },
        std::string(SignVideoParam));
}

void ChristmasActivityUICtrl::CollectReward(int32_t index, float x, float y) {
    // An index outside the list reads as state 0 and ends in the "not met" toast, while a claimed
    // task is ignored silently.
    const int32_t state = CheckTaskState(index);
    if (state == TaskClaimed) {
        return;
    }
    if (state != TaskReady) {
        Toast(ConditionNotMet);
        return;
    }
    ChannelMgr::Instance()->ShowMMVideoAd(
        [this, index, x, y](bool isEarned) {
            // The state may have changed during the video, so only a task that is still ready is
            // paid.
            if (!isEarned || CheckTaskState(index) != TaskReady) {
                return;
            }
            GetPhoneReward(x, y, model != nullptr ? model->GetTaskReward(index) : 0.0f, false);
            // The claim must be stored before the refresh: UpdateTaskState leaves claimed tasks
            // alone, but would set this one to ready again and redraw it so.
            FinishGetReward(index);
            UpdateTaskState();
        },
        std::string(TaskVideoParam));
}

// Neither answer changes the points. GetPhoneReward caps the balance at PrizePoints, so the second
// message appears exactly when that cap is reached.
void ChristmasActivityUICtrl::OnPrizeClick() {
    Toast(Prefs()->iphoneValue() < ChristmasActivityModel::PrizePoints ? ConditionNotMet
                                                                       : OutOfStock);
}

// The cash engine pays when the flight lands, whether or not the window is still open.
void ChristmasActivityUICtrl::GetSpinReward(float x, float y, float amount) {
    Tips("+" + MMCtrl::GetString(amount), TipsCash);
    // The callback captures only the amount, so the payment depends on neither this controller nor
    // its window.
    MMGlobal::BuildRewardAni().GpCard(amount).Start(x, y).TransparentMask().Show([amount] {
        if (GpCardCtrl* cash = GpCardCtrl::Instance()) {
            cash->SpecifiedFetchReward(amount, "", false);
        }
        Prefs()->ImmediateSendSave();
    });
}

// The points are added when the flight lands even if the window has closed meanwhile; only the
// prize's redraw needs the window.
void ChristmasActivityUICtrl::GetPhoneReward(float x, float y, float amount, bool isSpinReward) {
    Tips("+" + QuorelCore::TextFormat::Of("{0:0.00}", amount), TipsPoints);
    MMGlobal::BuildRewardAni().GetIPhone(amount).Start(x, y).TransparentMask().Show([this, amount,
                                                                                     isSpinReward] {
        PreferencesMgr* prefs = Prefs();
        // The balance is read at landing, not at launch, so two flights in the air both count. The
        // sum is held between 0 and the cap: with a cap of 100, 99.5 plus 1.2 would be stored as
        // 100.
        prefs->Set(PreferencesField::iphoneValue, std::clamp(prefs->iphoneValue() + amount, 0.0f,
                                                             ChristmasActivityModel::PrizePoints));
        if (isSpinReward) {
            // Points won by spinning are also totalled separately, and this total is not clamped.
            prefs->Set(PreferencesField::christmasSpinPhoneValue,
                       prefs->christmasSpinPhoneValue() + amount);
        }
        prefs->ImmediateSendSave();
        ctrlDispatcher->Dispatch(CtrlMsg::MM_UpdatePhone);
        if (ChristmasActivityUI* window = ui(); window != nullptr && IsOpen()) {
            window->UpdatePhoneValue();
        }
    });
}

void ChristmasActivityUICtrl::UpdateTaskState(const Payload& /*arg*/) {
    PreferencesMgr* prefs = Prefs();
    // The day's messages do not depend on a loaded record or a model, so both are checked before
    // the lists are read.
    if (prefs->GetPreferences() == nullptr || model == nullptr) {
        return;
    }
    const auto& tasks = prefs->Get(PreferencesField::christmasTaskList);
    const auto& rows = model->GetChristmasTaskVVoList();
    for (std::size_t i = 0; i < tasks->size(); ++i) {
        Data::ChristmasTaskDate& task = (*tasks)[i];
        // Claimed is final. Other states are worked out afresh from the level on each call, so
        // calling this repeatedly does no harm.
        if (task.taskState == TaskClaimed) {
            continue;
        }
        // A task without its row can never be reached.
        const bool reached = i < rows.size() && prefs->level() >= rows[i].passLevel;
        // Reaching the level exactly is enough: with a passLevel of 10, level 9 gives 0 and level
        // 10 gives TaskReady.
        task.taskState = reached ? TaskReady : 0;
    }
    prefs->Save(PreferencesField::christmasTaskList);
    if (ChristmasActivityUI* window = ui(); window != nullptr && IsOpen()) {
        window->UpdateTask(false);
    }
}

// Returns the stored state without recalculating it; UpdateTaskState has to run for a new level to
// show.
int32_t ChristmasActivityUICtrl::CheckTaskState(int32_t index) const {
    const auto& tasks = Prefs()->Get(PreferencesField::christmasTaskList);
    if (index < 0 || static_cast<std::size_t>(index) >= tasks->size()) {
        return 0;
    }
    return (*tasks)[static_cast<std::size_t>(index)].taskState;
}

// Does not ask whether the task was ready. The caller must have checked that, as CollectReward
// does.
void ChristmasActivityUICtrl::FinishGetReward(int32_t index) {
    PreferencesMgr* prefs = Prefs();
    const auto& tasks = prefs->Get(PreferencesField::christmasTaskList);
    if (index < 0 || static_cast<std::size_t>(index) >= tasks->size()) {
        return;
    }
    (*tasks)[static_cast<std::size_t>(index)].taskState = TaskClaimed;
    prefs->Save(PreferencesField::christmasTaskList);
}

// A list of the right length carries its days over; any other is started again.
void ChristmasActivityUICtrl::InitSignDatas() {
    PreferencesMgr* prefs = Prefs();
    if (prefs->Get(PreferencesField::christmasSignsList)->size() == SignDays) {
        return;
    }
    // Days are numbered 0 to 6, matching the list index that SignIn uses.
    auto signs = std::make_shared<std::vector<Data::ChristmasSigns>>(SignDays);
    for (int32_t day = 0; day < SignDays; ++day) {
        (*signs)[static_cast<std::size_t>(day)].day = day;
    }
    prefs->Replace(PreferencesField::christmasSignsList, std::move(signs));
}

// Keeps a list of the right length with its claims; otherwise builds one with ids 0 to 4. Levels
// already reached are applied by UpdateTaskState, not here.
void ChristmasActivityUICtrl::InitTaskData() {
    PreferencesMgr* prefs = Prefs();
    if (prefs->Get(PreferencesField::christmasTaskList)->size() == TaskCount) {
        return;
    }
    auto tasks = std::make_shared<std::vector<Data::ChristmasTaskDate>>(TaskCount);
    for (int32_t id = 0; id < TaskCount; ++id) {
        (*tasks)[static_cast<std::size_t>(id)].christmasTaskID = id;
    }
    prefs->Replace(PreferencesField::christmasTaskList, std::move(tasks));
}

// Clears only the daily limits. Points, the sign-in day and task claims stay as they are.
void ChristmasActivityUICtrl::ResetPreferencesDate() {
    PreferencesMgr* prefs = Prefs();
    prefs->Set(PreferencesField::christmasSpinCount, 0);
    prefs->Set(PreferencesField::christmasIsSign, false);
    prefs->ImmediateSendSave();
}

void ChristmasActivityUICtrl::OnServerNewDays(const Payload& /*arg*/) {
    if (Prefs()->GetPreferences() == nullptr) {
        return;
    }
    // The reset comes first, then the lists are created if their length is wrong; on an ordinary
    // new day both list calls change nothing.
    ResetPreferencesDate();
    InitSignDatas();
    InitTaskData();
}

void ChristmasActivityUICtrl::Toast(std::string_view key) const {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    // Without a language controller the key itself is shown, which works because the keys are
    // readable English sentences.
    MMGlobal::ShowToast(language != nullptr ? language->Get(key) : std::string(key));
}

// Sends the text first and then the kind, TipsCash or TipsPoints, as a separate message.
void ChristmasActivityUICtrl::Tips(std::string text, int32_t kind) const {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTipsUI, Payload(std::move(text)));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_IndexTipsUI, Payload(kind));
}

}  // namespace ProjectApp
