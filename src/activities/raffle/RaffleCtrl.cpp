/*
 * Carries the raffle's requests to the server and its answers into the model. Messages on the
 * control bus trigger the requests; an answer with pool state or history is stored in the model
 * first and then announced, so listeners read fresh data. Purchases, free tickets and claimed
 * prizes don't edit the model: a successful answer asks for the pool state again. The opening
 * sequence runs beside this and rests on one shared field, procedure, which holds the step waiting
 * for NextRafflePopupsProcess.
 */
#include "activities/raffle/RaffleCtrl.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleModel.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_common_raffle_extra_info.h"
#include "net/protocol/C2S_common_raffle_history.h"
#include "net/protocol/C2S_common_raffle_pool_buy_ticket.h"
#include "net/protocol/C2S_common_raffle_pool_free_ticket.h"
#include "net/protocol/C2S_get_common_raffle_reward.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_common_raffle_extra_info.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::BaseS2CJsonProto;
using QuorelCore::Payload;
using QuorelCore::TaskProcedure;

namespace {

// Wraps a member function as a sequence step. The lambda keeps a bare controller pointer, so the
// sequence must not outlive the controller.
template <void (RaffleCtrl::*Method)(TaskProcedure&)>
QuorelCore::TaskSequence::TaskFunc StepOf(RaffleCtrl* ctrl) {
    return [ctrl](TaskProcedure& step) { (ctrl->*Method)(step); };
}

bool Send(const auto& message) {
    return QuorelCore::WSNetMgr::Instance()->Send(message);
}

// The coins held; none before the player's preferences are in.
double HeldDiamonds() {
    try {
        return CommonGlobal::Instance()->Diamonds();
    } catch (const std::logic_error&) {
        // With 0 coins, a pack with a price above zero is refused until the preferences are in.
        return 0.0;
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TaskSequence, and the unique_ptr member needs the complete type to delete it.
RaffleCtrl::RaffleCtrl() = default;
RaffleCtrl::~RaffleCtrl() = default;

void RaffleCtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
    }
}

// The sequence's steps capture this controller: it goes with the controller.
void RaffleCtrl::OnDispose() {
    procedure.reset();
    taskSequence.reset();
}

void RaffleCtrl::AddListener() {
    listeners.Add<&RaffleCtrl::InitRafflePopupsProcess>(ctrlDispatcher,
                                                        CtrlMsg::InitRafflePopupsProcess, this);
    listeners.Add<&RaffleCtrl::NextGameStartProcess>(ctrlDispatcher,
                                                     CtrlMsg::NextRafflePopupsProcess, this);
    listeners.Add<&RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket>(
        ctrlDispatcher, CtrlMsg::BuyTicketMsg, this);
    listeners.Add<&RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket>(
        ctrlDispatcher, CtrlMsg::GetFreeOrADTicketMsg, this);
    listeners.Add<&RaffleCtrl::RequsetC2S_get_common_raffle_reward>(
        ctrlDispatcher, CtrlMsg::GetRaffleRewardMsg, this);
    listeners.Add<&RaffleCtrl::RequestRaffleBasicInfo>(ctrlDispatcher, CtrlMsg::ReqRaffleBasicInfo,
                                                       this);
    listeners.Add<&RaffleCtrl::RequestC2S_common_raffle_extra_info>(
        ctrlDispatcher, CtrlMsg::ReqRaffleExtraInfo, this);
    listeners.Add<&RaffleCtrl::RequestC2S_common_raffle_history>(
        ctrlDispatcher, CtrlMsg::ReqRaffleHistoryInfo, this);
}

void RaffleCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&RaffleCtrl::OnExtraInfo>(net, "S2C_common_raffle_extra_info", this);
    listeners.Add<&RaffleCtrl::OnHistory>(net, "S2C_common_raffle_history", this);
    listeners.Add<&RaffleCtrl::OnBuyTicket>(net, "S2C_common_raffle_pool_buy_ticket", this);
    listeners.Add<&RaffleCtrl::OnFreeTicket>(net, "S2C_common_raffle_pool_free_ticket", this);
    listeners.Add<&RaffleCtrl::OnReward>(net, "S2C_get_common_raffle_reward", this);
}

