#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Graph;
class Image;
class List;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The seasonal event's window: its four panels in a list.
class com_ChristmasActivity : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm510chrc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(1, "activityLIst", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(2, "spinPos", Toolkit::ChildKind::Graph),
        Toolkit::BoundMember::Child(3, "bg_title", Toolkit::ChildKind::Image),
    };

    Toolkit::Graph* bg = nullptr;
    Toolkit::List* activityLIst = nullptr;
    Toolkit::Graph* spinPos = nullptr;
    Toolkit::Image* bg_title = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_ChristmasActivity> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
