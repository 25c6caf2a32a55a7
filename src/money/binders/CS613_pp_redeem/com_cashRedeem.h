#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// The coins-to-cash page of the package; the screen does not show it.
class com_cashRedeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk09";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_diamond", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "text_symol", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_cash", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_diamondConsume", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "text_obtainCashSymol", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "text_obtainCash", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "btn_redeem", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* text_diamond = nullptr;
    Toolkit::TextField* text_symol = nullptr;
    Toolkit::TextField* text_cash = nullptr;
    Toolkit::TextField* text_diamondConsume = nullptr;
    Toolkit::TextField* text_obtainCashSymol = nullptr;
    Toolkit::TextField* text_obtainCash = nullptr;
    Toolkit::Button* btn_redeem = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_cashRedeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
