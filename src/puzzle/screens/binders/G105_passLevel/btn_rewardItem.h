#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class Image;
class Transition;
}  // namespace Toolkit

namespace UI::G105_passLevel {

// The bonus chest of the surprise window, glowing once every card is open.
class btn_rewardItem : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://6ieoq3a3p5jjl";

    static constexpr std::int32_t rewardType_paypal = 0;
    static constexpr std::int32_t rewardType_amazon = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "rewardType"),
        Toolkit::BoundMember::Child(0, "guang", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Transition(0, "canReward"),
    };

    Toolkit::Controller* rewardType = nullptr;
    Toolkit::Image* guang = nullptr;
    Toolkit::Transition* canReward = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_rewardItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G105_passLevel
