#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class RichTextField;
}  // namespace Toolkit

namespace UI::C502_wakeUp {

// The help button with its rich caption.
class btn_needHelp : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://c502wku0w04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "textNeedHelp", Toolkit::ChildKind::RichText),
    };

    Toolkit::RichTextField* textNeedHelp = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_needHelp> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C502_wakeUp
