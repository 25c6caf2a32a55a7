#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class Controller;
class Group;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// A panel's title with its rules text behind the question button.
class com_title : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc09";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "imgContrl"),
        Toolkit::BoundMember::Controller(1, "androidOrIOSCtrl"),
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "btn_question_", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "kuang", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(3, "des", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "explain", Toolkit::ChildKind::Group),
    };

    Toolkit::Controller* imgContrl = nullptr;
    Toolkit::Controller* androidOrIOSCtrl = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::Button* btn_question_ = nullptr;
    Toolkit::Image* kuang = nullptr;
    Toolkit::TextField* des = nullptr;
    Toolkit::Group* explain = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_title> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
