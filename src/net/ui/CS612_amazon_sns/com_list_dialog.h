#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::CS612_amazon_sns {

// The country list.
class com_list_dialog : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0tsnwf7qlvso2";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "list", Toolkit::ChildKind::List),
    };

    Toolkit::List* list = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_list_dialog> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS612_amazon_sns
