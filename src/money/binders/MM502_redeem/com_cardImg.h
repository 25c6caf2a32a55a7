#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// A card's picture: the store's page and face value, or a prop offer's icon and count.
class com_cardImg : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc04";

    // Page numbers of its controllers.
    static constexpr int Showstatus_Amazon = 0;
    static constexpr int Showstatus_Google_play = 1;
    static constexpr int Showstatus_iTunes = 2;
    static constexpr int Showstatus_Playstation_Network = 3;
    static constexpr int Showstatus_Steam_Wallet = 4;
    static constexpr int Showstatus_Xbox_Live = 5;
    static constexpr int Showstatus_PayPal = 6;
    static constexpr int ShowStatus_Amazon = 0;
    static constexpr int ShowStatus_Googleplay = 1;
    static constexpr int ShowStatus_iTunes = 2;
    static constexpr int ShowStatus_PlaystationNetwork = 3;
    static constexpr int ShowStatus_SteamWallet = 4;
    static constexpr int ShowStatus_XboxLive = 5;
    static constexpr int ShowStatus_PayPal = 6;
    static constexpr int giftOff = 0;
    static constexpr int giftOn = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Controller(1, "cont_gift"),
        Toolkit::BoundMember::Child(15, "text_cashNumber", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(16, "gld_giftOff", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(17, "text_propCount", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::Controller* cont_gift = nullptr;
    Toolkit::TextField* text_cashNumber = nullptr;
    Toolkit::Loader* gld_giftOff = nullptr;
    Toolkit::TextField* text_propCount = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_cardImg> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
