#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "presentation/BaseUI.h"

namespace UI::MM512_PaypleRedeem {
class btn_redeem;
class com_paypleRedeem;
}  // namespace UI::MM512_PaypleRedeem

namespace ProjectApp {

namespace Data {
struct PaypalRedeemData;
struct PpCardVO;
}  // namespace Data

class PaypleRedeemUICtrl;

// The e-wallet order list: the cash balance in rupiah and one item per order with its amount,
// state, countdown and video progress. A tap on an item starts or shows its order.
class PaypleRedeemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypleRedeemUI";

    // The colours of an item's state stripe.
    static constexpr Engine::Color Green{0.26f, 0.78f, 0.31f, 1.0f};
    static constexpr Engine::Color Yellow{1.0f, 0.84f, 0.0f, 1.0f};
    static constexpr Engine::Color Red{0.9f, 0.16f, 0.16f, 1.0f};

    explicit PaypleRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);

    PaypleRedeemUICtrl* ctrl = nullptr;
    UI::MM512_PaypleRedeem::com_paypleRedeem* ui = nullptr;

    // --- Shared by the e-wallet screens ---
    // The saved order list; null before the preferences are read.
    static std::vector<Data::PaypalRedeemData>* Orders();
    // A text of the language table, the key itself where the table has none.
    static std::string Lang(std::string_view key);
    // "Processing", "Pending", "Sending", "Failure"; empty for an unplaced order.
    static std::string_view StateName(int32_t state);

    // The item's iconType page for a row type and the order's iconType.
    static int IconPage(int32_t rowType, int32_t orderIconType);
    // The item's description for the watched and needed videos of the order's state.
    static std::string DescText(int32_t watched, int32_t needed);

    // The balance, then the list.
    void UpdatePaypalValue();
    void RefereshData();
    // The countdowns and progress bars of the live orders.
    void UpdateTimer();
    void OnClick_Get(Data::PaypalRedeemData& order);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override { UpdateTimer(); }

  private:
    void FillItem(UI::MM512_PaypleRedeem::btn_redeem& item, size_t index,
                  const Data::PaypalRedeemData& order, const Data::PpCardVO& row);
    static void SetSliderInfo(UI::MM512_PaypleRedeem::btn_redeem& item, int32_t watched,
                              int32_t needed);
};

}  // namespace ProjectApp
