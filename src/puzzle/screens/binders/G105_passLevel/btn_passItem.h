#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class Image;
class TextField;
class Transition;
}  // namespace Toolkit

namespace UI::G105_passLevel {

// One card of the surprise window: its face (prize kind and amount) or its back.
class btn_passItem : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://6ieoq3a3cgqpi";

    static constexpr std::int32_t rewardType_paypal = 0;
    static constexpr std::int32_t rewardType_amazon = 1;
    static constexpr std::int32_t fontState_back = 0;
    static constexpr std::int32_t fontState_font = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "rewardType"),
        Toolkit::BoundMember::Controller(2, "fontState"),
        Toolkit::BoundMember::Child(3, "backAD", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(7, "rewardText", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(8, "reward", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Transition(0, "lightAnim"),
    };

    Toolkit::Controller* rewardType = nullptr;
    Toolkit::Controller* fontState = nullptr;
    Toolkit::Image* backAD = nullptr;
    Toolkit::TextField* rewardText = nullptr;
    Toolkit::TextField* reward = nullptr;
    Toolkit::Transition* lightAnim = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_passItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G105_passLevel
