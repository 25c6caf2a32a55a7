/*
 * Hands the children of the bound package view to the base screen, and throws if the component has
 * another type.
 */
#include "money/screens/GPCardExchangeUIRealize.h"

#include <stdexcept>

#include "money/binders/CS611_googleplayCard/com_googleNumber.h"
#include "money/binders/CS611_googleplayCard/com_gpCardExchange.h"

namespace ProjectApp {

void GPCardExchangeUIRealize::OnBind() {
    auto* view = dynamic_cast<UI::CS611_googleplayCard::com_gpCardExchange*>(baseUI);
    if (view == nullptr) {
        throw std::runtime_error(
            "[GPCardExchangeUI]The bound component is not a com_gpCardExchange");
    }
    // The close button and the total sit in a nested component; without it both stay null, which
    // OnOpenBefore allows for.
    if (view->com_googleNumber_ != nullptr) {
        btn_close = view->com_googleNumber_->btn_close_;
        text_value = view->com_googleNumber_->text_value;
    }
    btn_exchange = view->btn_exchange_;
}

}  // namespace ProjectApp
