#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/ui/CS603_gameWindows/btn_retry.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::CS603_gameWindows {

// The reconnection window: the carrier, the reconnection status, the retry button, the
// status and the time.
class com_retry : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://06ybtwdrpxf1k";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "career", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "text_reconnectStatus", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "btn_retry", Toolkit::ChildKind::Button,
                                    UI::CS603_gameWindows::btn_retry::URL),
        Toolkit::BoundMember::Child(5, "text_status", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "text_time", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* career = nullptr;
    Toolkit::TextField* text_reconnectStatus = nullptr;
    UI::CS603_gameWindows::btn_retry* btn_retry = nullptr;
    Toolkit::TextField* text_status = nullptr;
    Toolkit::TextField* text_time = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_retry> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
