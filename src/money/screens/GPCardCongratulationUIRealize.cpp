/*
 * Copies the children of the bound package view into the base screen's pointers and turns the
 * flight on; a component of another type throws.
 */
#include "money/screens/GPCardCongratulationUIRealize.h"

#include <stdexcept>

#include "money/binders/CS611_googleplayCard/com_gpCardCongratulations.h"

namespace ProjectApp {

void GPCardCongratulationUIRealize::OnBind() {
    auto* view = dynamic_cast<UI::CS611_googleplayCard::com_gpCardCongratulations*>(baseUI);
    if (view == nullptr) {
        throw std::runtime_error(
            "[GPCardCongratulationUI]The bound component is not a com_gpCardCongratulations");
    }
    text_value = view->text_value;
    btn_googleClaim = view->btn_googleClaim;
    btn_noThanks = view->btn_noThanks;
    gld_gpCardEndPos = view->gld_gpCardEndPos;
    // The order matters: PlayCardFly delays a card by its index, and the last entry carries the
    // finish callback.
    img_gpCards = {view->img_gpCard1, view->img_gpCard2, view->img_gpCard3, view->img_gpCard4,
                   view->img_gpCard5};
    needFlyEffect = true;
}

}  // namespace ProjectApp
