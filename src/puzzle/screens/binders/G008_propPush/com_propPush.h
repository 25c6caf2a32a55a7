#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::G008_propPush {

// The free-prop offer with its countdown.
class com_propPush : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://ij88rbk5jek40";

    static constexpr std::int32_t Prop_reset = 0;
    static constexpr std::int32_t Prop_meteor = 1;
    static constexpr std::int32_t Failed_tips = 0;
    static constexpr std::int32_t Failed_failed = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_prop"),
        Toolkit::BoundMember::Controller(1, "cont_failed"),
        Toolkit::BoundMember::Child(2, "tips", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "failed", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "img_pb", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(8, "btn_tryAgain", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(9, "text_pb", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(11, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::Controller* cont_prop = nullptr;
    Toolkit::Controller* cont_failed = nullptr;
    Toolkit::TextField* tips = nullptr;
    Toolkit::TextField* failed = nullptr;
    Toolkit::Image* img_pb = nullptr;
    Toolkit::Button* btn_tryAgain = nullptr;
    Toolkit::TextField* text_pb = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_propPush> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G008_propPush
