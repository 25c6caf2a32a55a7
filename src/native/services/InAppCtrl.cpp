/*
 * Turns owned "iap_" goods into consume requests and, after a buy, keeps asking the store for its
 * purchase history. Consume is reached from two sides, the user info already held at game start
 * and each later S2C_info, with isProcessFinish deciding which one handles early data. The polling
 * state, loopTween and queryCount, is reset together in StopLoop, which a new buy, an awaited
 * consume answer, the last poll and disposal go through.
 */
#include "native/services/InAppCtrl.h"

#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/services/IAPConsumeRequests.h"
#include "net/protocol/Basic.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void InAppCtrl::OnInit() {
    instance = this;
    infoModel = dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
}

void InAppCtrl::OnDispose() {
    // The repeating call captures this, so it must be killed before the object goes away.
    StopLoop();
    if (instance == this) {
        instance = nullptr;
    }
}

void InAppCtrl::AddListener() {
    listeners.Add<&InAppCtrl::OnGameStartFinish>(QuorelCore::CtrlDispatcher::Instance(),
                                                 CtrlMsg::Game_Start, this);
}

void InAppCtrl::AddServerListener() {
    IAPConsumeRequests::Instance()->Attach();
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&InAppCtrl::OnS2C_info>(net, "S2C_info", this);
    listeners.Add<&InAppCtrl::OnS2C_consume_IAP_item>(net, "S2C_consume_IAP_item", this);
}

void InAppCtrl::RemoveServerListener() {
    IAPConsumeRequests::Instance()->Detach();
}

void InAppCtrl::OnGameStartFinish(const QuorelCore::Payload& /*payload*/) {
    isProcessFinish = true;
    // OnS2C_info drops messages until the flag above is set, so goods listed before game start are
    // picked up here from the model.
    if (infoModel != nullptr && infoModel->infoData) {
        Consume(infoModel->infoData->basic);
    }
}

void InAppCtrl::OnS2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* info = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (info == nullptr || !info->err.empty() || !isProcessFinish || !info->data) {
        return;
    }
    Consume(info->data->basic);
}

void InAppCtrl::Consume(const std::shared_ptr<Protocol::Basic>& basic) {
    if (!basic || !basic->IAP_items) {
        return;
    }
    IAPConsumeRequests* requests = IAPConsumeRequests::Instance();
    for (const QuorelCore::Data::IAPItem& item : *basic->IAP_items) {
        // Searching backwards from position 0 makes this a prefix test: "iap_gem" passes,
        // "my_iap_gem" does not.
        if (item.count > 0 && item.id.rfind("iap_", 0) == 0) {
            requests->Send(item.id, item.count);
        }
    }
}

void InAppCtrl::InAppBuy(std::string_view productId) {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->clickInAppBuyBtn(productId);
    }
    // A buy during a running loop replaces it and starts again from zero polls.
    StopLoop();
    loopTween = Tween::Scheduler::Instance().Repeat(
        QueryInterval, [this] { OnLoopHistory(); }, -1, {}, true);
}

void InAppCtrl::OnLoopHistory() {
    // With queryMax at 5, ticks one to five query the store; the sixth finds queryCount at 5 and
    // ends the loop. A tick without a channel still counts.
    if (queryCount < queryMax) {
        ++queryCount;
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->queryPurchaseHistory();
        }
        return;
    }
    StopLoop();
}

void InAppCtrl::OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message) {
    if (!IAPConsumeRequests::Instance()->AnswersWaiting(message)) {
        LogUtil::LogWarning("[InAppCtrl]S2C_consume_IAP_item answers no request sent; ignored");
        return;
    }
    StopLoop();
}

void InAppCtrl::StopLoop() {
    if (loopTween.IsValid()) {
        Tween::Scheduler::Instance().Kill(loopTween);
        loopTween = {};
    }
    queryCount = 0;
}

}  // namespace ProjectApp
