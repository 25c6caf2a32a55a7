#include "money/screens/RedeemUIRealize.h"

#include <stdexcept>

#include "money/binders/MM502_redeem/com_redeem.h"
#include "toolkit/Controller.h"

namespace ProjectApp {

void RedeemUIRealize::OnBind() {
    ui = dynamic_cast<UI::MM502_redeem::com_redeem*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[RedeemUI]The bound component is not a com_redeem");
    }
    list_giftRedeem = ui->list_giftRedeem;
    com_country = ui->com_country;
    if (ui->cont_gift != nullptr) {
        ui->cont_gift->SetSelectedIndex(UI::MM502_redeem::com_redeem::giftOn);
    }
}

}  // namespace ProjectApp
