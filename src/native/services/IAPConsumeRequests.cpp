/*
 * Keeps one open consumption request per product. Send marks a product as waiting once the request
 * is accepted, and the server's reply removes the mark and is kept in lastAnswer, which
 * AnswersWaiting compares with the message the controllers are handling. The two listeners behind
 * this are shared and counted through Attach and Detach, so those calls must come in pairs.
 */
#include "native/services/IAPConsumeRequests.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_consume_IAP_item.h"
#include "net/protocol/S2C_consume_IAP_item.h"

namespace ProjectApp {

void IAPConsumeRequests::Attach() {
    if (attached++ > 0) {
        return;
    }
    // Priority matters here: this listener must fill lastAnswer before a controller's handler asks
    // AnswersWaiting about the same message.
    listeners.AddPriority<&IAPConsumeRequests::OnS2C_consume_IAP_item>(
        QuorelCore::WSNetDispatcher::Instance(), "S2C_consume_IAP_item", this);
    listeners.AddPriority<&IAPConsumeRequests::OnRelogin>(QuorelCore::CtrlDispatcher::Instance(),
                                                          CtrlMsg::Login_ReloginSucceed, this);
}

void IAPConsumeRequests::Detach() {
    // The first test keeps a surplus Detach from taking the count below zero, which would make a
    // later Attach skip its registration.
    if (attached > 0 && --attached == 0) {
        listeners.RemoveAll();
    }
}

bool IAPConsumeRequests::Send(const std::string& productId, int32_t count) {
    if (IsWaiting(productId)) {
        return false;
    }
    Protocol::C2S_consume_IAP_item request;
    request.data.productId = productId;
    request.data.count = count;
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    if (net == nullptr || !net->Send(request)) {
        return false;
    }
    // Marked only after the channel took the request, so a refused product can be sent again on
    // the next call. False covers both a refused request and one still waiting.
    waiting.insert(productId);
    return true;
}

bool IAPConsumeRequests::IsWaiting(std::string_view productId) const {
    return waiting.find(productId) != waiting.end();
}

// Reads the recorded answer and not the waiting set, because the product has already been taken
// out of that set when the controllers ask.
bool IAPConsumeRequests::AnswersWaiting(const QuorelCore::BaseS2CJsonProto& message) const {
    const auto* reply = dynamic_cast<const Protocol::S2C_consume_IAP_item*>(&message);
    if (reply == nullptr || !reply->data || !reply->data->productId || !lastAnswer) {
        return false;
    }
    return lastAnswer->waited && lastAnswer->productId == *reply->data->productId;
}

void IAPConsumeRequests::Clear() {
    waiting.clear();
    lastAnswer.reset();
}

void IAPConsumeRequests::Dispose() {
    listeners.RemoveAll();
    Singleton::Dispose();
}

void IAPConsumeRequests::OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message) {
    // Forgotten first, so a reply without a product id cannot be matched with the answer before
    // it.
    lastAnswer.reset();
    const auto* reply = dynamic_cast<const Protocol::S2C_consume_IAP_item*>(&message);
    if (reply == nullptr || !reply->data || !reply->data->productId) {
        return;
    }
    const std::string& productId = *reply->data->productId;
    const auto found = waiting.find(productId);
    // Recorded before the erase below, while it is still known whether the product was waiting.
    // The reply's status plays no part: a refused consumption ends the wait as well.
    lastAnswer = Answer{productId, found != waiting.end()};
    if (found != waiting.end()) {
        waiting.erase(found);
    }
}

void IAPConsumeRequests::OnRelogin(const QuorelCore::Payload& /*payload*/) {
    Clear();
}

}  // namespace ProjectApp
