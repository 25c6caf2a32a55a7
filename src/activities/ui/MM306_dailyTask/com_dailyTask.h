#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::MM306_dailyTask {

// The daily task screen: a close button and one row per task.
class com_dailyTask : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://m306dtskdtsk1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "list_taskTreeList", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_taskTreeList = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_dailyTask> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM306_dailyTask
