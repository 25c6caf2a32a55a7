#pragma once

#include <string>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore::Data {
struct FirebaseUserInfo;
}

namespace ProjectApp {

class InfoModel;

// Turns the native sign-in and phone-check results into profile updates for the game server, and
// counts rewarded videos and successful shares for the task lists. Main thread only.
class ChannelMsg_CommonCtrl : public QuorelCore::BaseCtrl {
  public:
    // A successful sign-in takes its nick, icon, sex, e-mail and push token into the profile; the
    // bound phone number and the profile's other fields keep their values.
    void LoginBindToken(const QuorelCore::Payload& payload);
    // A verified phone number becomes the profile's mobile.
    void BindMobile(const QuorelCore::Payload& payload);
    void PlayVedio(const QuorelCore::Payload& payload);
    // Only a share that was made counts.
    void OnShareSuccess(const QuorelCore::Payload& payload);
    // Sends the profile's six sent fields as they are held now.
    void RequsetC2S_set_personal();

    // The sign-in record as logged: its identity, token, e-mail and phone number hidden.
    static std::string MaskedRecord(const QuorelCore::Data::FirebaseUserInfo& info);

  protected:
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    InfoModel* infoModel = nullptr;
};

}  // namespace ProjectApp
