#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM502_redeem {

// A card's price button.
class btn_coin : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm502rdmc03";

    // Page numbers of its controllers.
    static constexpr int up = 0;
    static constexpr int down = 1;
    static constexpr int over = 2;
    static constexpr int selectedOver = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_diamondNumber", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_diamondNumber = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_coin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM502_redeem
