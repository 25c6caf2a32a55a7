#pragma once

#include <memory>
#include <string>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class VerifyCodeUI;

// The code screen's controller: it opens the screen with the number the code went to, sends
// the typed code and, once the server confirms it, hands the number to the native phone-check
// answer, whose handler binds it to the player.
class VerifyCodeUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The number whose code was sent last.
    std::string phone_number;

    // The open screen, or null.
    VerifyCodeUI* ui() const;

    // Sends the code typed for the number and shows the wait spinner.
    void SendCode(const std::string& number, const std::string& code);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void AddServerListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnS2CVerifyCode(const QuorelCore::BaseS2CJsonProto& message);
};

}  // namespace ProjectApp
