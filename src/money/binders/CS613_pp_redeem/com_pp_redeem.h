#pragma once

#include <memory>
#include <string_view>

#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::CS613_pp_redeem {

// The redeem-by-friends screen: its close button and the redeem page.
class com_pp_redeem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://cs613pprk01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(0, "com_giftRedeem", Toolkit::ChildKind::Component,
                                    UI::CS613_pp_redeem::com_giftRedeem::URL),
    };

    Toolkit::Button* btn_close = nullptr;
    UI::CS613_pp_redeem::com_giftRedeem* com_giftRedeem = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_pp_redeem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS613_pp_redeem
