#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM512_PaypleRedeem {

// One line of the e-wallet history.
class com_balanceItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm512pprc07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "time", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "gift", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "state", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* time = nullptr;
    Toolkit::TextField* gift = nullptr;
    Toolkit::TextField* state = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_balanceItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM512_PaypleRedeem
