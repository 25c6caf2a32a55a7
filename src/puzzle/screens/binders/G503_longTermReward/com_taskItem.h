#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Loader;
class RichTextField;
class TextField;
}  // namespace Toolkit

namespace UI::G503_longTermReward {

// One goal of the list: its icon, description, progress and collect button.
class com_taskItem : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://d20orr5vv3dw2r";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "longreward"),
        Toolkit::BoundMember::Child(0, "icon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(1, "taskDsc", Toolkit::ChildKind::RichText),
        Toolkit::BoundMember::Child(2, "taskCount", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(3, "btn_getReward", Toolkit::ChildKind::Button,
                                    UI::G503_longTermReward::btn_getReward::URL),
    };

    Toolkit::Controller* longreward = nullptr;
    Toolkit::Loader* icon = nullptr;
    Toolkit::RichTextField* taskDsc = nullptr;
    Toolkit::TextField* taskCount = nullptr;
    UI::G503_longTermReward::btn_getReward* btn_getReward = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_taskItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G503_longTermReward
