#pragma once

#include <memory>
#include <string_view>

#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_cardImg.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// One shop tile: the card's picture, title and price button.
class com_card : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_card", Toolkit::ChildKind::Button,
                                    UI::MM502_redeem::btn_coin::URL),
        Toolkit::BoundMember::Child(2, "com_img", Toolkit::ChildKind::Component,
                                    UI::MM502_redeem::com_cardImg::URL),
        Toolkit::BoundMember::Child(3, "text_title", Toolkit::ChildKind::Text),
    };

    UI::MM502_redeem::btn_coin* btn_card = nullptr;
    UI::MM502_redeem::com_cardImg* com_img = nullptr;
    Toolkit::TextField* text_title = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_card> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
