#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::C502_wakeUp {

// One invited friend's row: name, head, commission brought and pending.
class com_wakeUpItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c502wku0w02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_total", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "text_pending", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "gld_head", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(4, "text_playerName", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_total = nullptr;
    Toolkit::TextField* text_pending = nullptr;
    Toolkit::Loader* gld_head = nullptr;
    Toolkit::TextField* text_playerName = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_wakeUpItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C502_wakeUp
