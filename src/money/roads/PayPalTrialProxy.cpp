/*
 * Sends the trial's three requests and passes accepted replies on to the controller. A request
 * does not wait: its answer comes back later through the dispatcher, under a message name
 * registered in AddServerListener. The three handlers share one filter, Accepted, so a reply of
 * the wrong type, with an error or without data changes nothing. The proxy stores no trial data,
 * just the reference to its controller.
 */
#include "money/roads/PayPalTrialProxy.h"

#include "core/bus/ListenerSet.h"
#include "core/bus/WSNetDispatcher.h"
#include "money/screens/PayPalTrialUICtrl.h"
#include "net/protocol/C2S_friends_info.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_paypaltrial_reduce_time.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_paypaltrial_reduce_time.h"

namespace ProjectApp {
namespace {

// The reply as its own type, with its data, and without an error; null otherwise.
template <class T>
const T* Accepted(const QuorelCore::BaseS2CJsonProto& message) {
    // The cast on a pointer yields null for another type instead of throwing, and the checks below
    // then stop at once. A non-null result may therefore have its data dereferenced without
    // another check.
    const auto* reply = dynamic_cast<const T*>(&message);
    return reply != nullptr && reply->err.empty() && reply->data ? reply : nullptr;
}

}  // namespace

// The entries hold this proxy's plain address, so it must outlive them.
void PayPalTrialProxy::AddServerListener(QuorelCore::ListenerSet& listeners) {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&PayPalTrialProxy::On_S2C_paypaltrial_reduce_time>(
        net, "S2C_paypaltrial_reduce_time", this);
    listeners.Add<&PayPalTrialProxy::On_S2C_info>(net, "S2C_info", this);
    listeners.Add<&PayPalTrialProxy::On_S2C_friends_info>(net, "S2C_friends_info", this);
}

// The answer is an ordinary S2C_info, so it arrives in On_S2C_info.
void PayPalTrialProxy::SendPayPalTrialInfoReq() {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{"paypal_trial"};
    QuorelCore::RequestSender::Send(request);
}

void PayPalTrialProxy::SendFriendInfoReq(const std::vector<std::string>& uids) {
    Protocol::C2S_friends_info request;
    request.data.uids = uids;
    QuorelCore::RequestSender::Send(request);
}

void PayPalTrialProxy::SendReduceTimeReq() {
    Protocol::C2S_paypaltrial_reduce_time request;
    QuorelCore::RequestSender::Send(request);
}

void PayPalTrialProxy::On_S2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    if (const auto* reply = Accepted<Protocol::S2C_info>(message)) {
        // One reply feeds both updates, trial first and invites second.
        m_ctrl.OnPayPalTrialInfoUpdate(*reply->data);
        m_ctrl.OnInviteInfoUpdate(*reply->data);
    }
}

void PayPalTrialProxy::On_S2C_friends_info(const QuorelCore::BaseS2CJsonProto& message) {
    if (const auto* reply = Accepted<Protocol::S2C_friends_info>(message)) {
        m_ctrl.OnFriendInfoRespond(*reply->data);
    }
}

void PayPalTrialProxy::On_S2C_paypaltrial_reduce_time(const QuorelCore::BaseS2CJsonProto& message) {
    if (const auto* reply = Accepted<Protocol::S2C_paypaltrial_reduce_time>(message)) {
        // Just the status goes on, whatever its value; judging it is left to the controller.
        m_ctrl.OnReduceTimeRespond(reply->data->status);
    }
}

}  // namespace ProjectApp
