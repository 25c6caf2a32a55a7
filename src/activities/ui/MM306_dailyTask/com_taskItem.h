#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class TextField;
}  // namespace Toolkit

namespace UI::MM306_dailyTask {

// One daily task: its icon with the combo, its text, progress and reward.
class com_taskItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://m306dtsktitm1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_taskType"),
        Toolkit::BoundMember::Child(1, "loader_icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "text_taskDescribe", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "pb_taskProgress", Toolkit::ChildKind::Component),
        Toolkit::BoundMember::Child(4, "text_taskProgress", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(5, "text_rewardValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(6, "text_iconDesc", Toolkit::ChildKind::Text),
    };

    Toolkit::Controller* cont_taskType = nullptr;
    Toolkit::Loader* loader_icon = nullptr;
    Toolkit::TextField* text_taskDescribe = nullptr;
    Toolkit::Component* pb_taskProgress = nullptr;
    Toolkit::TextField* text_taskProgress = nullptr;
    Toolkit::TextField* text_rewardValue = nullptr;
    Toolkit::TextField* text_iconDesc = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_taskItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM306_dailyTask
