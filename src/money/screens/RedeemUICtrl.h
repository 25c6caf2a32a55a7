#pragma once

#include <memory>
#include <string>

#include "money/roads/PropRedeemOrder.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class GiftOffRedeemUI;
class RedeemModel;
class RedeemUIRealize;

// The shop button's screen: with the gift switch on the gift-card shop, whose catalogue comes
// from the server (countries, then the cards of the chosen country with one fall-back to "US"),
// with it off the prop shop. It keeps the catalogue in RedeemModel for the whole run.
class RedeemUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* FallbackCountry = "US";

    // The gift switch read at the last opening.
    bool giftOn = false;
    RedeemModel* mRedeemModel = nullptr;
    // The prop shop's purchase waiting for its coins; it outlives the shop's screen.
    PropRedeemOrder propOrder;

    // The open forms, or null.
    RedeemUIRealize* giftOnUi() const;
    GiftOffRedeemUI* giftOffUi() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnBackToMain(const QuorelCore::Payload& arg = {});
    void UpdataInfo(const QuorelCore::Payload& /*arg*/ = {}) {}
    void RequestCountries();
    void OnPostGiftList(const std::string& code);
    void OnS2C_gift_country(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_gift_list(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_update_credit(const QuorelCore::BaseS2CJsonProto& message) {
        propOrder.OnCreditUpdate(message);
    }

  protected:
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    static bool IsOpen(const std::shared_ptr<QuorelCore::BaseUI>& form);

    std::shared_ptr<QuorelCore::BaseUI> giftOnForm;
    std::shared_ptr<QuorelCore::BaseUI> giftOffForm;
};

}  // namespace ProjectApp
