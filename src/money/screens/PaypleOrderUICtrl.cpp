/*
 * Ties a screen to one saved order by remembering its id and finding the order again on demand.
 * OpenUI stores the id before it makes or opens the screen, so redeemData already answers while
 * the screen opens.
 */
#include "money/screens/PaypleOrderUICtrl.h"

#include <any>
#include <memory>
#include <vector>

#include "data/player/PreferencesRecords.h"
#include "money/screens/PaypleRedeemUI.h"

namespace ProjectApp {

Data::PaypalRedeemData* PaypleOrderUICtrl::redeemData() const {
    std::vector<Data::PaypalRedeemData>* orders = PaypleRedeemUI::Orders();
    if (!m_orderId || orders == nullptr) {
        return nullptr;
    }
    for (Data::PaypalRedeemData& order : *orders) {
        if (order.id == *m_orderId) {
            // This points into the vector itself, so use it at once and do not store it.
            return &order;
        }
    }
    return nullptr;
}

void PaypleOrderUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (arg.has_value()) {
        // The cast matches only a non-const PaypalRedeemData pointer. Another type or a null
        // pointer clears the id, while an empty payload keeps the earlier one.
        Data::PaypalRedeemData* const* order = std::any_cast<Data::PaypalRedeemData*>(&arg);
        m_orderId =
            order != nullptr && *order != nullptr ? std::optional((*order)->id) : std::nullopt;
    }
    if (HeldUI() == nullptr || HeldUI()->isClose) {
        m_ui = MakeUI();
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

}  // namespace ProjectApp
