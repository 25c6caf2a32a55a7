#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/ButtonPages.h"

namespace Toolkit {
class Controller;
class Image;
}  // namespace Toolkit

namespace UI::MM307_FlightReward {

// The flying gift's button: coins or a gift card.
class btn_FlightItem : public Toolkit::Button, public Toolkit::ButtonPages {
  public:
    static constexpr std::string_view URL = "ui://30vi5k4ebgos6c";

    static constexpr std::int32_t PpkOrCoin_ = 0;
    std::int32_t m_PpkOrCoin_ = PpkOrCoin_;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "ppkOrCoin"),
        Toolkit::BoundMember::Child(0, "imageTouch", Toolkit::ChildKind::Image),
    };

    Toolkit::Controller* ppkOrCoin = nullptr;
    Toolkit::Image* imageTouch = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_FlightItem> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM307_FlightReward
