#include "money/screens/PaypleCongratulationsUICtrl.h"

#include <any>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "money/screens/PaypleCongratulationsUI.h"
#include "money/screens/PaypleRedeemUI.h"

namespace ProjectApp {

Data::PaypalRedeemData* PaypleCongratulationsUICtrl::redeemData() const {
    std::vector<Data::PaypalRedeemData>* orders = PaypleRedeemUI::Orders();
    if (!m_orderId || orders == nullptr) {
        return nullptr;
    }
    for (Data::PaypalRedeemData& order : *orders) {
        if (order.id == *m_orderId) {
            return &order;
        }
    }
    return nullptr;
}

PaypleCongratulationsUI* PaypleCongratulationsUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleCongratulationsUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleCongratulationsUICtrl::MakeUI() {
    return CreateUI<PaypleCongratulationsUI>();
}

void PaypleCongratulationsUICtrl::AddListener() {
    listeners.Add<&PaypleCongratulationsUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PaypleCongratulationsUI_Open, this);
    listeners.Add<&PaypleCongratulationsUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PaypleCongratulationsUI_Close, this);
}

void PaypleCongratulationsUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (arg.has_value()) {
        Data::PaypalRedeemData* const* order = std::any_cast<Data::PaypalRedeemData*>(&arg);
        m_orderId = order != nullptr && *order != nullptr ? std::optional((*order)->id)
                                                          : std::nullopt;
    }
    if (ui() == nullptr) {
        m_ui = MakeUI();
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

}  // namespace ProjectApp
