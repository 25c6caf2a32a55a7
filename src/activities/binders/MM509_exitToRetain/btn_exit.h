#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {

// The quit button of both variants.
class btn_exit : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://mm509etrc05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "desc", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* desc = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_exit> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM509_exitToRetain
