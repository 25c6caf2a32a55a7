#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/ProgressBar.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {

// The bar towards the cash-out goal, with the dollars held.
class pb_dollar : public Toolkit::ProgressBar {
  public:
    static constexpr std::string_view URL = "ui://mm509etrc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_coin", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_coin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<pb_dollar> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM509_exitToRetain
