/*
 * Runs the chain of pop-ups at game start and keeps the invitation task's record up to date.
 * AddListener ties five controller messages to the handlers. InitGameStartProcess builds a task
 * sequence whose steps either dispatch an open message and wait or complete at once. The waiting
 * step is kept in procedure, and a NextGameStartProcess message completes it. EndProcess comes
 * last and clears that pointer.
 */
#include "core/startup/CommonInitCtrl.h"

#include <any>
#include <cstdint>

#include "activities/tasks/TaskAchievementGlobal.h"
#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/startup/GameStartConst.h"
#include "core/startup/StartupModuleFactories.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/Random.h"
#include "native/Channel.h"
#include "native/common/CommonGlobal.h"
#include "net/session/InfoModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::Payload;
using QuorelCore::TaskProcedure;

namespace {

constexpr const char* InviteTask = "Invite_N_Friends";

// Taking the method as a template argument leaves only the controller pointer to capture. The
// pointer is raw, so the sequence must not outlive the controller.
template <void (CommonInitCtrl::*Method)(TaskProcedure&)>
QuorelCore::TaskSequence::TaskFunc StepOf(CommonInitCtrl* ctrl) {
    return [ctrl](TaskProcedure& step) { (ctrl->*Method)(step); };
}

}  // namespace

// Defaulted here and not in the header, which only forward-declares TaskSequence: destroying the
// unique_ptr needs the complete type.
CommonInitCtrl::CommonInitCtrl() = default;
CommonInitCtrl::~CommonInitCtrl() = default;

void CommonInitCtrl::AddListener() {
    listeners.Add<&CommonInitCtrl::InitGameStartProcess>(ctrlDispatcher, CtrlMsg::GameStartProcess,
                                                         this);
    listeners.Add<&CommonInitCtrl::NextGameStartProcess>(ctrlDispatcher,
                                                         CtrlMsg::NextGameStartProcess, this);
    listeners.Add<&CommonInitCtrl::InitCommonTools>(ctrlDispatcher,
                                                    CtrlMsg::Preferences_InitComplete, this);
    listeners.Add<&CommonInitCtrl::SaveInviteTask>(ctrlDispatcher,
                                                   CtrlMsg::Module_InviteCountChange, this);
    listeners.Add<&CommonInitCtrl::InitInviteTask>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

// The chain's steps capture this controller: it goes with the controller.
void CommonInitCtrl::OnDispose() {
    procedure.reset();
    taskSequence.reset();
}

void CommonInitCtrl::InitCommonTools(const Payload& /*param*/) {
    CommonGlobal::Instance()->Init();
    InvitedWakeUpGlobal::Instance()->Init();
    TaskAchievementGlobal::Instance()->Init();
}

void CommonInitCtrl::SaveInviteTask(const Payload& param) {
    // The pointer form of any_cast gives null on a type mismatch, so a payload holding anything
    // but an int32_t, an int64_t included, is ignored without an exception.
    if (const int32_t* count = std::any_cast<int32_t>(&param)) {
        TaskAchievementGlobal::Instance()->RecordMaxValue(InviteTask, *count);
    }
}

void CommonInitCtrl::InitInviteTask(const Payload& /*param*/) {
    const InfoModel* info = CommonGlobal::Instance()->infoModel;
    // Each link of the session data may be absent; then nothing is recorded, rather than a count
    // of zero.
    if (info == nullptr || !info->infoData || !info->infoData->invite) {
        return;
    }
    TaskAchievementGlobal::Instance()->RecordMaxValue(InviteTask, info->infoData->invite->count);
}

void CommonInitCtrl::InitGameStartProcess(const Payload& /*param*/) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::gameStartCount, prefs->gameStartCount() + 1);
    // The choice uses the count read back after the increment: a stored 4 becomes 5 and is judged
    // as odd.
    const bool subscribe = ChooseSubscribe(prefs->gameStartCount());
    // A repeated start message replaces the earlier sequence and destroys it.
    taskSequence = std::make_unique<QuorelCore::TaskSequence>();
    taskSequence->Add(GameStartConst::openCheckIn, StepOf<&CommonInitCtrl::ShowCheckIn>(this))
        .Add(GameStartConst::openOffine, StepOf<&CommonInitCtrl::ShowOffline>(this))
        .Add(subscribe ? GameStartConst::OpenSubscribe : GameStartConst::OpenReferralCode,
             subscribe ? StepOf<&CommonInitCtrl::ShowSubscribe>(this)
                       : StepOf<&CommonInitCtrl::ShowReferralCode>(this))
        .Add(GameStartConst::OpenRaffle, StepOf<&CommonInitCtrl::ShowRaffleView>(this))
        .Add(StepOf<&CommonInitCtrl::EndProcess>(this));
    taskSequence->Run();
}

