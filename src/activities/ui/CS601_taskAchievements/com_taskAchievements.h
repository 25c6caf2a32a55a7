#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::CS601_taskAchievements {

// The task list screen: a close button and one section per kind of task.
class com_taskAchievements : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://t601tasktach1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "list_taskTreeList", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_taskTreeList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_taskAchievements> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS601_taskAchievements
