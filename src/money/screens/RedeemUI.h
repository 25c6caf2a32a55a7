#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/BaseUI.h"
#include "util/text/CompatableValues.h"

namespace Toolkit {
class ComboBox;
class List;
class Object;
}  // namespace Toolkit

namespace UI::MM502_redeem {
class com_redeem;
}  // namespace UI::MM502_redeem

namespace ProjectApp {

class CashCardGCtrl;
class RedeemModel;
class RedeemUICtrl;

// The gift-card shop: the country box and the virtual list of the chosen country's cards, one
// tile controller per list cell. Its controller feeds it; RedeemUIRealize fetches its children.
class RedeemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RedeemUI";

    explicit RedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~RedeemUI() override;

    RedeemUICtrl* ctrl = nullptr;
    RedeemModel* mRedeemModel = nullptr;
    UI::MM502_redeem::com_redeem* ui = nullptr;
    Toolkit::List* list_giftRedeem = nullptr;
    Toolkit::ComboBox* com_country = nullptr;
    std::unique_ptr<QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<CashCardGCtrl>>>
        mGiftCardItems;

    void SetCountries();
    void SelectCountry(const std::string& code);
    void SetGiftCardListInfo();
    void OnCountriesChanged();
    void GiftCardItemRenderList(int index, Toolkit::Object& cell);
    std::unique_ptr<CashCardGCtrl> NewCardItem(Toolkit::Object* cell);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
