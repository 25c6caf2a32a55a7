#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class ComboBox;
class Controller;
class List;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// The shop's root: the gift-card list with its country box, or the prop shop's offers.
class com_redeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc01";

    // Page numbers of its controllers.
    static constexpr int giftOn = 0;
    static constexpr int giftOff = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_gift"),
        Toolkit::BoundMember::Child(3, "list_giftRedeem", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(4, "com_country", Toolkit::ChildKind::ComboBox),
    };

    Toolkit::Controller* cont_gift = nullptr;
    Toolkit::List* list_giftRedeem = nullptr;
    Toolkit::ComboBox* com_country = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_redeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
