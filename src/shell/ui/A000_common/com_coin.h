#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::A000_common {

// A coin counter: its amount.
class com_coin : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://9gpz896kmc830";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_coin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::A000_common
