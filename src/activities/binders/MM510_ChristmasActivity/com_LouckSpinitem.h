#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Image;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// One cell of the wheel, or its highlight frame.
class com_LouckSpinitem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc06";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "rewardType"),
        Toolkit::BoundMember::Controller(1, "icon_type"),
        Toolkit::BoundMember::Child(0, "target", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "imgType", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(3, "rewardValue", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* rewardType = nullptr;
    Toolkit::Controller* icon_type = nullptr;
    Toolkit::Image* target = nullptr;
    Toolkit::Image* bg = nullptr;
    Toolkit::Loader* imgType = nullptr;
    Toolkit::TextField* rewardValue = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_LouckSpinitem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
