#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// The gift wallet: one row per redeemed card.
class com_giftWallet : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "list_giftWalletList", Toolkit::ChildKind::List),
    };

    Toolkit::List* list_giftWalletList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_giftWallet> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
