#pragma once

#include <cstdint>
#include <string>

#include "core/mgr/Singleton.h"

namespace ProjectApp {

class InfoModel;
class LoginModel;

namespace Protocol {
struct Conf;
struct InviteWakeup;
struct Personal;
}  // namespace Protocol

// Invitation and wake-up getters over the user info and the login reply, for the wake-up screen,
// the watermark and the game-start steps. Every getter is safe before the first login and the
// first user info: the figures read 0 and the texts empty until they arrive. Main thread only.
class InvitedWakeUpGlobal : public QuorelCore::Singleton<InvitedWakeUpGlobal> {
  public:
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;

    // Takes the two models from the module registry.
    void Init();

    // The user info's profile, wake-up record and the login's configuration; null without them.
    Protocol::Personal* PersonalData() const;
    Protocol::InviteWakeup* InviteWakeUpData() const;
    Protocol::Conf* ConfData() const;

    // The player has entered a friend's code.
    bool Invited() const;
    // All invited friends.
    int32_t Summary() const;
    // Invited friends not active: the ones a wake-up is for.
    int32_t ActivedNumber() const;
    // Commission received, and commission waiting.
    int32_t SummaryTotal() const;
    int32_t SummaryPending() const;
    // The coins for entering a friend's code; 0 without the invitation settings.
    double BeInviteReward() const;
    // Gift switch on: the local cash value of one invitation; off: 0.
    double InvitedObtain() const;
    std::string InvitedObtainString() const;
    double InviteTotalObtain() const;
    std::string InviteTotalObtainString() const;
    // The player's own code from the last login reply; empty before it.
    std::string InvitedCode() const;
    // The share link base followed by the code; empty without the configuration.
    std::string InvitedLink() const;

  private:
    bool GiftSwitch() const;
    // The currency of the redeem settings; empty without them.
    std::string Currency() const;
    int32_t InviteCount() const;
};

}  // namespace ProjectApp
