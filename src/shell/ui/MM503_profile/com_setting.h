#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM503_profile/btn_onOff.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class TextField;
}  // namespace Toolkit

namespace UI::MM503_profile {

// The settings window: the three switches and the close button.
class com_setting : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://k50otf78izw21t";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "btn_offSfx", Toolkit::ChildKind::Button,
                                    UI::MM503_profile::btn_onOff::URL),
        Toolkit::BoundMember::Child(8, "btn_offBgm", Toolkit::ChildKind::Button,
                                    UI::MM503_profile::btn_onOff::URL),
        Toolkit::BoundMember::Child(11, "btn_offDrr", Toolkit::ChildKind::Button,
                                    UI::MM503_profile::btn_onOff::URL),
        Toolkit::BoundMember::Child(13, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* title = nullptr;
    UI::MM503_profile::btn_onOff* btn_offSfx = nullptr;
    UI::MM503_profile::btn_onOff* btn_offBgm = nullptr;
    UI::MM503_profile::btn_onOff* btn_offDrr = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_setting> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
