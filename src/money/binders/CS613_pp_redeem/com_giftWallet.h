#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// The wallet page of the package; the screen does not show it.
class com_giftWallet : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "list_giftWalletList", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(3, "btn_feedBack2", Toolkit::ChildKind::Button),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_giftWalletList = nullptr;
    Toolkit::Button* btn_feedBack2 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_giftWallet> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
