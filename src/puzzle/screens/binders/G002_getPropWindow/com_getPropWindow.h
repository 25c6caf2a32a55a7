#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class TextField;
}  // namespace Toolkit

namespace UI::G002_getPropWindow {

// The get-prop window: buy for coins or take by video.
class com_getPropWindow : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://exgx9a8zvsxf0";

    static constexpr std::int32_t Prop_hammer = 0;
    static constexpr std::int32_t Prop_brush = 1;
    static constexpr std::int32_t Prop_reset = 2;
    static constexpr std::int32_t Prop_meteor = 3;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_prop"),
        Toolkit::BoundMember::Child(3, "btn_coin", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(4, "btn_video", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(6, "desc_hammer", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "desc_brush", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "desc_reset", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(9, "desc_meteor", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_prop = nullptr;
    Toolkit::Button* btn_coin = nullptr;
    Toolkit::Button* btn_video = nullptr;
    Toolkit::TextField* desc_hammer = nullptr;
    Toolkit::TextField* desc_brush = nullptr;
    Toolkit::TextField* desc_reset = nullptr;
    Toolkit::TextField* desc_meteor = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_getPropWindow> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G002_getPropWindow