// --- Requests ---

// A kind still waiting for its answer is not asked for again.
void RaffleCtrl::RequestRaffleBasicInfo(const Payload& /*param*/) {
    if (!c2sRaffleExtraInfo) {
        RequestC2S_common_raffle_extra_info();
    }
    if (!c2sRafflehistoryInfo) {
        RequestC2S_common_raffle_history();
    }
}

// A request the channel refused leaves its kind free to be asked for at the next opening.
void RaffleCtrl::RequestC2S_common_raffle_extra_info(const Payload& /*param*/) {
    if (Send(Protocol::C2S_common_raffle_extra_info())) {
        c2sRaffleExtraInfo = true;
    }
}

void RaffleCtrl::RequestC2S_common_raffle_history(const Payload& /*param*/) {
    if (Send(Protocol::C2S_common_raffle_history())) {
        c2sRafflehistoryInfo = true;
    }
}

// The coins are checked against the pack's undiscounted price, though the screen shows the
// discounted one. A pack whose purchase waits for its answer is not asked for again.
void RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket(const Payload& param) {
    const int32_t* position = std::any_cast<int32_t>(&param);
    if (position == nullptr) {
        LogUtil::LogWarning("[RaffleCtrl]BuyTicketMsg without a shop position");
        return;
    }
    if (std::find(buying.begin(), buying.end(), *position) != buying.end()) {
        LogUtil::LogWarning("[RaffleCtrl]That pack's purchase is still waiting for its answer");
        return;
    }
    // Set before the pack and balance checks, so index may hold a position whose purchase never
    // went out. OnBuyTicket falls back on it only when no purchase is waiting.
    index = *position;
    const Protocol::RaffleTicket* pack = RaffleModel::ShopAt(index);
    if (pack == nullptr) {
        return;
    }
    // Reported before the balance check, so a tap without enough coins is counted too.
    ChannelMgr::Instance()->SendStatisticEventWithParam(BuyTicketEvent,
                                                        std::to_string(pack->tickets));
    // Holding exactly the price is enough: for a pack of 500, 500 coins pass and 499 open the tip.
    if (HeldDiamonds() < static_cast<double>(pack->price)) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTipsUI,
                                   Payload(std::string(NotEnoughDiamonds)));
        return;
    }
    Protocol::C2S_common_raffle_pool_buy_ticket request;
    request.data.price_type = index;
    // Only a purchase that was really sent joins the queue. One that never went out would get no
    // answer, and would stay in front and take the answer meant for the next pack.
    if (Send(request)) {
        buying.push_back(index);
    }
}

void RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket(const Payload& param) {
    Protocol::C2S_common_raffle_pool_free_ticket request;
    // A payload that is empty or not a bool leaves the request's ad field at its default.
    if (const bool* video = std::any_cast<bool>(&param)) {
        request.data.ad = *video;
    }
    Send(request);
}

void RaffleCtrl::RequsetC2S_get_common_raffle_reward(const Payload& /*param*/) {
    Send(Protocol::C2S_get_common_raffle_reward());
}

// --- Replies ---

// An error answer ends the wait too, so that a later opening asks again.
void RaffleCtrl::OnExtraInfo(const BaseS2CJsonProto& message) {
    c2sRaffleExtraInfo = false;
    const auto* reply = dynamic_cast<const Protocol::S2C_common_raffle_extra_info*>(&message);
    if (reply == nullptr || !reply->err.empty() || model == nullptr) {
        return;
    }
    // An answer without data leaves the model's earlier state in place and announces nothing.
    if (!reply->data) {
        LogUtil::LogWarning("[RaffleCtrl]S2C_common_raffle_extra_info without data");
        return;
    }
    model->extraInfo = reply->data;
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleExtraInfo);
}

