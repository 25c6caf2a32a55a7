#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Group;
class RichTextField;
}  // namespace Toolkit

namespace UI::C502_wakeUp {

// The wake-up rules popup.
class com_rulePop : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c502wku0w03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "rtext_ruleContent", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(3, "gpCom", Toolkit::ChildKind::Group),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::RichTextField* rtext_ruleContent = nullptr;
    Toolkit::Group* gpCom = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_rulePop> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::C502_wakeUp
