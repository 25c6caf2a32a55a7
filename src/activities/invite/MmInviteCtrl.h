#pragma once

#include <string>

#include "core/module/BaseCtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

// The invite page's road to the server: it asks for the invitation facts and sends a friend's
// code, and hands the login's facts and every answer on to the page as 301, 302 and 303. Its
// server listeners stay for the whole run.
class MmInviteCtrl : public QuorelCore::BaseCtrl {
  public:
    // True when the cached user info says so, and also when that info or its profile is missing.
    bool isInvited() const;
    // Asks for the "invite" part and gives the page the login's facts at once.
    void fetchInviteInfo();
    // The code goes unchanged.
    void doBeInvite(const std::string& code);

    void On_S2C_info(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_invited(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddServerListener() override;
};

}  // namespace ProjectApp
