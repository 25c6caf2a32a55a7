#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::CS606_sprintActivity {

class com_box;

// One activity of the hub: its introduction, icon, time text and go button.
class com_sprintActivityList : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c606spacitem1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_acitivityIntroduce", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "btn_letGo", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(3, "com_box", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(4, "text_downTime", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_acitivityIntroduce = nullptr;
    Toolkit::Button* btn_letGo = nullptr;
    UI::CS606_sprintActivity::com_box* com_box = nullptr;
    Toolkit::TextField* text_downTime = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_sprintActivityList> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS606_sprintActivity
