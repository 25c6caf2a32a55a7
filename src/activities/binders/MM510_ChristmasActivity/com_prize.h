#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM510_ChristmasActivity/btn_get.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The phone prize with its progress bar.
class com_prize : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "bg_2", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "com_title_", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_title::URL),
        Toolkit::BoundMember::Child(3, "phone", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(4, "jindu_di", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(5, "jindu_Progress", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(6, "jinduValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "btn_get", Toolkit::ChildKind::Button,
                                    UI::MM510_ChristmasActivity::btn_get::URL),
    };

    Toolkit::Image* bg = nullptr;
    Toolkit::Image* bg_2 = nullptr;
    UI::MM510_ChristmasActivity::com_title* com_title_ = nullptr;
    Toolkit::Image* phone = nullptr;
    Toolkit::Image* jindu_di = nullptr;
    Toolkit::Image* jindu_Progress = nullptr;
    Toolkit::TextField* jinduValue = nullptr;
    UI::MM510_ChristmasActivity::btn_get* btn_get = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_prize> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
