#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PPRedeemUI;

// The redeem-by-friends screen. Its listeners run in every build: at game start it asks the
// server for the redeem-by-friends records, and a new login day resets the day's redemptions.
// The screen needs the two models, which it holds only with the feature's build switch on, so
// only then does it open.
class PPRedeemUICtrl : public QuorelCore::BaseUICtrl {
  public:
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;

    // The open screen, or null.
    PPRedeemUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // C2S_info for the parts "SPEC_COINs" and "SPEC_COIN_records".
    static void SendInfoRequest();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnGameStartBefore(const QuorelCore::Payload& arg);
    void OnDisposeDailyPerferences(const QuorelCore::Payload& arg);
    void OnS2C_info(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_redeem_spec_coin(const QuorelCore::BaseS2CJsonProto& message);
    void RefreshScreen();
};

}  // namespace ProjectApp