void RaffleCtrl::OnHistory(const BaseS2CJsonProto& message) {
    c2sRafflehistoryInfo = false;
    const auto* reply = dynamic_cast<const Protocol::S2C_common_raffle_history*>(&message);
    if (reply == nullptr || !reply->err.empty() || model == nullptr) {
        return;
    }
    if (!reply->data) {
        LogUtil::LogWarning("[RaffleCtrl]S2C_common_raffle_history without data");
        return;
    }
    model->historyList = reply->data;
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleHistoryInfo);
}

void RaffleCtrl::OnBuyTicket(const BaseS2CJsonProto& message) {
    // The answer belongs to the oldest purchase waiting.
    int32_t answered = index;
    // The entry is removed before the error check, because a failed purchase uses up its answer
    // too. With 0 and 2 waiting, an error answers 0, and the next success shows the banner for
    // pack 2. Leaving 0 queued would credit that success to the wrong pack and block pack 0 from
    // being bought again.
    if (!buying.empty()) {
        answered = buying.front();
        buying.pop_front();
    }
    if (!message.err.empty()) {
        return;
    }
    const Protocol::RaffleTicket* pack = RaffleModel::ShopAt(answered);
    OpenTicketBanner(pack != nullptr ? pack->tickets : 0);
    // Called directly and not through RequestRaffleBasicInfo, so it goes out even while an earlier
    // request waits; that earlier answer may predate the purchase.
    RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::OnFreeTicket(const BaseS2CJsonProto& message) {
    if (!message.err.empty()) {
        return;
    }
    // Without a model the banner announces 1 ticket.
    OpenTicketBanner(model != nullptr ? model->freeTicket : 1);
    RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::OnReward(const BaseS2CJsonProto& message) {
    if (message.err.empty()) {
        RequestC2S_common_raffle_extra_info();
    }
}

void RaffleCtrl::OpenTicketBanner(int32_t tickets) {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::TicketBannerUI_Open, Payload(tickets));
}

// --- Opening sequence ---

void RaffleCtrl::InitRafflePopupsProcess(const Payload& /*param*/) {
    // Starting again drops the step that was waiting and replaces the old sequence, so a later
    // NextRafflePopupsProcess can't complete a step of the earlier run.
    procedure.reset();
    taskSequence = std::make_unique<QuorelCore::TaskSequence>();
    taskSequence->Add(StepOf<&RaffleCtrl::ShowRaffleRulesView>(this))
        .Add(StepOf<&RaffleCtrl::RaffleProcessFinish>(this));
    taskSequence->Run();
}

void RaffleCtrl::ShowRaffleRulesView(TaskProcedure& step) {
    // The step is kept so that NextGameStartProcess can complete it later; the sequence stays here
    // until then. It is stored before the dispatch, since a listener may answer from inside that
    // call and must find it.
    procedure = step.shared_from_this();
    ctrlDispatcher->Dispatch(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::NextGameStartProcess(const Payload& /*param*/) {
    // The field is cleared before the step completes, because completing it can run
    // RaffleProcessFinish at once, which stores its own step there. Clearing afterwards would lose
    // that step. The local pointer keeps the finished step alive during the call, and a message
    // that arrives with nothing waiting does nothing.
    if (std::shared_ptr<TaskProcedure> waiting = procedure) {
        procedure.reset();
        waiting->InvokeComplete();
    }
}

void RaffleCtrl::RaffleProcessFinish(TaskProcedure& step) {
    // The last step waits as well: it sends the first requests and announces the end of the
    // popups, but completes only on another NextRafflePopupsProcess.
    procedure = step.shared_from_this();
    RequestRaffleBasicInfo();
    ctrlDispatcher->Dispatch(CtrlMsg::RafflePopupsProcessFinish);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeRaffleCtrl() {
    return std::make_unique<RaffleCtrl>();
}

}  // namespace ProjectApp
