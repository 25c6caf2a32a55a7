#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "presentation/BaseUI.h"

namespace UI::MM502_redeem {
class com_redeem;
}  // namespace UI::MM502_redeem

namespace ProjectApp {

class CashCardGCtrl;
class RedeemModel;
class RedeemUICtrl;
struct DiamondCardData;

namespace Data {
struct PropRedeemVO;
}  // namespace Data

// The prop shop of the gift switch's off state: one tile per "PropRedeem" row, bought for coins
// through the shop's controller, which pairs each purchase with its coin answer.
class GiftOffRedeemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RedeemUI";
    static constexpr const char* IconPackage = "ui://A000_common/";

    explicit GiftOffRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~GiftOffRedeemUI() override;

    RedeemUICtrl* ctrl = nullptr;
    RedeemModel* mRedeemModel = nullptr;
    UI::MM502_redeem::com_redeem* ui = nullptr;
    std::vector<std::unique_ptr<CashCardGCtrl>> tiles;

    void RedeemProp(const DiamondCardData& card);
    // A row the shop can offer: every prop position inside the prop counts, with its count.
    static bool Offerable(const Data::PropRedeemVO& row, size_t propKinds);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
};

}  // namespace ProjectApp
