#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::A000_common {

// A coin button: its amount.
class btn_coin : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://9gpz896kkft3b";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_coin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::A000_common
