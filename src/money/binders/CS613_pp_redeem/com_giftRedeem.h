#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// The redeem page: prices, the player's cash, the 20 friend slots and the redeem button.
class com_giftRedeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk02";

    // Pages of its controllers.
    static constexpr int play = 0;
    static constexpr int get = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_paypal"),
        Toolkit::BoundMember::Child(1, "tv_card_price", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "tv_you_cash", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "tv_max_price", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "btn_get_more", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "tv_card_price_2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "list_friend", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(7, "btn_redeem", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(8, "btn_giftWallet", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_paypal = nullptr;
    Toolkit::TextField* tv_card_price = nullptr;
    Toolkit::TextField* tv_you_cash = nullptr;
    Toolkit::TextField* tv_max_price = nullptr;
    Toolkit::Button* btn_get_more = nullptr;
    Toolkit::TextField* tv_card_price_2 = nullptr;
    Toolkit::List* list_friend = nullptr;
    Toolkit::Button* btn_redeem = nullptr;
    Toolkit::Button* btn_giftWallet = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_giftRedeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
