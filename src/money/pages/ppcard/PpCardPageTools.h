#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "money/model/MmUIToolCtrl.h"

namespace ProjectApp::Data {
struct PpCardVO;
}  // namespace ProjectApp::Data

namespace Mm::Scripts::UI::PpCard {

// What the PP-card pages share: opening the next page, toasts and statistic events.
struct PpCardPageTools {
    static constexpr std::string_view RedeemFail = "pp_card_redeem_fail";
    static constexpr std::string_view RedeemSuccess = "pp_card_redeem_success";
    static constexpr std::string_view NoOrderCheck = "_no_order_check";
    static constexpr std::string_view NoOrderInputEmail = "_no_order_input_email";
    static constexpr std::string_view ServerError = "_server_error";

    // The page's component on a page opened from the template; null when it did not open.
    template <class T>
    static T* Open(std::string_view path) {
        Engine::SceneObject* page = ProjectApp::MmUIToolCtrl::OpenTemplate(path);
        return page != nullptr ? page->GetComponent<T>() : nullptr;
    }
    static void Toast(std::string_view text);
    // The event with the card's value in decimal and the suffix as its parameter.
    static void SendStatistic(std::string_view event, const ProjectApp::Data::PpCardVO& card,
                              std::string_view suffix = {});
    // The card's value as the pages show it: "$" and two decimals.
    static std::string ValueText(int32_t reward);
};

}  // namespace Mm::Scripts::UI::PpCard
