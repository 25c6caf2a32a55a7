#pragma once

#include <string>
#include <vector>

namespace QuorelCore {
class ListenerSet;
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class PayPalTrialUICtrl;

// The PayPal trial's only road to the server: it sends the trial's requests and hands the
// replies to its controller, each only when it carries no error; a reply with an error is dropped.
// Every user info reaches it, whoever asked for it.
class PayPalTrialProxy {
  public:
    explicit PayPalTrialProxy(PayPalTrialUICtrl& ctrl) : m_ctrl(ctrl) {}

    // Adds the reply listeners to the controller's set, which removes them when it ends.
    void AddServerListener(QuorelCore::ListenerSet& listeners);

    void SendPayPalTrialInfoReq();
    void SendFriendInfoReq(const std::vector<std::string>& uids);
    void SendReduceTimeReq();

    void On_S2C_info(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_friends_info(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_paypaltrial_reduce_time(const QuorelCore::BaseS2CJsonProto& message);

  private:
    PayPalTrialUICtrl& m_ctrl;
};

}  // namespace ProjectApp
