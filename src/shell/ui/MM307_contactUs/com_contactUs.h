#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::MM307_contactUs {

// The contact window: its frame, the close button and the three contact roads.
class com_contactUs : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://jr4zmrv7vl740";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "com_windowBg", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "btn_email", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "btn_line", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "btn_whatsApp", Toolkit::ChildKind::Button),
    };

    Toolkit::Component* com_windowBg = nullptr;
    Toolkit::Button* btn_close = nullptr;
    Toolkit::Button* btn_email = nullptr;
    Toolkit::Button* btn_line = nullptr;
    Toolkit::Button* btn_whatsApp = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_contactUs> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM307_contactUs
