#pragma once

#include <memory>
#include <string_view>

#include "money/binders/CS610_paypalTrial/btn_cutTime.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::CS610_paypalTrial {

// The PayPal trial screen: the payout, the online-time countdown, the advert button with its
// countdown, both progress texts and the friends and share buttons.
class com_paypalTrial : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs610pptk03";

    // Pages of cont_button.
    static constexpr int Cont_button_2hTime = 0;
    static constexpr int Cont_button_2hTimeGray = 1;
    static constexpr int Cont_button_noReached = 2;
    static constexpr int Cont_button_get = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_button"),
        Toolkit::BoundMember::Child(1, "text_cardName", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "btn_watchAdCooling", Toolkit::ChildKind::Button,
                                    UI::CS610_paypalTrial::btn_cutTime::URL),
        Toolkit::BoundMember::Child(4, "text_redeemUSD", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "btn_whatsapp", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "text_hour", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "text_minute", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "text_second", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(9, "text_requireFriendsCount", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "text_requireCoolingTime", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "text_adCoolingTime", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(12, "btn_get", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(13, "btn_friendList", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_button = nullptr;
    Toolkit::TextField* text_cardName = nullptr;
    Toolkit::Button* btn_close = nullptr;
    UI::CS610_paypalTrial::btn_cutTime* btn_watchAdCooling = nullptr;
    Toolkit::TextField* text_redeemUSD = nullptr;
    Toolkit::Button* btn_whatsapp = nullptr;
    Toolkit::TextField* text_hour = nullptr;
    Toolkit::TextField* text_minute = nullptr;
    Toolkit::TextField* text_second = nullptr;
    Toolkit::TextField* text_requireFriendsCount = nullptr;
    Toolkit::TextField* text_requireCoolingTime = nullptr;
    Toolkit::TextField* text_adCoolingTime = nullptr;
    Toolkit::Button* btn_get = nullptr;
    Toolkit::Button* btn_friendList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_paypalTrial> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS610_paypalTrial
