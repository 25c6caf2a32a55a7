#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Image;
class Loader;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G503_longTermReward {

// A task's collect button: finished or not, collected or not, cash or coins.
class btn_getReward : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://d20orr5vv3dw2t";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "rewardFinish"),
        Toolkit::BoundMember::Controller(2, "getReward"),
        Toolkit::BoundMember::Controller(3, "isPpk"),
        Toolkit::BoundMember::Child(1, "icon_cd", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(2, "rewardIcon", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(3, "rewardValue", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "reward", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Transition(0, "getRewardAnim"),
    };

    Toolkit::Controller* rewardFinish = nullptr;
    Toolkit::Controller* getReward = nullptr;
    Toolkit::Controller* isPpk = nullptr;
    Toolkit::Image* icon_cd = nullptr;
    Toolkit::Loader* rewardIcon = nullptr;
    Toolkit::TextField* rewardValue = nullptr;
    Toolkit::Image* reward = nullptr;
    Toolkit::Transition* getRewardAnim = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_getReward> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G503_longTermReward
