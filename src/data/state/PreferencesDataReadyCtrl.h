#pragma once

#include <cstdint>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

class LoginModel;

// The new-day check at each start-up: once the player's document has been
// taken from the login reply, the server's date and login-day count are
// compared with the stored ones, the logins are counted, and the day messages
// are raised: DisposeDailyPerferences at once, NewDays and ServerNewDays at
// game start, when the features that react to them are ready. It uses the
// login reply's time: a day that changes while the app runs is not seen here.
class PreferencesDataReadyCtrl : public QuorelCore::BaseCtrl {
  public:
    LoginModel* userModel = nullptr;
    // CtrlMsg ids held back until game start, in the order added.
    std::vector<uint32_t> msgList;

    // The check, then one more game start counted.
    void PreferenceDataReady(const QuorelCore::Payload& payload);
    void InspectionNewDay();
    // Dispatches the held-back ids in order, then forgets them.
    void SendCtrlMsg(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
};

}  // namespace ProjectApp
