#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class InfoModel;
class LoginModel;

namespace Protocol {
struct Basic;
struct Conf;
struct Personal;
struct Update;
}  // namespace Protocol

// The money module's mirror of the login reply and the user info: the getters every money
// feature reads, the new server day at configuration time, the app-update offer of each login,
// the gift switch handed on to the pages, and the balance messages it copies into the user info.
class MmGlobalCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr double DefaultIdp = 100.0;

    // Null outside its Init to Dispose life.
    static MmGlobalCtrl* instance() { return s_instance; }

    // The app-update offer of the last login reply; null when it offered none.
    static inline std::shared_ptr<Protocol::Update> update;

    LoginModel* loginModel = nullptr;
    InfoModel* infoModel = nullptr;
    bool isLoginSuccess = false;
    bool isGameStart = false;

    // Each getter gives its default when the model, the reply or a record on the way is missing.
    int32_t LoginDays() const;
    bool IsNewUser() const;
    bool giftSwitch() const;
    const Protocol::Basic* basic() const;
    int32_t credit() const;
    const Protocol::Personal* personal() const;
    const Protocol::Conf* Conf() const;
    std::string uid() const;
    std::string inviteCode() const;
    std::string IpCountry() const;
    double idp() const;
    int32_t interstitialTimeInterval() const;

    // The pages show or hide themselves by 201; the controller itself has nothing to do on it.
    virtual void UpdateUI_GiftSwitch(const QuorelCore::Payload& payload);

    void OnConfigInitComplete(const QuorelCore::Payload& payload);
    void OnGameStart(const QuorelCore::Payload& payload);
    void OnLoginSuccess(const QuorelCore::Payload& payload);
    void OnGiftSwitchChange(const QuorelCore::Payload& payload);
    void OnDisconnect(const QuorelCore::Payload& payload);

    void On_S2C_reg_login(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_update_spec_coin(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_update_credit(const QuorelCore::BaseS2CJsonProto& message);
    void On_S2C_info(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    Protocol::Basic* MutableBasic() const;
    void SendGiftSwitch();

    static inline MmGlobalCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
