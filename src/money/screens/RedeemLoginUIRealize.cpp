#include "money/screens/RedeemLoginUIRealize.h"

#include <stdexcept>

#include "money/binders/MM502_redeem/com_login.h"
#include "toolkit/Button.h"

namespace ProjectApp {

void RedeemLoginUIRealize::OnBind() {
    ui = dynamic_cast<UI::MM502_redeem::com_login*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[RedeemLoginUI]The bound component is not a com_login");
    }
    textp_email = ui->textp_email;
    textp_retype = ui->textp_retype;
    btn_redeem = ui->btn_redeem;
    com_card = ui->com_card;
    cont_showStatus = ui->cont_showStatus;
    if (btn_redeem != nullptr) {
        btn_redeem->SetIcon("");
    }
}

}  // namespace ProjectApp
