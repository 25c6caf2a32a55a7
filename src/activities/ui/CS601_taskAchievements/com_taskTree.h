#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
class TextField;
}  // namespace Toolkit

namespace UI::CS601_taskAchievements {

// One kind of task: its title and the list of its tasks.
class com_taskTree : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://t601taskttree1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(2, "list_taskList", Toolkit::ChildKind::List),
    };

    Toolkit::TextField* text_title = nullptr;
    Toolkit::List* list_taskList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_taskTree> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS601_taskAchievements
