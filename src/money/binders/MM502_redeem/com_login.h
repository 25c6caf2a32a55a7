#pragma once

#include <memory>
#include <string_view>

#include "money/binders/MM502_redeem/com_cardImg.h"
#include "money/binders/MM502_redeem/com_coin.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// The account screen: the card, its price and the phone number typed twice.
class com_login : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc06";

    // Page numbers of its controllers.
    static constexpr int email = 0;
    static constexpr int login = 1;
    static constexpr int confrim = 2;
    static constexpr int ShowStatus_login = 1;
    static constexpr int ShowStatus_confrim = 2;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Child(3, "com_card", Toolkit::ChildKind::Component,
                                    UI::MM502_redeem::com_cardImg::URL),
        Toolkit::BoundMember::Child(4, "btn_redeem", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "com_coin", Toolkit::ChildKind::Component,
                                    UI::MM502_redeem::com_coin::URL),
        Toolkit::BoundMember::Child(6, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "textp_email", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(8, "textp_retype", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(9, "ipone1", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(10, "ipone2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "text_emailErr", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(12, "text_emailErr_2", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(13, "text_errCode", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(14, "btn_google", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(15, "btn_facebook", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(16, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    UI::MM502_redeem::com_cardImg* com_card = nullptr;
    Toolkit::Button* btn_redeem = nullptr;
    UI::MM502_redeem::com_coin* com_coin = nullptr;
    Toolkit::TextField* text_title = nullptr;
    Toolkit::TextInput* textp_email = nullptr;
    Toolkit::TextInput* textp_retype = nullptr;
    Toolkit::TextField* ipone1 = nullptr;
    Toolkit::TextField* ipone2 = nullptr;
    Toolkit::TextField* text_emailErr = nullptr;
    Toolkit::TextField* text_emailErr_2 = nullptr;
    Toolkit::TextField* text_errCode = nullptr;
    Toolkit::Button* btn_google = nullptr;
    Toolkit::Button* btn_facebook = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_login> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
