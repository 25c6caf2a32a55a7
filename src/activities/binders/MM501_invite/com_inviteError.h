#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM501_invite {

// The error line under the code entry.
class com_inviteError : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm501invc05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "text_error", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_error = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_inviteError> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM501_invite
