#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "money/roads/DiamondCardData.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class InfoModel;
class LoginModel;
class RedeemLoginUIRealize;

// The account screen of a gift card: it checks the phone number typed twice, sends the redeem
// request with that number once per opening and shows the server's answer.
class RedeemLoginUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* PhoneIsBlank = "PHONE IS BLANK";
    static constexpr const char* PhoneNotRight = "PHONE NOT RIGHT";
    static constexpr const char* PhoneNotEqual = "PHONE NOT EQUAL";
    static constexpr const char* SuccessTitle = "SUCCESS";
    static constexpr const char* SuccessText =
        "Congratulations! You have successfully redeemed! The gift card will reach your account "
        "in 3~7 Days!";
    static constexpr const char* SuccessButton = "OK";
    static constexpr float InfoDelaySeconds = 1.0f;

    std::optional<DiamondCardData> diamondCard;
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;

    // The open screen, or null.
    RedeemLoginUIRealize* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    // The entry check of the redeem button; a passing check sends the request.
    void EmailLogin();
    void BindLoginTokenFinish(const QuorelCore::Payload& arg = {});
    void BindMobile(const QuorelCore::Payload& arg = {});
    void RedeemCard();
    void RequestC2S_redeem(const std::string& email);
    void OnS2C_redeemGifts(const QuorelCore::BaseS2CJsonProto& message);
    static void RequestC2S_Info(const std::string& field);
    // "-" and the price floating down from the title bar's coin counter.
    static void ShowCoinDeduction(int32_t credit);
    // The check's message for two entries, or "" when they pass.
    static std::string EntryFault(const std::string& first, const std::string& second);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    // Sends when the entries pass and nothing was sent in this opening yet.
    void SendIfChecked(bool showFault);

    // The confirmed number of this opening's request; set once it has gone out.
    std::optional<std::string> sentMobile;
};

}  // namespace ProjectApp
