#pragma once

#include <string>

#include "core/mgr/Singleton.h"

namespace ProjectApp {

class InfoModel;
class LoginModel;

// Invitation and wake-up getters over the user info and the login reply. So far the two the
// start-up steps read; the wake-up figures come with the invitations. Main thread only.
class InvitedWakeUpGlobal : public QuorelCore::Singleton<InvitedWakeUpGlobal> {
  public:
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;

    // Takes the two models from the module registry.
    void Init();

    // The player has entered a friend's code.
    bool Invited() const;
    // The player's own code from the last login reply; empty before it.
    std::string InvitedCode() const;
};

}  // namespace ProjectApp
