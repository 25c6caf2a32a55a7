#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// The country box's drop-down.
class com_country_popup : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc09";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "list", Toolkit::ChildKind::List),
    };

    Toolkit::List* list = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_country_popup> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
