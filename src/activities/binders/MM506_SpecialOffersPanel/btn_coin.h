#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {

// The coin amount an offer wall promises.
class btn_coin : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm506sofc07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_coin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM506_SpecialOffersPanel
