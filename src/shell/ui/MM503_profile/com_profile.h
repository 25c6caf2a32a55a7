#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::MM503_profile {

// The profile: the sign-in buttons and the account, money and support lists.
class com_profile : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://k50otf78ljvb0";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_login", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "btn_logout", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "list_user", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(8, "list_news", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(11, "list_support", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_login = nullptr;
    Toolkit::Button* btn_logout = nullptr;
    Toolkit::List* list_user = nullptr;
    Toolkit::List* list_news = nullptr;
    Toolkit::List* list_support = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_profile> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
