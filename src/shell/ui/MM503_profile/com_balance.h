#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::MM503_profile {

// The coin-history window and its list.
class com_balance : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://k50otf78qx9331";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "list_balanceList", Toolkit::ChildKind::List),
    };

    Toolkit::List* list_balanceList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_balance> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
