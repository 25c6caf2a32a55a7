#include "money/model/BalanceCtrl.h"

#include <string>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {
namespace {

void Ask(const char* field) {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{field};
    request.Send();
}

}  // namespace

void BalanceCtrl::AddServerListener() {
    listeners.Add<&BalanceCtrl::On_S2C_info>(QuorelCore::WSNetDispatcher::Instance(), "S2C_info",
                                             this);
}

void BalanceCtrl::FetchGiftsListBalance() {
    Ask("gifts");
}

void BalanceCtrl::FetchCreditListBalance() {
    Ask("credits");
}

void BalanceCtrl::On_S2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (reply == nullptr || !reply->err.empty() || !reply->data) {
        return;
    }
    if (reply->data->gifts && !reply->data->gifts->empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_GiftBalance,
                                   QuorelCore::Payload(*reply->data->gifts));
    }
    if (reply->data->credits && !reply->data->credits->empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_CreditBalance,
                                   QuorelCore::Payload(*reply->data->credits));
    }
}

}  // namespace ProjectApp