bool CommonInitCtrl::ChooseSubscribe(int32_t gameStartCount) {
    const bool subscribeOn = GameStartConst::OpenSubscribe;
    const bool referralOn = GameStartConst::OpenReferralCode;
    // The order of the tests decides. With both switches on, a VIP gets the referral step even if
    // invited; an invited player who is not a VIP gets the subscription step; everyone else goes
    // on to the draw.
    if ((!subscribeOn && referralOn) || (referralOn && CommonGlobal::Instance()->IsVip())) {
        return false;
    }
    if ((!referralOn && subscribeOn) ||
        (subscribeOn && InvitedWakeUpGlobal::Instance()->Invited())) {
        return true;
    }
    // Only element 0 is compared with the draw. With the default tables, count 5 is odd and
    // compares against 1.0, while count 6 compares against 0.0 and passes only on a draw of 0 or
    // less.
    const std::array<float, 2>& table =
        gameStartCount % 2 != 0 ? pluralProbability : singularProbability;
    const float r = Engine::Random::Value();
    return r <= table[0];
}

void CommonInitCtrl::NextGameStartProcess(const Payload& /*param*/) {
    // The local copy keeps the step alive during InvokeComplete, since a later step may replace or
    // reset procedure meanwhile.
    if (std::shared_ptr<TaskProcedure> waiting = procedure) {
        waiting->InvokeComplete();
    }
}

// A pop-up that no module of this build shows completes its step at once, so that the steps
// after it still come.
void CommonInitCtrl::OpenOrSkip(TaskProcedure& step, bool open, uint32_t msg) {
    // Stored before the dispatch, so that a pop-up closing during the dispatch already finds its
    // step to complete.
    procedure = step.shared_from_this();
    if (open && ctrlDispatcher->HasListener(msg)) {
        ctrlDispatcher->Dispatch(msg);
    } else {
        step.InvokeComplete();
    }
}

void CommonInitCtrl::ShowCheckIn(TaskProcedure& step) {
    procedure = step.shared_from_this();
    step.InvokeComplete();
}

void CommonInitCtrl::ShowOffline(TaskProcedure& step) {
    OpenOrSkip(step, CommonGlobal::Instance()->CanShowOffline(), CtrlMsg::OpenOffline);
}

void CommonInitCtrl::ShowSubscribe(TaskProcedure& step) {
    // The purchase history is queried even when the VIP test below then skips the pop-up.
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->queryPurchaseHistory();
    }
    OpenOrSkip(step, !CommonGlobal::Instance()->IsVip(), CtrlMsg::OpenSubscribe);
}

void CommonInitCtrl::ShowReferralCode(TaskProcedure& step) {
    OpenOrSkip(
        step,
        !InvitedWakeUpGlobal::Instance()->Invited() && !CommonGlobal::Instance()->GiftSwitch(),
        CtrlMsg::OpenReferralCode);
}

void CommonInitCtrl::ShowRaffleView(TaskProcedure& step) {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // The count must be exactly 2: a first or third login of the day completes the step without a
    // raffle.
    OpenOrSkip(step, CommonGlobal::Instance()->GiftSwitch() && prefs->loginGameTodayTimes() == 2,
               CtrlMsg::OpenRaffle);
}

void CommonInitCtrl::EndProcess(TaskProcedure& /*step*/) {
    // From here on a late NextGameStartProcess message finds no step and does nothing.
    procedure.reset();
    LogUtil::Log("游戏启动弹窗流程结束");
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeCommonInitCtrl() {
    return std::make_unique<CommonInitCtrl>();
}

}  // namespace ProjectApp
