#pragma once

#include <memory>
#include <string_view>

#include "money/binders/CS613_pp_redeem/btn_faceBook.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// The PayPal e-mail and sign-in page of the package; the screen does not show it.
class com_pp_login : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk07";

    // Pages of its controllers.
    static constexpr int email = 0;
    static constexpr int login = 1;
    static constexpr int confrim = 2;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "com_raypal", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(3, "btn_redeem", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "textp_email", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(5, "textp_retype", Toolkit::ChildKind::Input),
        Toolkit::BoundMember::Child(6, "btn_google", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "btn_facebook", Toolkit::ChildKind::Button,
                                    UI::CS613_pp_redeem::btn_faceBook::URL),
        Toolkit::BoundMember::Child(8, "text_errCode", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Component* com_raypal = nullptr;
    Toolkit::Button* btn_redeem = nullptr;
    Toolkit::TextInput* textp_email = nullptr;
    Toolkit::TextInput* textp_retype = nullptr;
    Toolkit::Button* btn_google = nullptr;
    UI::CS613_pp_redeem::btn_faceBook* btn_facebook = nullptr;
    Toolkit::TextField* text_errCode = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_pp_login> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
