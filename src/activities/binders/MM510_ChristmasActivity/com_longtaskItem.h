#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM510_ChristmasActivity/btn_get.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// One level task: its goal, progress and claim button.
class com_longtaskItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc08";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "rewardID"),
        Toolkit::BoundMember::Child(1, "icon", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "iphoneImg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(3, "btn_get", Toolkit::ChildKind::Button,
                                    UI::MM510_ChristmasActivity::btn_get::URL),
        Toolkit::BoundMember::Child(4, "progressText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "rewardNum", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "imgDi", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(7, "jindu", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(8, "imgText", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* rewardID = nullptr;
    Toolkit::Image* icon = nullptr;
    Toolkit::Image* iphoneImg = nullptr;
    UI::MM510_ChristmasActivity::btn_get* btn_get = nullptr;
    Toolkit::TextField* progressText = nullptr;
    Toolkit::TextField* rewardNum = nullptr;
    Toolkit::Image* imgDi = nullptr;
    Toolkit::Image* jindu = nullptr;
    Toolkit::TextField* imgText = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_longtaskItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
