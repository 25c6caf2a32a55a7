#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// One gift of the wallet: its date, its card and its state page.
class com_giftWalletIten : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc08";

    // Page numbers of its controllers.
    static constexpr int processing = 0;
    static constexpr int succeed = 1;
    static constexpr int failed = 2;
    static constexpr int vioaltion = 3;
    static constexpr int pending = 4;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_showStatus"),
        Toolkit::BoundMember::Child(1, "text_time", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_gift", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_status", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_showStatus = nullptr;
    Toolkit::TextField* text_time = nullptr;
    Toolkit::TextField* text_gift = nullptr;
    Toolkit::TextField* text_status = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_giftWalletIten> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
